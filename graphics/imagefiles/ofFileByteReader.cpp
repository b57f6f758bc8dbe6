/*
 * Serves a file's bytes through one buffered chunk of up to 64 KiB. read refills the chunk at the
 * current position once it is used up, skip stays inside the chunk when it can, and seek only
 * records the target so the next read loads from there. position is chunkStart plus offset.
 */
#include "ofFileByteReader.h"

#include <algorithm>

namespace {

const uint64_t chunkBytes = 64 * 1024;

}  // namespace

ofFileByteReader::ofFileByteReader(const std::string& path) : in(path, std::ios::binary) {
    // A file that fails to open or to seek stays unopened with size 0, so fill refuses every read.
    opened = in.is_open() && in.seekg(0, std::ios::end);
    if (opened) {
        fileSize = static_cast<uint64_t>(in.tellg());
    }
}

int ofFileByteReader::next() {
    uint8_t byte = 0;
    return read(&byte, 1) ? byte : -1;
}

bool ofFileByteReader::read(uint8_t* out, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        if (offset == chunk.size() && !fill(position())) {
            return false;
        }
        out[i] = chunk[offset++];
    }
    return true;
}

bool ofFileByteReader::skip(uint64_t count) {
    // Comparing with the bytes left, rather than adding count to the position, cannot overflow.
    if (count > fileSize - position()) {
        return false;
    }
    if (count <= chunk.size() - offset) {
        offset += static_cast<size_t>(count);
        return true;
    }
    return seek(position() + count);
}

bool ofFileByteReader::seek(uint64_t target) {
    if (target > fileSize) {
        return false;
    }
    // The next read loads the chunk there.
    chunkStart = target;
    chunk.clear();
    offset = 0;
    return true;
}

// Loads the chunk that starts at start; false at the end of the file or on a read error.
bool ofFileByteReader::fill(uint64_t start) {
    chunkStart = start;
    offset = 0;
    chunk.clear();
    if (!opened || start >= fileSize) {
        return false;
    }
    chunk.resize(static_cast<size_t>(std::min(chunkBytes, fileSize - start)));
    // Clears flags that an earlier read may have left, which would make seekg fail.
    in.clear();
    if (!in.seekg(static_cast<std::streamoff>(start)) ||
        !in.read(reinterpret_cast<char*>(chunk.data()),
                 static_cast<std::streamsize>(chunk.size()))) {
        chunk.clear();
        return false;
    }
    return true;
}

uint32_t ofLittleEndian(const uint8_t* bytes, int count) {
    uint32_t value = 0;
    // From the last byte down: bytes 0x34, 0x12 with count 2 give 0x1234.
    for (int i = count - 1; i >= 0; --i) {
        value = value << 8 | bytes[i];
    }
    return value;
}

uint32_t ofBigEndian(const uint8_t* bytes, int count) {
    uint32_t value = 0;
    for (int i = 0; i < count; ++i) {
        value = value << 8 | bytes[i];
    }
    return value;
}
