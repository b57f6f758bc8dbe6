/*
 * Tests MapWarp, fitted to anchors that pair geographic points with game pixels. It must hit each
 * place exactly and reproduce an affine map. It must refuse too few or collinear anchors, never
 * fold, and keep known towns inside the 900 × 690 area.
 */
#include <gtest/gtest.h>

#include "map_places.h"
#include "map_warp.h"

namespace {

TEST(MapWarp, TakesEveryPlaceToWhereTheGameDrawsIt) {
    MapWarp warp;
    ASSERT_TRUE(warp.fit(placeAnchors()));
    for (const MapPlace& place : mapPlaces()) {
        // Agreement to 1e-6 at every place means the fit passes through its anchors.
        const MapPixel p = warp.apply(place.geo);
        EXPECT_NEAR(p.x, place.pixel.x, 1e-6) << place.name;
        EXPECT_NEAR(p.y, place.pixel.y, 1e-6) << place.name;
    }
}

TEST(MapWarp, ReproducesAnAffineMapEverywhere) {
    // Anchors of one affine map leave the spline nothing to bend.
    auto affine = [](GeoPoint g) { return MapPixel{3 * g.lon - g.lat + 7, 2 * g.lat + g.lon}; };
    std::vector<WarpAnchor> anchors;
    for (GeoPoint g : {GeoPoint{10, 40}, GeoPoint{30, 45}, GeoPoint{20, 60}, GeoPoint{45, 52}}) {
        anchors.push_back({g, affine(g)});
    }
    MapWarp warp;
    ASSERT_TRUE(warp.fit(anchors));
    const GeoPoint elsewhere{33.3, 49.9};
    EXPECT_NEAR(warp.apply(elsewhere).x, affine(elsewhere).x, 1e-6);
    EXPECT_NEAR(warp.apply(elsewhere).y, affine(elsewhere).y, 1e-6);
}

TEST(MapWarp, RefusesAnchorsThatFixNoSpline) {
    // The cases are no anchors, two anchors, and three anchors all at latitude 40.
    const std::vector<std::vector<WarpAnchor>> cases = {
        {},
        {{{10, 40}, {0, 0}}, {{20, 50}, {1, 1}}},
        {{{10, 40}, {0, 0}}, {{20, 40}, {1, 1}}, {{30, 40}, {2, 5}}},  // all on one line
    };
    for (const auto& anchors : cases) {
        MapWarp warp;
        EXPECT_FALSE(warp.fit(anchors)) << anchors.size();
    }
}

// The warp must not fold the map over itself: east stays to the right of west and north above
// south all over the theatre, or coasts would cross.
TEST(MapWarp, KeepsTheTheatreUnfolded) {
    MapWarp warp;
    ASSERT_TRUE(warp.fit(placeAnchors()));
    const double step = 0.25;
    for (double lon = 9; lon <= 51; lon += step) {
        for (double lat = 41; lat <= 61.5; lat += step) {
            const MapPixel p = warp.apply({lon, lat});
            const MapPixel east = warp.apply({lon + step, lat});
            const MapPixel north = warp.apply({lon, lat + step});
            // With pixel y growing downward, east to the right and north upward give a negative
            // cross product. For example, an east step of (1, 0) and a north step of (0, -1) give
            // -1.
            const double cross =
                (east.x - p.x) * (north.y - p.y) - (east.y - p.y) * (north.x - p.x);
            ASSERT_LT(cross, 0) << lon << "," << lat;
        }
    }
}

TEST(MapWarp, ShowsTheTheatreFromTheGulfOfFinlandToTheBlackSea) {
    struct Town {
        const char* name;
        GeoPoint geo;
    };
    const Town towns[] = {
        {"Riga", {24.1, 56.95}},     {"Warsaw", {21.0, 52.23}},     {"Minsk", {27.56, 53.9}},
        {"Odessa", {30.73, 46.48}},  {"Rostov", {39.7, 47.23}},     {"Kharkov", {36.23, 50.0}},
        {"Tallinn", {24.75, 59.44}}, {"Sevastopol", {33.52, 44.6}},
    };
    MapWarp warp;
    ASSERT_TRUE(warp.fit(placeAnchors()));
    for (const Town& town : towns) {
        const MapPixel p = warp.apply(town.geo);
        // The towns need not be anchors; each must land strictly inside the 900 × 690 area.
        EXPECT_TRUE(p.x > 0 && p.x < 900 && p.y > 0 && p.y < 690)
            << town.name << " at " << p.x << "," << p.y;
    }
}

}  // namespace
