#pragma once

#include <cstdint>
#include <map>
#include <vector>

// A small movie toolkit in place of one this platform lacks. Its runtime is absent here, so
// starting it fails; tests install a stand-in runtime. Movies are descriptions that the
// caller builds: tracks, their media and the media's handler, which the queries read.

using PlatformMovieError = int16_t;
constexpr PlatformMovieError PLATFORM_MOVIE_NO_ERROR = 0;
constexpr PlatformMovieError PLATFORM_MOVIE_NO_RUNTIME = -2093;
constexpr PlatformMovieError PLATFORM_MOVIE_INVALID_MEDIA = -2008;
constexpr PlatformMovieError PLATFORM_MOVIE_NO_INFO = -2012;
constexpr PlatformMovieError PLATFORM_MOVIE_BUFFER_TOO_SMALL = -2013;

// A four-character code, its first character in the highest byte.
constexpr uint32_t platformFourCharCode(const char (&code)[5]) {
    return uint32_t(uint8_t(code[0])) << 24 | uint32_t(uint8_t(code[1])) << 16 |
           uint32_t(uint8_t(code[2])) << 8 | uint32_t(uint8_t(code[3]));
}

// Track search flags.
constexpr int32_t PLATFORM_MOVIE_TRACK_BY_CHARACTERISTIC = 2;
constexpr int32_t PLATFORM_MOVIE_TRACK_ENABLED_ONLY = 4;

// The kind of an update event.
constexpr uint16_t PLATFORM_MOVIE_UPDATE_EVENT = 6;

using PlatformFixed = int32_t;  // 16.16 fixed point

struct PlatformMediaHandler {
    std::vector<uint32_t> characteristics;
    std::map<uint32_t, std::vector<uint8_t>> publicInfo;  // by selector
};

struct PlatformMedia {
    int32_t sampleCount = 0;
    int32_t duration = 0;
    int32_t timeScale = 0;
    PlatformMediaHandler* handler = nullptr;
    PlatformMovieError readError = PLATFORM_MOVIE_NO_ERROR;  // what a damaged media reports
};

struct PlatformTrack {
    bool enabled = true;
    std::vector<uint32_t> characteristics;
    PlatformMedia* media = nullptr;
};

struct PlatformMovie {
    std::vector<PlatformTrack> tracks;
};

struct PlatformEventRecord {
    uint16_t what = 0;
    uint32_t message = 0;
};

// The toolkit's runtime, with the windows it updates.
class PlatformMovieRuntime {
  public:
    virtual ~PlatformMovieRuntime() = default;
    virtual PlatformMovieError initialise(int32_t flags) = 0;
    virtual PlatformMovieError enterToolbox() = 0;
    virtual void exitToolbox() = 0;
    virtual void terminate() = 0;
    virtual void beginUpdate(uint32_t window) = 0;
    virtual void endUpdate(uint32_t window) = 0;
};

// Seam for tests: the runtime to use; nullptr, the default, means none is installed.
void platformMovieSetRuntime(PlatformMovieRuntime* runtime);

PlatformMovieError platformMovieInitialise(int32_t flags);
PlatformMovieError platformMovieEnterToolbox();
void platformMovieExitToolbox();
void platformMovieTerminate();
void platformMovieBeginUpdate(uint32_t window);
void platformMovieEndUpdate(uint32_t window);

// The index-th track (from 1) that has the characteristic, among enabled tracks when the
// flags ask for that; nullptr when there is none.
PlatformTrack* platformMovieFindTrack(PlatformMovie* movie, int index, uint32_t characteristic,
                                      int32_t flags);
PlatformMedia* platformTrackMedia(PlatformTrack* track);
PlatformMediaHandler* platformMediaGetHandler(PlatformMedia* media);
PlatformMovieError platformMediaHasCharacteristic(PlatformMediaHandler* handler,
                                                  uint32_t characteristic, bool* hasIt);
// Copies the info item into data; size holds the buffer's size and receives the item's.
PlatformMovieError platformMediaGetPublicInfo(PlatformMediaHandler* handler, uint32_t selector,
                                              void* data, int32_t* size);

// Media reads; each sets the error that platformMovieLastError then reports.
int32_t platformMediaSampleCount(PlatformMedia* media);
int32_t platformMediaDuration(PlatformMedia* media);
int32_t platformMediaTimeScale(PlatformMedia* media);
PlatformMovieError platformMovieLastError();

double platformFixedToDouble(PlatformFixed value);
