// Saves what an X window shows as a PNG file: window_capture WINDOW_ID FILE
// The tests use it to read the pixels of a program that runs in a process of its own.
#include <FreeImage.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>

namespace {

// One channel of an X pixel, by the channel's mask.
BYTE channel(unsigned long pixel, unsigned long mask) {
    return static_cast<BYTE>((pixel & mask) >> __builtin_ctzl(mask));
}

// The window's pixels as a 24-bit picture, rows from the top down as X gives them.
FIBITMAP* capture(Display* display, Window window) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes)) {
        return nullptr;
    }
    XImage* image =
        XGetImage(display, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
    if (image == nullptr) {
        return nullptr;
    }
    FIBITMAP* bitmap = FreeImage_Allocate(attributes.width, attributes.height, 24);
    for (int y = 0; bitmap != nullptr && y < attributes.height; ++y) {
        BYTE* row = FreeImage_GetScanLine(bitmap, attributes.height - 1 - y);
        for (int x = 0; x < attributes.width; ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            row[3 * x + FI_RGBA_RED] = channel(pixel, image->red_mask);
            row[3 * x + FI_RGBA_GREEN] = channel(pixel, image->green_mask);
            row[3 * x + FI_RGBA_BLUE] = channel(pixel, image->blue_mask);
        }
    }
    XDestroyImage(image);
    return bitmap;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s WINDOW_ID FILE\n", argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "no X display\n");
        return 1;
    }
    FIBITMAP* bitmap = capture(display, std::strtoul(argv[1], nullptr, 0));
    XCloseDisplay(display);
    const bool saved = bitmap != nullptr && FreeImage_Save(FIF_PNG, bitmap, argv[2], 0);
    FreeImage_Unload(bitmap);
    if (!saved) {
        std::fprintf(stderr, "could not capture window %s into %s\n", argv[1], argv[2]);
        return 1;
    }
    return 0;
}
