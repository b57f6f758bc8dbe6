/*
 * Builds the version line from a fixed number followed by a line end.
 */
#include "ofVersion.h"

#include <sstream>

namespace {

const int ofVersionNumber = 6;

}  // namespace

std::string ofGetVersionText() {
    std::ostringstream text;
    text << "of version: " << ofVersionNumber << "\n";
    return text.str();
}
