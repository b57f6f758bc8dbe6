#pragma once

#include <istream>
#include <string>
#include <vector>

// Shorelines and rivers in degrees, as the extraction script writes them.
struct GeoPoint {
    double lon = 0;
    double lat = 0;
};

inline bool operator==(const GeoPoint& a, const GeoPoint& b) {
    return a.lon == b.lon && a.lat == b.lat;
}

enum class GeoKind { Shore, River };

// Shore levels: 1 land against sea, 2 lake, 3 island in a lake, 4 pond on such an island.
struct GeoLine {
    GeoKind kind = GeoKind::Shore;
    int level = 1;
    std::vector<GeoPoint> points;
};

struct GeoBox {
    double west = 0;
    double east = 0;
    double south = 0;
    double north = 0;
};

struct Geography {
    GeoBox box;
    std::vector<GeoLine> lines;
};

// Reads "# region W E S N", then segments that each start with a "> Shore ... Level n" or
// "> River ... Level n" header followed by "lon lat" lines. False, with a log line, on
// anything else.
bool parseGeography(std::istream& in, Geography& out);
bool readGeography(const std::string& path, Geography& out);
