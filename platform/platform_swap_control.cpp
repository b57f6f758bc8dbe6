/*
 * Sets the swap interval of the current GLX context through whichever swap-control extension its
 * display lists, checked in the order EXT, MESA, SGI. The extension string is looked up again on
 * every call, and with no current display both calls find nothing and do nothing.
 */
#include "platform_swap_control.h"

// GLX and X11 stay in this file: their macros clash with FreeImage and Poco.
#include <GL/glx.h>

#include <cstring>

namespace {

enum class SwapControl { none, ext, mesa, sgi };

// Matches only whole space-separated names: in "GLX_EXT_swap_control_tear" a search for
// "GLX_EXT_swap_control" hits, but the next character is '_', so the search moves on to the next
// occurrence.
bool extensionListed(const char* extensions, const char* name) {
    const size_t length = std::strlen(name);
    for (const char* at = std::strstr(extensions, name); at; at = std::strstr(at + 1, name)) {
        const bool startsWord = at == extensions || at[-1] == ' ';
        const bool endsWord = at[length] == ' ' || at[length] == '\0';
        if (startsWord && endsWord) {
            return true;
        }
    }
    return false;
}

// Entry points can't tell: GLX returns non-null even for names it lacks.
SwapControl availableSwapControl() {
    Display* display = glXGetCurrentDisplay();
    if (!display) {
        return SwapControl::none;
    }
    const char* extensions = glXQueryExtensionsString(display, DefaultScreen(display));
    if (!extensions) {
        return SwapControl::none;
    }
    if (extensionListed(extensions, "GLX_EXT_swap_control")) {
        return SwapControl::ext;
    }
    if (extensionListed(extensions, "GLX_MESA_swap_control")) {
        return SwapControl::mesa;
    }
    if (extensionListed(extensions, "GLX_SGI_swap_control")) {
        return SwapControl::sgi;
    }
    return SwapControl::none;
}

template <typename Function>
Function entryPoint(const char* name) {
    return reinterpret_cast<Function>(glXGetProcAddress(reinterpret_cast<const GLubyte*>(name)));
}

}  // namespace

// True when any of the three extensions is listed for the current display.
bool platformSwapControlAvailable() {
    return availableSwapControl() != SwapControl::none;
}

void platformSetSwapInterval(int interval) {
    switch (availableSwapControl()) {
        case SwapControl::ext:
            // The EXT call takes the current display and drawable, so it acts on whichever
            // drawable is current when this runs.
            entryPoint<void (*)(Display*, GLXDrawable, int)>("glXSwapIntervalEXT")(
                glXGetCurrentDisplay(), glXGetCurrentDrawable(), interval);
            break;
        case SwapControl::mesa:
            entryPoint<int (*)(unsigned int)>("glXSwapIntervalMESA")(interval);
            break;
        case SwapControl::sgi:
            // The SGI call cannot switch synchronisation off.
            if (interval > 0) {
                entryPoint<int (*)(int)>("glXSwapIntervalSGI")(interval);
            }
            break;
        case SwapControl::none:
            break;
    }
}
