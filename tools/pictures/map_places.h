#pragma once

#include <string>
#include <vector>

#include "map_warp.h"

// Where a city's name stands beside its dot; a region's name is centred on its point.
enum class LabelPlacement { Left, Right, Above, Below, Region };

// A place the game marks on the map, at the pixel where the game draws it.
struct MapPlace {
    std::string name;
    GeoPoint geo;
    MapPixel pixel;
    LabelPlacement label;
};

const std::vector<MapPlace>& mapPlaces();

// The places as the anchors of the map's warp.
std::vector<WarpAnchor> placeAnchors();
