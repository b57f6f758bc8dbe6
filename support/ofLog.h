#pragma once

#include <string>

// Log levels; a message below the threshold is dropped.
enum : int {
    OF_VERBOSE = 0,
    OF_NOTICE = 1,
    OF_WARNING = 2,
    OF_ERROR = 3,
    OF_FATAL_ERROR = 4,
};

void ofWriteLog(int level, const char* format, ...) __attribute__((format(printf, 2, 3)));
void ofWriteLog(int level, std::string text);
void ofSetLogThreshold(int level);

// The console has no text attribute here: both do nothing.
void ofSetConsoleTextColor(int color);
void ofResetConsoleTextColor();
