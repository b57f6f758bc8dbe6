#include "map_places.h"

const std::vector<MapPlace>& mapPlaces() {
    // Points within the cities that the shoreline data puts on land. The objective rings that
    // the game draws have radii of 20 to 30.
    static const std::vector<MapPlace> places = {
        {"Berlin", {13.40, 52.52}, {30, 268}, LabelPlacement::Above, 25},
        {"Leningrad", {30.45, 59.93}, {430, 27}, LabelPlacement::Below, 30},
        {"Moscow", {37.62, 55.76}, {610, 187}, LabelPlacement::Below, 30},
        {"Morvekgrad", {44.40, 48.70}, {800, 435}, LabelPlacement::Below, 35},
        {"Kiev", {30.52, 50.45}, {440, 400}, LabelPlacement::Right, 7},
        {"Auschwitz", {19.23, 50.04}, {158, 392}, LabelPlacement::Right, 7},
        {"Budapest", {19.04, 47.50}, {147, 492}, LabelPlacement::Right, 7},
        {"Dresden", {13.74, 51.05}, {35, 333}, LabelPlacement::Right, 7},
        {"Crimea", {34.20, 45.20}, {535, 618}, LabelPlacement::Region, 7},
        // Balzer, a town of the Volga German republic on the Volga's west bank.
        {"Volga Germans", {45.70, 51.02}, {811, 330}, LabelPlacement::Region, 7},
    };
    return places;
}

std::vector<WarpAnchor> placeAnchors() {
    std::vector<WarpAnchor> anchors;
    for (const MapPlace& place : mapPlaces()) {
        anchors.push_back({place.geo, place.pixel});
    }
    return anchors;
}
