// Sound files decoded through libsndfile, which knows WAV, AIFF, FLAC, Ogg Opus and MP3 here,
// and Ogg Vorbis through vorbisfile: libsndfile 1.2.0 seeks in it to the wrong frame at some
// places, some hundreds of frames off.
#include "platform_sound_decoder.h"

#include <fcntl.h>
#include <sndfile.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <climits>
#include <utility>
#include <vector>

namespace {

// After a seek, libsndfile's MP3 decoder gives silence and then wrong samples for up to a few
// thousand frames, until the bit reservoir of the frames before fills again: it seeks this far
// before the frame it wants and decodes its way there.
constexpr sf_count_t MP3_SEEK_LEAD_FRAMES = 16384;
// Frames decoded and dropped per call on the way.
constexpr int SKIP_FRAMES = 4096;

// An open file descriptor, closed with the object.
class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : fd(fd) {}
    FileDescriptor(FileDescriptor&& other) noexcept : fd(std::exchange(other.fd, -1)) {}
    FileDescriptor& operator=(FileDescriptor&&) = delete;
    ~FileDescriptor() {
        if (fd >= 0) {
            close(fd);
        }
    }
    int get() const { return fd; }

  private:
    int fd;
};

// Far above any rate in use; a header that gives more is damaged.
constexpr long MAX_SAMPLE_RATE = 1000000;

bool isPlayable(long sampleRate, int channels) {
    return sampleRate > 0 && sampleRate <= MAX_SAMPLE_RATE && (channels == 1 || channels == 2);
}

class LibsndfileDecoder final : public PlatformSoundDecoder {
  public:
    LibsndfileDecoder(FileDescriptor descriptor, SNDFILE* file, const SF_INFO& info)
        : PlatformSoundDecoder(info.samplerate, info.channels, info.frames),
          descriptor(std::move(descriptor)),
          file(file),
          seekLead((info.format & SF_FORMAT_TYPEMASK) == SF_FORMAT_MPEG ? MP3_SEEK_LEAD_FRAMES : 0),
          skipped(seekLead > 0 ? static_cast<size_t>(SKIP_FRAMES) * info.channels : 0) {}
    ~LibsndfileDecoder() override { sf_close(file); }

    int64_t decode(float* out, int64_t frames) override {
        return std::max<sf_count_t>(sf_readf_float(file, out, frames), 0);
    }

    bool seek(int64_t frame) override {
        const sf_count_t lead = std::min(seekLead, frame);
        if (sf_seek(file, frame - lead, SEEK_SET) != frame - lead) {
            return false;
        }
        for (sf_count_t done = 0; done < lead;) {
            const sf_count_t got =
                decode(skipped.data(), std::min<sf_count_t>(SKIP_FRAMES, lead - done));
            if (got <= 0) {
                return false;
            }
            done += got;
        }
        return true;
    }

  private:
    FileDescriptor descriptor;
    SNDFILE* file;
    sf_count_t seekLead;
    std::vector<float> skipped;
};

// The file under vorbisfile, which reads it through these callbacks at an offset of its own.
struct VorbisStream {
    explicit VorbisStream(FileDescriptor descriptor) : descriptor(std::move(descriptor)) {}
    ~VorbisStream() { ov_clear(&file); }

    FileDescriptor descriptor;
    off_t offset = 0;
    OggVorbis_File file{};
};

size_t readVorbisStream(void* bytes, size_t size, size_t count, void* source) {
    auto* stream = static_cast<VorbisStream*>(source);
    const ssize_t got = pread(stream->descriptor.get(), bytes, size * count, stream->offset);
    if (got <= 0 || size == 0) {
        return 0;
    }
    stream->offset += got;
    return got / size;
}

int seekVorbisStream(void* source, ogg_int64_t offset, int whence) {
    auto* stream = static_cast<VorbisStream*>(source);
    struct stat status;
    ogg_int64_t base = 0;
    if (whence == SEEK_CUR) {
        base = stream->offset;
    } else if (whence == SEEK_END) {
        if (fstat(stream->descriptor.get(), &status) != 0) {
            return -1;
        }
        base = status.st_size;
    }
    if (offset < -base || offset > LLONG_MAX - base) {
        return -1;
    }
    stream->offset = base + offset;
    return 0;
}

