#pragma once

#include <string>
#include <vector>

#include "land_areas.h"
#include "map_warp.h"

using MapPath = std::vector<MapPixel>;

struct MapLine {
    MapPath points;
    int level = 1;
};

// Everything the map shows, warped into map pixels.
struct MapGeometry {
    MapWarp warp;
    std::vector<MapPath> landRings;  // land is what an odd number of them cover
    std::vector<MapLine> shores;
    std::vector<MapLine> rivers;
    std::vector<MapPath> graticule;  // every five degrees
};

// Reads the extract, joins its pieces, closes the land and warps it all onto the places the
// game marks. False, with a log line, when the extract cannot be read or the warp not fitted.
bool buildMapGeometry(const std::string& geographyPath, MapGeometry& out);
