#include "platform_key_repeat.h"

// X11 stays in this file: its macros clash with FreeImage and Poco.
#include <GL/glx.h>
#include <X11/XKBlib.h>

void platformUsePressOnlyKeyRepeat() {
    Display* display = glXGetCurrentDisplay();
    if (display) {
        Bool supported = False;
        XkbSetDetectableAutoRepeat(display, True, &supported);
    }
}
