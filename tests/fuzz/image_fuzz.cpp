// Loads any bytes as an image file through ofImage, the way the game loads its pictures, before
// any window exists (the image gets pixels but no texture). The bytes go into an anonymous
// in-memory file so that the library reads them through its own file path, without touching
// the disk.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "ofImage.h"
#include "ofLog.h"

namespace {

// An in-memory file holding the bytes, or -1.
int memoryFileWith(const uint8_t* data, size_t size) {
    const int fd = memfd_create("image", 0);
    size_t written = 0;
    while (fd >= 0 && written < size) {
        const ssize_t n = write(fd, data + written, size - written);
        if (n <= 0) {
            close(fd);
            return -1;
        }
        written += static_cast<size_t>(n);
    }
    return fd;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Refusals are expected here; printing each one would only slow the run.
    static const bool quiet = (ofSetLogThreshold(OF_FATAL_ERROR), true);
    (void)quiet;
    const int fd = memoryFileWith(data, size);
    if (fd < 0) {
        return 0;
    }
    ofImage image;
    image.loadFromFile("/proc/self/fd/" + std::to_string(fd));
    close(fd);
    return 0;
}
