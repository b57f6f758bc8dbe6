/*
 * Reads a whole WAV file into memory, checks the RIFF/WAVE header, then walks its chunks: the
 * format chunk is parsed into a WavFormat and the first data chunk after it is decoded sample by
 * sample into floats. The result is built in a local PlatformWav and moved into the caller's only
 * on success.
 */
#include "platform_wav.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <utility>

namespace {

constexpr uint16_t FORMAT_PCM = 1;
constexpr uint16_t FORMAT_FLOAT = 3;
constexpr uint16_t FORMAT_EXTENSIBLE = 0xFFFE;

struct WavFormat {
    uint16_t tag = 0;
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
};

// Bytes are read least significant first: bytes 0x34 0x12 with count 2 give 0x1234.
uint32_t readLittle(const unsigned char* bytes, int count) {
    uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) {
        value = (value << 8) | bytes[i];
    }
    return value;
}

bool parseFormat(const unsigned char* chunk, uint32_t size, WavFormat& format) {
    if (size < 16) {
        return false;
    }
    format.tag = readLittle(chunk, 2);
    // Offsets follow the fmt chunk layout: tag at 0, channels at 2, rate at 4, bits per sample at
    // 14.
    format.channels = readLittle(chunk + 2, 2);
    format.sampleRate = readLittle(chunk + 4, 4);
    format.bitsPerSample = readLittle(chunk + 14, 2);
    // The extensible header names the real format in the first two bytes of its sub-format.
    if (format.tag == FORMAT_EXTENSIBLE) {
        if (size < 26) {
            return false;
        }
        format.tag = readLittle(chunk + 24, 2);
    }
    // Integer widths are whole bytes, so decodeSample can read bitsPerSample / 8 bytes per sample.
    const bool integer =
        format.tag == FORMAT_PCM && (format.bitsPerSample == 8 || format.bitsPerSample == 16 ||
                                     format.bitsPerSample == 24 || format.bitsPerSample == 32);
    const bool floating = format.tag == FORMAT_FLOAT && format.bitsPerSample == 32;
    return (integer || floating) && (format.channels == 1 || format.channels == 2) &&
           format.sampleRate > 0;
}

float decodeSample(const unsigned char* bytes, const WavFormat& format) {
    const int width = format.bitsPerSample / 8;
    const uint32_t raw = readLittle(bytes, width);
    if (format.tag == FORMAT_FLOAT) {
        float value;
        std::memcpy(&value, &raw, sizeof value);
        return value;
    }
    if (width == 1) {
        // 8-bit samples are unsigned around 128: raw 0 gives -1 and raw 255 gives 127 / 128.
        return (static_cast<int>(raw) - 128) / 128.0f;
    }
    // Sign-extend from the sample's width.
    const int shift = 32 - format.bitsPerSample;
    // For 24 bits, raw 0xFFFFFF shifted left by 8 and back as signed gives -1, divided by 2^23;
    // for 16 bits, 0x8000 gives -32768 / 32768 = -1.
    const int32_t value = static_cast<int32_t>(raw << shift) >> shift;
    return static_cast<float>(value / double(1u << (format.bitsPerSample - 1)));
}

void decodeSamples(const unsigned char* data, uint32_t size, const WavFormat& format,
                   std::vector<float>& samples) {
    const uint32_t frameBytes = format.channels * (format.bitsPerSample / 8);
    // A trailing partial frame is dropped: stereo 16-bit frames take 4 bytes, so 10 bytes give 2
    // frames and 4 samples.
    const uint32_t frames = size / frameBytes;
    const uint32_t sampleBytes = format.bitsPerSample / 8;
    samples.resize(static_cast<size_t>(frames) * format.channels);
    for (size_t i = 0; i < samples.size(); ++i) {
        samples[i] = decodeSample(data + i * sampleBytes, format);
    }
}

bool isRiffWave(const std::vector<unsigned char>& bytes) {
    return bytes.size() >= 12 && std::memcmp(bytes.data(), "RIFF", 4) == 0 &&
           std::memcmp(bytes.data() + 8, "WAVE", 4) == 0;
}

// Walks the chunks after the RIFF header. The format chunk must come before the data
// chunk, whose samples are the sound.
bool decodeChunks(const std::vector<unsigned char>& bytes, PlatformWav& wav) {
    WavFormat format;
    bool haveFormat = false;
    size_t offset = 12;
    // Stops when fewer than 8 bytes are left for a chunk header; getting there without a data
    // chunk fails.
    while (offset + 8 <= bytes.size()) {
        const unsigned char* header = bytes.data() + offset;
        const size_t available = bytes.size() - offset - 8;
        const uint32_t declared = readLittle(header + 4, 4);
        // A data chunk cut short keeps what arrived; any other chunk must be whole.
        const bool isData = std::memcmp(header, "data", 4) == 0;
        if (declared > available && !isData) {
            return false;
        }
        const uint32_t size = declared > available ? static_cast<uint32_t>(available) : declared;
        if (std::memcmp(header, "fmt ", 4) == 0) {
            // A later fmt chunk replaces an earlier one, so decoding uses the last one seen before
            // the data.
            haveFormat = parseFormat(header + 8, size, format);
            if (!haveFormat) {
                return false;
            }
        } else if (isData) {
            if (!haveFormat) {
                return false;
            }
            PlatformWav decoded;
            decoded.sampleRate = format.sampleRate;
            decoded.channels = format.channels;
            decodeSamples(header + 8, size, format, decoded.samples);
            // wav is assigned only here, so every failing return leaves it as it was.
            wav = std::move(decoded);
            return true;
        }
        // Chunks are padded to an even size.
        offset += 8 + static_cast<size_t>(size) + (size & 1);
    }
    return false;
}

}  // namespace

bool platformReadWav(const std::string& path, PlatformWav& wav) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return false;
    }
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(file)),
                                           std::istreambuf_iterator<char>());
    // isRiffWave does not check the RIFF size field; the chunk sizes and the bytes read alone
    // bound the walk.
    return isRiffWave(bytes) && decodeChunks(bytes, wav);
}
