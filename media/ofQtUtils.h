#pragma once

#include <cstdint>

#include "platform_movie.h"

// Start-up and close of the movie toolkit; a failed start ends the process.
void ofStartQuickTime();
void ofCloseQuickTime();

// The static frame rate of the movie's first video track; 0 when it has none.
void ofQtMovieFrameRate(PlatformMovie* movie, double* fps);
PlatformMovieError MediaGetStaticFrameRate(PlatformMedia* media, double* fps);

void ofQtFindVideoMedia(PlatformMovie* movie, PlatformMedia** media,
                        PlatformMediaHandler** handler);
PlatformMovieError ofQtIsMpegMedia(PlatformMediaHandler* handler, bool* isMpeg);
PlatformMovieError ofQtMpegFrameRate(PlatformMediaHandler* handler, PlatformFixed* rate);

// Drops the first byte of every 4-byte pixel: width × height pixels, 3 bytes each.
void ofCopyArgbToRgb(const unsigned char* source, unsigned char* target, int width, int height);

// Handles the update event of the window named by reference; true when it did.
bool ofQtUpdateEventFilter(void* dialog, const PlatformEventRecord* event, int16_t* itemHit,
                           uint32_t reference);
