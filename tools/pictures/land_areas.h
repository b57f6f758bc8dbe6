#pragma once

#include <vector>

#include "geography.h"

using GeoRing = std::vector<GeoPoint>;

// The land of the box as rings for the odd winding rule: shore lines that cross the box are
// closed along its edges into the faces that hold land, and every closed shore ring (island,
// lake, island in a lake) is added as it is, so that the rings' odd-covered area is the land.
// landAtNorthEast says what the box's north-east corner is; crossing any shore flips land and
// water, which fixes every other face. Shores must be joined first (joinPieces); a shore line
// that is neither closed nor ends on the box edge is left out with a log line.
std::vector<GeoRing> landRings(const std::vector<GeoLine>& shores, const GeoBox& box,
                               bool landAtNorthEast);
