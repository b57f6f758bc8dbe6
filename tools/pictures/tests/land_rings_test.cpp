/*
 * Tests landRings, which turns shore lines within a box into rings, where a point covered an odd
 * number of times is land. Each case gives whether the north-east corner is land and lists points
 * that must come out as land or as water.
 */
#include <gtest/gtest.h>

#include "land_areas.h"
#include "odd_cover.h"

namespace {

// The box spans 0 to 10 in both longitude and latitude.
const GeoBox kBox{0, 10, 0, 10};

GeoLine shore(std::vector<GeoPoint> points) {
    return GeoLine{GeoKind::Shore, 1, std::move(points)};
}

// Applies the even-odd rule to the rings, reading longitude as x and latitude as y.
bool isLand(const std::vector<GeoRing>& rings, GeoPoint p) {
    return oddlyCovered(
        rings, p.lon, p.lat, [](const GeoPoint& q) { return q.lon; },
        [](const GeoPoint& q) { return q.lat; });
}

struct LandCase {
    const char* name;
    std::vector<GeoLine> shores;
    bool landAtNorthEast;
    std::vector<GeoPoint> land;
    std::vector<GeoPoint> water;
};

// Land and water swap across each shore, counting from the north-east corner. The fourth case
// redraws the third coast backward and must give the same result. A closed ring inside the box
// makes a lake or an island. A line that ends inside the box is dropped, so the point beside it
// stays water.
TEST(LandRings, FacesAlternateAcrossShoresFromTheNorthEastCorner) {
    const GeoLine lakeRing = shore({{4, 4}, {6, 4}, {6, 6}, {4, 6}, {4, 4}});
    const std::vector<LandCase> cases = {
        {"no shore, land", {}, true, {{5, 5}, {0.5, 0.5}}, {}},
        {"no shore, sea", {}, false, {}, {{5, 5}}},
        {"coast west to east", {shore({{0, 5}, {5, 6}, {10, 5}})}, true, {{5, 8}}, {{5, 2}}},
        {"same coast drawn east to west",
         {shore({{10, 5}, {5, 6}, {0, 5}})},
         true,
         {{5, 8}},
         {{5, 2}}},
        {"bay in the south-west corner",
         {shore({{0, 3}, {3, 0}})},
         true,
         {{5, 5}, {9, 1}},
         {{1, 1}}},
        {"strait between two coasts",
         {shore({{0, 4}, {10, 4}}), shore({{10, 6}, {0, 6}})},
         true,
         {{5, 8}, {5, 2}},
         {{5, 5}}},
        {"sea in the north-east, coast north to south",
         {shore({{7, 10}, {6, 5}, {7, 0}})},
         false,
         {{2, 5}},
         {{9, 5}}},
        {"lake on land", {lakeRing}, true, {{2, 2}}, {{5, 5}}},
        {"island at sea", {lakeRing}, false, {{5, 5}}, {{2, 2}}},
        {"a line ending inside the box is left out",
         {shore({{0, 5}, {10, 5}}), shore({{2, 2}, {3, 3}})},
         true,
         {{5, 8}},
         {{5, 2}, {2.5, 2.4}}},
    };
    for (const LandCase& c : cases) {
        const std::vector<GeoRing> rings = landRings(c.shores, kBox, c.landAtNorthEast);
        for (const GeoPoint& p : c.land) {
            EXPECT_TRUE(isLand(rings, p)) << c.name << " at " << p.lon << "," << p.lat;
        }
        for (const GeoPoint& p : c.water) {
            EXPECT_FALSE(isLand(rings, p)) << c.name << " at " << p.lon << "," << p.lat;
        }
    }
}

}  // namespace
