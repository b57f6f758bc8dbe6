/*
 * Builds everything the map picture needs from the geography file. It reads the file, fits a
 * MapWarp to the place anchors, splits the lines into shore and river pieces, joins each kind,
 * closes the joined shores into land rings, and warps all of it into map coordinates, adding a
 * graticule. The result is built in a local and moved into out only on success, so out is
 * unchanged when reading or fitting fails.
 */
#include "map_geometry.h"

#include <cmath>

#include "map_places.h"
#include "polyline_joining.h"

namespace {

// The extract's north-east corner lies in the Russian interior.
constexpr bool kLandAtNorthEast = true;
// Graticule lines lie every 5 degrees and are sampled every quarter degree, so that the warped
// lines can bend.
constexpr double kGraticuleStep = 5;
constexpr double kGraticuleResolution = 0.25;

MapPath warpPath(const MapWarp& warp, const std::vector<GeoPoint>& points) {
    MapPath path;
    path.reserve(points.size());
    for (const GeoPoint& p : points) {
        path.push_back(warp.apply(p));
    }
    return path;
}

std::vector<MapPath> graticule(const MapWarp& warp, const GeoBox& box) {
    std::vector<MapPath> lines;
    // The first meridian is the first multiple of 5 at or east of the west edge: with west 12.3
    // the lines are at 15, 20, and so on up to the east edge.
    for (double lon = kGraticuleStep * std::ceil(box.west / kGraticuleStep); lon <= box.east;
         lon += kGraticuleStep) {
        std::vector<GeoPoint> meridian;
        for (double lat = box.south; lat <= box.north; lat += kGraticuleResolution) {
            meridian.push_back({lon, lat});
        }
        lines.push_back(warpPath(warp, meridian));
    }
    for (double lat = kGraticuleStep * std::ceil(box.south / kGraticuleStep); lat <= box.north;
         lat += kGraticuleStep) {
        std::vector<GeoPoint> parallel;
        for (double lon = box.west; lon <= box.east; lon += kGraticuleResolution) {
            parallel.push_back({lon, lat});
        }
        lines.push_back(warpPath(warp, parallel));
    }
    return lines;
}

}  // namespace

bool buildMapGeometry(const std::string& geographyPath, MapGeometry& out) {
    Geography geography;
    MapWarp warp;
    if (!readGeography(geographyPath, geography) || !warp.fit(placeAnchors())) {
        return false;
    }
    std::vector<GeoLine> shorePieces;
    std::vector<GeoLine> riverPieces;
    for (const GeoLine& line : geography.lines) {
        (line.kind == GeoKind::Shore ? shorePieces : riverPieces).push_back(line);
    }
    // landRings needs joined shores, and the same joined lines are also kept as drawn shores with
    // their levels.
    const std::vector<GeoLine> shores = joinPieces(shorePieces);

    MapGeometry geometry;
    // The north-east corner is treated as land, which fixes land or water for every other face.
    for (const GeoRing& ring : landRings(shores, geography.box, kLandAtNorthEast)) {
        geometry.landRings.push_back(warpPath(warp, ring));
    }
    for (const GeoLine& shore : shores) {
        geometry.shores.push_back({warpPath(warp, shore.points), shore.level});
    }
    for (const GeoLine& river : joinPieces(riverPieces)) {
        geometry.rivers.push_back({warpPath(warp, river.points), river.level});
    }
    geometry.graticule = graticule(warp, geography.box);
    geometry.warp = warp;
    out = std::move(geometry);
    return true;
}
