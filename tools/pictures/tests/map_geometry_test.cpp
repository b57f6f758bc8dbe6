/*
 * Builds the map geometry from the geography file once for the whole suite. Each test then works
 * in map pixels: every game place must be on land, named seas and lakes must be water, and enough
 * rivers and shores must survive.
 */
#include <gtest/gtest.h>

#include "map_geometry.h"
#include "map_places.h"
#include "odd_cover.h"

namespace {

class MapGeometryTest : public ::testing::Test {
  protected:
    // Runs once for the suite; if the build fails, this assert ends only this setup.
    static void SetUpTestSuite() {
        ASSERT_TRUE(buildMapGeometry("tools/pictures/geography.txt", geometry));
    }

    // Warps a geographic point to map pixels, then applies the even-odd rule to the land rings in
    // pixel space.
    static bool isLand(const GeoPoint& geo) {
        const MapPixel p = geometry.warp.apply(geo);
        return oddlyCovered(
            geometry.landRings, p.x, p.y, [](const MapPixel& q) { return q.x; },
            [](const MapPixel& q) { return q.y; });
    }

    static MapGeometry geometry;
};

MapGeometry MapGeometryTest::geometry;

TEST_F(MapGeometryTest, EveryPlaceStandsOnLand) {
    for (const MapPlace& place : mapPlaces()) {
        EXPECT_TRUE(isLand(place.geo)) << place.name;
    }
}

TEST_F(MapGeometryTest, SeasAndLakesAreWater) {
    const struct {
        const char* name;
        GeoPoint geo;
    } waters[] = {
        {"Baltic Sea", {19.0, 56.5}},   {"Gulf of Finland", {26.0, 59.8}},
        {"Black Sea", {33.0, 43.5}},    {"Sea of Azov", {36.7, 46.2}},
        {"Lake Ladoga", {31.5, 60.8}},  {"Caspian Sea", {50.5, 44.0}},
        {"Adriatic Sea", {15.5, 43.0}},
    };
    for (const auto& water : waters) {
        EXPECT_FALSE(isLand(water.geo)) << water.name;
    }
}

TEST_F(MapGeometryTest, KeepsTheMajorRivers) {
    // Thin strokes on the map, one line or more for each of the rivers the players know.
    EXPECT_GT(geometry.rivers.size(), 20u);
    EXPECT_GT(geometry.shores.size(), 10u);
}

}  // namespace