long tellVorbisStream(void* source) {
    return static_cast<VorbisStream*>(source)->offset;
}

const ov_callbacks VORBIS_CALLBACKS = {readVorbisStream, seekVorbisStream, nullptr,
                                       tellVorbisStream};

class VorbisDecoder final : public PlatformSoundDecoder {
  public:
    VorbisDecoder(std::unique_ptr<VorbisStream> stream, int sampleRate, int channels,
                  int64_t frames)
        : PlatformSoundDecoder(sampleRate, channels, frames), stream(std::move(stream)) {}

    int64_t decode(float* out, int64_t frames) override {
        int64_t done = 0;
        while (done < frames) {
            float** channelSamples = nullptr;
            int link = 0;
            const long got =
                ov_read_float(&stream->file, &channelSamples,
                              static_cast<int>(std::min<int64_t>(frames - done, INT_MAX)), &link);
            // A hole in the data is skipped; vorbisfile reads on after it.
            if (got == OV_HOLE) {
                continue;
            }
            if (got <= 0) {
                break;
            }
            for (long i = 0; i < got; ++i, ++done) {
                for (int channel = 0; channel < channels(); ++channel) {
                    out[done * channels() + channel] = channelSamples[channel][i];
                }
            }
        }
        return done;
    }

    bool seek(int64_t frame) override { return ov_pcm_seek(&stream->file, frame) == 0; }

  private:
    std::unique_ptr<VorbisStream> stream;
};

// Whether libsndfile would take the file for Ogg Vorbis: an Ogg page at the start, and a
// Vorbis identification header in the first page, which it looks for in the first 4 KB.
bool looksLikeOggVorbis(int fd) {
    static const char OGG_PAGE[] = "OggS";
    static const char VORBIS_HEADER[] = "\x01vorbis";
    char start[8192];
    const ssize_t got = pread(fd, start, sizeof start, 0);
    return got >= 4 && std::equal(OGG_PAGE, OGG_PAGE + 4, start) &&
           std::search(start, start + got, VORBIS_HEADER, VORBIS_HEADER + 7) != start + got;
}

// Every link of a chained file must have the first one's rate and channels, which go for
// the whole sound.
std::unique_ptr<PlatformSoundDecoder> openVorbis(FileDescriptor descriptor) {
    auto stream = std::make_unique<VorbisStream>(std::move(descriptor));
    if (ov_open_callbacks(stream.get(), &stream->file, nullptr, 0, VORBIS_CALLBACKS) != 0) {
        return nullptr;
    }
    const vorbis_info* first = ov_info(&stream->file, 0);
    for (long link = 0; link < ov_streams(&stream->file); ++link) {
        const vorbis_info* info = ov_info(&stream->file, link);
        if (!info || !isPlayable(info->rate, info->channels) || info->rate != first->rate ||
            info->channels != first->channels) {
            return nullptr;
        }
    }
    const ogg_int64_t frames = ov_pcm_total(&stream->file, -1);
    if (frames < 0) {
        return nullptr;
    }
    const int sampleRate = first->rate;
    const int channels = first->channels;
    return std::make_unique<VorbisDecoder>(std::move(stream), sampleRate, channels, frames);
}

}  // namespace

std::unique_ptr<PlatformSoundDecoder> platformOpenSoundDecoder(const std::string& path) {
    FileDescriptor descriptor(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    struct stat status;
    if (descriptor.get() < 0 || fstat(descriptor.get(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return nullptr;
    }
    // Ogg Vorbis never reaches libsndfile, which would also leak memory on a damaged one.
    if (looksLikeOggVorbis(descriptor.get())) {
        return openVorbis(std::move(descriptor));
    }
    SF_INFO info{};
    SNDFILE* file = sf_open_fd(descriptor.get(), SFM_READ, &info, SF_FALSE);
    if (!file) {
        return nullptr;
    }
    if (!isPlayable(info.samplerate, info.channels) ||
        (info.format & SF_FORMAT_SUBMASK) == SF_FORMAT_VORBIS) {
        sf_close(file);
        return nullptr;
    }
    return std::make_unique<LibsndfileDecoder>(std::move(descriptor), file, info);
}
