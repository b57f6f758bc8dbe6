/*
 * Starts and closes the movie toolkit once per process, works out a movie's frame rate, and
 * converts pixels and update events for it. Start-up sets a file-level flag only when both
 * initialise and enterToolbox succeed. Close undoes them in reverse order and clears the flag. The
 * frame rate comes from the first enabled track with the VIDEO_FRAME_RATE characteristic: MPEG
 * handlers supply an encoded rate, and other media divide sample count by duration.
 */
#include "ofQtUtils.h"

#include <cstdlib>
#include <string>

#include "ofLog.h"

namespace {

constexpr uint32_t VIDEO_FRAME_RATE = platformFourCharCode("vfrr");
constexpr uint32_t MPEG = platformFourCharCode("mpeg");
// Selector of the public info item that holds an MPEG handler's rate as 16.16 fixed point.
constexpr uint32_t ENCODED_FRAME_RATE = platformFourCharCode("orat");

bool ofQuickTimeStarted = false;

}  // namespace

void ofStartQuickTime() {
    if (ofQuickTimeStarted) {
        return;
    }
    // The && runs enterToolbox only after initialise succeeds; with no runtime installed, both
    // report PLATFORM_MOVIE_NO_RUNTIME and the process exits.
    if (platformMovieInitialise(0) == PLATFORM_MOVIE_NO_ERROR &&
        platformMovieEnterToolbox() == PLATFORM_MOVIE_NO_ERROR) {
        ofQuickTimeStarted = true;
        return;
    }
    // A rule of 53 dashes sets the message apart in the log.
    ofWriteLog(OF_ERROR, std::string(53, '-'));
    ofWriteLog(OF_ERROR, "sorry, there is a problem with quicktime starting up... please check!");
    // A program that cannot go on without the toolkit must not report success.
    std::exit(EXIT_FAILURE);
}

void ofCloseQuickTime() {
    if (ofQuickTimeStarted) {
        // Leaves the toolbox before terminating, the reverse of start-up; clearing the flag lets a
        // later start initialise again.
        platformMovieExitToolbox();
        platformMovieTerminate();
        ofQuickTimeStarted = false;
    }
}

void ofQtMovieFrameRate(PlatformMovie* movie, double* fps) {
    *fps = 0;
    PlatformMedia* media = nullptr;
    PlatformMediaHandler* handler = nullptr;
    ofQtFindVideoMedia(movie, &media, &handler);
    if (!media || !handler) {
        return;
    }
    bool isMpeg = false;
    if (ofQtIsMpegMedia(handler, &isMpeg) != PLATFORM_MOVIE_NO_ERROR) {
        return;
    }
    if (isMpeg) {
        PlatformFixed rate = 0;
        // The rate is 16.16 fixed point: 1966080 becomes 30.0.
        if (ofQtMpegFrameRate(handler, &rate) == PLATFORM_MOVIE_NO_ERROR) {
            *fps = platformFixedToDouble(rate);
        }
    } else if (MediaGetStaticFrameRate(media, fps) != PLATFORM_MOVIE_NO_ERROR) {
        // On failure MediaGetStaticFrameRate has already set fps to 0.
        ofWriteLog(OF_ERROR, "error in MediaGetStaticFrameRate, ofQtUtils");
    }
}

PlatformMovieError MediaGetStaticFrameRate(PlatformMedia* media, double* fps) {
    *fps = 0;
    const int32_t sampleCount = platformMediaSampleCount(media);
    PlatformMovieError error = platformMovieLastError();
    if (sampleCount == 0 || error != PLATFORM_MOVIE_NO_ERROR) {
        return error;
    }
    const int32_t duration = platformMediaDuration(media);
    error = platformMovieLastError();
    if (error != PLATFORM_MOVIE_NO_ERROR) {
        return error;
    }
    const int32_t timeScale = platformMediaTimeScale(media);
    error = platformMovieLastError();
    // A media without duration has no rate; dividing by it would give an infinite one.
    if (error == PLATFORM_MOVIE_NO_ERROR && duration != 0) {
        *fps = static_cast<double>(sampleCount) * timeScale / duration;
    }
    return error;
}

void ofQtFindVideoMedia(PlatformMovie* movie, PlatformMedia** media,
                        PlatformMediaHandler** handler) {
    *media = nullptr;
    *handler = nullptr;
    // Index 1 with both flags picks the first enabled track that lists VIDEO_FRAME_RATE; disabled
    // tracks are not counted.
    PlatformTrack* track = platformMovieFindTrack(
        movie, 1, VIDEO_FRAME_RATE,
        PLATFORM_MOVIE_TRACK_BY_CHARACTERISTIC | PLATFORM_MOVIE_TRACK_ENABLED_ONLY);
    if (!track) {
        return;
    }
    *media = platformTrackMedia(track);
    if (*media) {
        *handler = platformMediaGetHandler(*media);
    }
}

PlatformMovieError ofQtIsMpegMedia(PlatformMediaHandler* handler, bool* isMpeg) {
    return platformMediaHasCharacteristic(handler, MPEG, isMpeg);
}

PlatformMovieError ofQtMpegFrameRate(PlatformMediaHandler* handler, PlatformFixed* rate) {
    *rate = 0;
    PlatformFixed value = 0;
    // The buffer size given is 4 bytes, so a larger item fails with
    // PLATFORM_MOVIE_BUFFER_TOO_SMALL and rate stays 0.
    int32_t size = sizeof value;
    const PlatformMovieError error =
        platformMediaGetPublicInfo(handler, ENCODED_FRAME_RATE, &value, &size);
    if (error == PLATFORM_MOVIE_NO_ERROR) {
        *rate = value;
    }
    return error;
}

void ofCopyArgbToRgb(const unsigned char* source, unsigned char* target, int width, int height) {
    for (int y = 0; y < height; ++y) {
        // Each target row starts at y * width * 3, so with width 2 row 1 starts at byte 6; the
        // size_t cast keeps that product out of int.
        unsigned char* row = target + static_cast<size_t>(y) * width * 3;
        for (int x = 0; x < width; ++x) {
            row[3 * x] = source[1];
            row[3 * x + 1] = source[2];
            row[3 * x + 2] = source[3];
            source += 4;
        }
    }
}

bool ofQtUpdateEventFilter(void*, const PlatformEventRecord* event, int16_t*, uint32_t reference) {
    // Only update events for the window in reference are handled; any other event returns false
    // and is left to the caller.
    if (event->what != PLATFORM_MOVIE_UPDATE_EVENT || event->message != reference) {
        return false;
    }
    platformMovieBeginUpdate(event->message);
    platformMovieEndUpdate(event->message);
    return true;
}
