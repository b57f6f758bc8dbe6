#pragma once

#include <vector>

// Whether an odd number of the rings cover (x, y): land, for the land rings of the map.
template <typename Point, typename GetX, typename GetY>
bool oddlyCovered(const std::vector<std::vector<Point>>& rings, double x, double y, GetX getX,
                  GetY getY) {
    bool inside = false;
    for (const std::vector<Point>& ring : rings) {
        for (size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
            const double ax = getX(ring[i]), ay = getY(ring[i]);
            const double bx = getX(ring[j]), by = getY(ring[j]);
            if ((ay > y) != (by > y) && x < (bx - ax) * (y - ay) / (by - ay) + ax) {
                inside = !inside;
            }
        }
    }
    return inside;
}
