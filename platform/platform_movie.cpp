/*
 * Implements the movie toolkit's calls over movie descriptions built by the caller and an optional
 * installed runtime. Lifecycle and update calls go to the runtime when one is set. Without one,
 * initialise and enterToolbox report PLATFORM_MOVIE_NO_RUNTIME and the other calls do nothing.
 * Track, media and handler queries follow the description's pointers, giving nullptr or
 * PLATFORM_MOVIE_INVALID_MEDIA at a null link. The three media reads record their outcome in one
 * shared last-error value, so a caller must check platformMovieLastError after each read, before
 * the next read overwrites it.
 */
#include "platform_movie.h"

#include <algorithm>
#include <cstring>

namespace {

// Never deleted here: the caller keeps the runtime alive while it is installed.
PlatformMovieRuntime* runtime = nullptr;
// Set only by the media reads; every other call leaves it as it was.
PlatformMovieError lastError = PLATFORM_MOVIE_NO_ERROR;

bool holds(const std::vector<uint32_t>& codes, uint32_t code) {
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// The member pointer picks which field to read. A damaged media's readError becomes the last error
// and the read returns 0.
int32_t readMedia(PlatformMedia* media, int32_t PlatformMedia::*field) {
    if (!media) {
        lastError = PLATFORM_MOVIE_INVALID_MEDIA;
        return 0;
    }
    lastError = media->readError;
    return lastError == PLATFORM_MOVIE_NO_ERROR ? media->*field : 0;
}

}  // namespace

void platformMovieSetRuntime(PlatformMovieRuntime* replacement) {
    runtime = replacement;
}

PlatformMovieError platformMovieInitialise(int32_t flags) {
    return runtime ? runtime->initialise(flags) : PLATFORM_MOVIE_NO_RUNTIME;
}

PlatformMovieError platformMovieEnterToolbox() {
    return runtime ? runtime->enterToolbox() : PLATFORM_MOVIE_NO_RUNTIME;
}

void platformMovieExitToolbox() {
    if (runtime) {
        runtime->exitToolbox();
    }
}

void platformMovieTerminate() {
    if (runtime) {
        runtime->terminate();
    }
}

void platformMovieBeginUpdate(uint32_t window) {
    if (runtime) {
        runtime->beginUpdate(window);
    }
}

void platformMovieEndUpdate(uint32_t window) {
    if (runtime) {
        runtime->endUpdate(window);
    }
}

PlatformTrack* platformMovieFindTrack(PlatformMovie* movie, int index, uint32_t characteristic,
                                      int32_t flags) {
    if (!movie) {
        return nullptr;
    }
    const bool byCharacteristic = flags & PLATFORM_MOVIE_TRACK_BY_CHARACTERISTIC;
    const bool enabledOnly = flags & PLATFORM_MOVIE_TRACK_ENABLED_ONLY;
    int found = 0;
    for (PlatformTrack& track : movie->tracks) {
        // A cleared flag lets its test pass, so with flags 0 every track matches.
        const bool matches = (!byCharacteristic || holds(track.characteristics, characteristic)) &&
                             (!enabledOnly || track.enabled);
        // found counts only matching tracks and starts at 1, so an index of 0 or below never
        // matches. Example: with tracks [disabled video, audio, enabled video], both flags and
        // index 1 return the third.
        if (matches && ++found == index) {
            return &track;
        }
    }
    return nullptr;
}

PlatformMedia* platformTrackMedia(PlatformTrack* track) {
    return track ? track->media : nullptr;
}

PlatformMediaHandler* platformMediaGetHandler(PlatformMedia* media) {
    return media ? media->handler : nullptr;
}

PlatformMovieError platformMediaHasCharacteristic(PlatformMediaHandler* handler,
                                                  uint32_t characteristic, bool* hasIt) {
    if (!handler) {
        return PLATFORM_MOVIE_INVALID_MEDIA;
    }
    *hasIt = holds(handler->characteristics, characteristic);
    return PLATFORM_MOVIE_NO_ERROR;
}

PlatformMovieError platformMediaGetPublicInfo(PlatformMediaHandler* handler, uint32_t selector,
                                              void* data, int32_t* size) {
    if (!handler) {
        return PLATFORM_MOVIE_INVALID_MEDIA;
    }
    const auto item = handler->publicInfo.find(selector);
    if (item == handler->publicInfo.end()) {
        return PLATFORM_MOVIE_NO_INFO;
    }
    const auto itemSize = static_cast<int32_t>(item->second.size());
    // A 4-byte item with *size 4 is copied and *size becomes 4; an 8-byte item fails, leaving data
    // and *size untouched.
    if (itemSize > *size) {
        return PLATFORM_MOVIE_BUFFER_TOO_SMALL;
    }
    std::memcpy(data, item->second.data(), itemSize);
    *size = itemSize;
    return PLATFORM_MOVIE_NO_ERROR;
}

int32_t platformMediaSampleCount(PlatformMedia* media) {
    return readMedia(media, &PlatformMedia::sampleCount);
}

int32_t platformMediaDuration(PlatformMedia* media) {
    return readMedia(media, &PlatformMedia::duration);
}

int32_t platformMediaTimeScale(PlatformMedia* media) {
    return readMedia(media, &PlatformMedia::timeScale);
}

PlatformMovieError platformMovieLastError() {
    return lastError;
}

double platformFixedToDouble(PlatformFixed value) {
    // Example: 98304 becomes 1.5.
    return value / 65536.0;
}
