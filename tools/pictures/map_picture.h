#pragma once

#include "map_geometry.h"
#include "ofTrueTypeFont.h"

// The map, drawn from the top left corner of the game's window.
constexpr int kMapWidth = 900;
constexpr int kMapHeight = 690;

struct MapFonts {
    ofTrueTypeFont& places;
    ofTrueTypeFont& waters;
};

// Light tones only: the game tints the map with the season's colour and draws dark and red
// lines over it.
void drawMap(const MapGeometry& geometry, MapFonts fonts);
