#include "map_places.h"

const std::vector<MapPlace>& mapPlaces() {
    // Labels keep clear of the objective rings (radius 20 to 30) that the game draws on some.
    static const std::vector<MapPlace> places = {
        {"Berlin", {13.40, 52.52}, {30, 268}, LabelPlacement::Above},
        {"Leningrad", {30.32, 59.94}, {430, 27}, LabelPlacement::Left},
        {"Moscow", {37.62, 55.76}, {610, 187}, LabelPlacement::Below},
        {"Morvekgrad", {44.52, 48.71}, {800, 435}, LabelPlacement::Below},
        {"Kiev", {30.52, 50.45}, {440, 400}, LabelPlacement::Right},
        {"Auschwitz", {19.23, 50.04}, {158, 392}, LabelPlacement::Right},
        {"Budapest", {19.04, 47.50}, {147, 492}, LabelPlacement::Right},
        {"Dresden", {13.74, 51.05}, {35, 333}, LabelPlacement::Right},
        {"Crimea", {34.20, 45.20}, {535, 618}, LabelPlacement::Region},
        // Balzer, a town of the Volga German republic on the Volga's west bank.
        {"Volga Germans", {45.70, 51.02}, {811, 330}, LabelPlacement::Region},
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
