/*
 * Copies the fuzz bytes into an anonymous memfd that is closed on destruction; complete becomes
 * true only after every byte has been written.
 */
#include "memory_file.h"

#include <sys/mman.h>
#include <unistd.h>

MemoryFile::MemoryFile(const uint8_t* data, size_t size)
    : fd(memfd_create("fuzz-input", MFD_CLOEXEC)) {
    size_t written = 0;
    while (fd >= 0 && written < size) {
        const ssize_t n = write(fd, data + written, size - written);
        if (n <= 0) {
            return;
        }
        written += static_cast<size_t>(n);
    }
    complete = fd >= 0;
}

MemoryFile::~MemoryFile() {
    if (fd >= 0) {
        close(fd);
    }
}
