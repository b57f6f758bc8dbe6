/*
 * Prints levelled messages to standard output. writePrefix drops a message below the shared
 * threshold (OF_WARNING until ofSetLogThreshold changes it) and otherwise prints the level's
 * prefix. Each ofWriteLog form then prints the text and a newline.
 */
#include "ofLog.h"

#include <cstdarg>
#include <cstdio>

namespace {

int ofLogThreshold = OF_WARNING;

// Returns false when the message is to be dropped.
bool writePrefix(int level) {
    if (level < ofLogThreshold) {
        return false;
    }
    static const char* const prefixes[] = {
        "OF_VERBOSE: ", "OF_NOTICE: ", "OF_WARNING: ", "OF_ERROR: ", "OF_FATAL_ERROR: "};
    // A level above OF_FATAL_ERROR passes the threshold but prints with no prefix.
    if (level >= OF_VERBOSE && level <= OF_FATAL_ERROR) {
        std::fputs(prefixes[level], stdout);
    }
    return true;
}

}  // namespace

void ofWriteLog(int level, const char* format, ...) {
    if (!writePrefix(level)) {
        return;
    }
    va_list args;
    va_start(args, format);
    // The caller's format needs no trailing newline; one is always added below.
    std::vprintf(format, args);
    va_end(args);
    std::putchar('\n');
}

void ofWriteLog(int level, std::string text) {
    if (!writePrefix(level)) {
        return;
    }
    std::fputs(text.c_str(), stdout);
    std::putchar('\n');
}

void ofSetLogThreshold(int level) {
    ofLogThreshold = level;
}

void ofSetConsoleTextColor(int) {}

void ofResetConsoleTextColor() {}
