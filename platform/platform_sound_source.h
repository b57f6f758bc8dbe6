#pragma once

#include <cstdint>
#include <memory>
#include <string>

// The frames of one sound file as floats from -1 to 1, channels interleaved. A source opened
// for streaming keeps only a small window of the file in memory and reads on from the open
// file as it is asked for; the other kind decodes the whole file when it opens.
class PlatformSoundSource {
  public:
    virtual ~PlatformSoundSource() = default;
    virtual int sampleRate() const = 0;
    virtual int channels() const = 0;  // 1 or 2
    // In frames at sampleRate(). A decoded sound's is what it decoded to; a stream's is what
    // the file's header says, so its reads may end sooner in a damaged file. Either is cut to
    // the largest 32-bit count.
    virtual uint32_t frameCount() const = 0;
    // Copies up to frames frames from firstFrame on into out (frames × channels() floats) and
    // returns how many it copied: fewer near the end, 0 past it or once the file can no
    // longer be read. Not to be called by two threads at once.
    virtual int read(uint32_t firstFrame, float* out, int frames) = 0;
};

// Opens a sound file in any format the decoder knows: WAV, AIFF, FLAC, Ogg Vorbis, Ogg Opus
// or MP3. nullptr for a file that is missing, unreadable or damaged, or that has no frames or
// more than two channels, and for anything but a regular file.
std::unique_ptr<PlatformSoundSource> platformOpenSoundFile(const std::string& path, bool stream);
