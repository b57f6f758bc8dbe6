#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// A fuzz input as an anonymous file in memory, so that a loader reads it through its own file
// path without touching the disk.
class MemoryFile {
  public:
    MemoryFile(const uint8_t* data, size_t size);
    ~MemoryFile();
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;

    // Whether the file was made and holds every byte.
    bool holdsAll() const { return complete; }
    std::string path() const { return "/proc/self/fd/" + std::to_string(fd); }

  private:
    int fd;
    bool complete = false;
};
