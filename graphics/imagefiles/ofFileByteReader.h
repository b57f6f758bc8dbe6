#pragma once

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

// Reads a file front to back in chunks, for walking a format's structure over files of any
// size without holding them in memory: skipping moves within the chunk where it can.
class ofFileByteReader {
  public:
    explicit ofFileByteReader(const std::string& path);

    bool isOpen() const { return opened; }
    uint64_t size() const { return fileSize; }
    uint64_t position() const { return chunkStart + offset; }

    // The next byte, or -1 past the end.
    int next();
    // Copies the next count bytes; false when the file ends first.
    bool read(uint8_t* out, size_t count);
    // Moves count bytes on; false when that passes the end of the file.
    bool skip(uint64_t count);
    // Moves to a position from the start; false when it lies past the end of the file.
    bool seek(uint64_t position);

  private:
    bool fill(uint64_t start);

    std::ifstream in;
    bool opened = false;
    uint64_t fileSize = 0;
    std::vector<uint8_t> chunk;
    uint64_t chunkStart = 0;
    size_t offset = 0;
};

// The unsigned number in the first count bytes (1 to 4), least significant first, as the
// headers of most picture formats store them.
uint32_t ofLittleEndian(const uint8_t* bytes, int count);
// The same, most significant first, as SGI, IFF and JPEG 2000 headers store them.
uint32_t ofBigEndian(const uint8_t* bytes, int count);
