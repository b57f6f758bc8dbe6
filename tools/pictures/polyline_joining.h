#pragma once

#include <vector>

#include "geography.h"

// Shorelines and rivers come cut into pieces at the edges of the source's data cells. This joins
// pieces of the same kind and level that share an end point into whole lines. A line whose ends
// meet comes back closed: its last point repeats its first. Pieces of fewer than two points go.
std::vector<GeoLine> joinPieces(const std::vector<GeoLine>& pieces);

inline bool isClosed(const GeoLine& line) {
    return line.points.size() > 2 && line.points.front() == line.points.back();
}
