/*
 * Reads a plain-text geography into a Geography. parseGeography works through the lines in order:
 * '#' lines go to parseRegion, each '>' line opens a new segment that parseHeader fills in, and
 * every other line becomes a point of the latest segment. Everything is built in a local and moved
 * into out only when the whole stream is read and a region line was seen, so out stays unchanged
 * on any failure. readGeography only opens the file and hands the stream over.
 */
#include "geography.h"

#include <fstream>
#include <sstream>

#include "ofLog.h"

namespace {

// "Shore" is tested before "River", so a header holding both words counts as a shore. A header
// with neither word, with no "Level", or with no number after it fails.
bool parseHeader(const std::string& line, GeoLine& segment) {
    if (line.find("Shore") != std::string::npos) {
        segment.kind = GeoKind::Shore;
    } else if (line.find("River") != std::string::npos) {
        segment.kind = GeoKind::River;
    } else {
        return false;
    }
    const std::string::size_type at = line.find("Level");
    if (at == std::string::npos) {
        return false;
    }
    // at + 5 skips the five letters of "Level"; "> River Level 3" gives level 3.
    std::istringstream level(line.substr(at + 5));
    return static_cast<bool>(level >> segment.level);
}

bool parseRegion(const std::string& line, GeoBox& box, bool& found) {
    // A '#' line whose first word is not "region" is an ordinary comment and passes. A region line
    // fails if its four numbers don't read or if the box is empty or inverted (west >= east or
    // south >= north). A later region line replaces the box.
    std::istringstream words(line.substr(1));
    std::string word;
    if (!(words >> word) || word != "region") {
        return true;  // an ordinary comment
    }
    found = static_cast<bool>(words >> box.west >> box.east >> box.south >> box.north);
    return found && box.west < box.east && box.south < box.north;
}

bool fail(int lineNumber, const std::string& line) {
    ofWriteLog(OF_ERROR, "geography: cannot read line %d: \"%s\"", lineNumber, line.c_str());
    return false;
}

}  // namespace

bool parseGeography(std::istream& in, Geography& out) {
    Geography read;
    bool regionFound = false;
    std::string line;
    // Blank lines are counted too, so the logged number matches the file's own line.
    for (int lineNumber = 1; std::getline(in, line); ++lineNumber) {
        if (line.empty()) {
            continue;
        }
        if (line[0] == '#') {
            if (!parseRegion(line, read.box, regionFound)) {
                return fail(lineNumber, line);
            }
        } else if (line[0] == '>') {
            read.lines.emplace_back();
            if (!parseHeader(line, read.lines.back())) {
                return fail(lineNumber, line);
            }
        } else {
            GeoPoint point;
            std::istringstream numbers(line);
            // A point before any header fails; text after the two numbers is ignored.
            if (read.lines.empty() || !(numbers >> point.lon >> point.lat)) {
                return fail(lineNumber, line);
            }
            read.lines.back().points.push_back(point);
        }
    }
    // The region line is required even when every segment read well.
    if (!regionFound) {
        ofWriteLog(OF_ERROR, "geography: no \"# region W E S N\" line");
        return false;
    }
    out = std::move(read);
    return true;
}

bool readGeography(const std::string& path, Geography& out) {
    std::ifstream file(path);
    if (!file) {
        ofWriteLog(OF_ERROR, "geography: cannot open %s", path.c_str());
        return false;
    }
    return parseGeography(file, out);
}
