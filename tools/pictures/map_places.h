#pragma once

#include <string>
#include <vector>

#include "map_warp.h"

// Where a city's name stands beside its dot; a region's name is centred on its point.
enum class LabelPlacement { Left, Right, Above, Below, Region };

// A place the game marks on the map, at the pixel where the game draws it. Its name stands
// labelGap pixels from that point, clear of any ring the game draws round it.
struct MapPlace {
    std::string name;
    GeoPoint geo;
    MapPixel pixel;
    LabelPlacement label;
    float labelGap;
};

const std::vector<MapPlace>& mapPlaces();

// The places as the anchors of the map's warp.
std::vector<WarpAnchor> placeAnchors();
