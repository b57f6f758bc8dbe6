/*
 * Turns joined shore lines into rings whose odd-covered area is land. landRings passes closed
 * shores through unchanged and, for each open shore, maps both ends to positions on the box
 * perimeter. FaceTracer sorts those crossings; the stretches of edge between neighbouring
 * crossings alternate between land and water. For each land stretch not yet used it walks one
 * face: along the edge, adding box corners, then along a shore chain to its other end, until it
 * returns to the stretch it started from.
 */
#include "land_areas.h"

#include <algorithm>
#include <cmath>

#include "ofLog.h"
#include "polyline_joining.h"

namespace {

// Positions on the box edge run counter-clockwise from the south-west corner, one unit an edge:
// 0 to 1 along the south edge, 1 to 2 up the east, 2 to 3 along the north, 3 to 4 down the west.
constexpr double kEdgeTolerance = 1e-6;

bool near(double a, double b) {
    return std::fabs(a - b) <= kEdgeTolerance;
}

// The south edge is tested first, then east, north and west, so each corner gets the lower of its
// two positions. With west 0, east 10, south 0, north 5: (10, 2.5) gives 1 + 2.5/5 = 1.5, and (10,
// 0) matches the south edge first and gives 1.0. A point farther than kEdgeTolerance from every
// edge fails.
bool edgePosition(const GeoBox& box, const GeoPoint& p, double& position) {
    const double width = box.east - box.west;
    const double height = box.north - box.south;
    if (near(p.lat, box.south)) {
        position = (p.lon - box.west) / width;
    } else if (near(p.lon, box.east)) {
        position = 1 + (p.lat - box.south) / height;
    } else if (near(p.lat, box.north)) {
        position = 2 + (box.east - p.lon) / width;
    } else if (near(p.lon, box.west)) {
        position = 3 + (box.north - p.lat) / height;
    } else {
        return false;
    }
    position = std::fmod(position, 4.0);
    return true;
}

// index is taken modulo 4 because addCorners can ask for corners 4 to 7 after wrapping.
GeoPoint corner(const GeoBox& box, int index) {
    switch (index % 4) {
        case 0:
            return {box.west, box.south};
        case 1:
            return {box.east, box.south};
        case 2:
            return {box.east, box.north};
        default:
            return {box.west, box.north};
    }
}

// One end of a shore line that crosses the box.
struct EdgeCrossing {
    // Perimeter position, 0 up to 4.
    double position;
    // Index into the tracer's chains.
    size_t chain;
    // True for the chain's first point, false for its last.
    bool atStart;
};

class FaceTracer {
  public:
    // After sorting, startIndex and endIndex give, for each chain, the sorted index of its first
    // and last crossing, so followChain can jump from one end of a chain to the other.
    FaceTracer(const std::vector<const GeoLine*>& chains, const GeoBox& box,
               std::vector<EdgeCrossing> crossings)
        : chains(chains),
          box(box),
          crossings(std::move(crossings)),
          startIndex(chains.size()),
          endIndex(chains.size()) {
        std::sort(
            this->crossings.begin(), this->crossings.end(),
            [](const EdgeCrossing& a, const EdgeCrossing& b) { return a.position < b.position; });
        for (size_t i = 0; i < this->crossings.size(); ++i) {
            const EdgeCrossing& c = this->crossings[i];
            (c.atStart ? startIndex : endIndex)[c.chain] = i;
        }
    }

    // Edge arc k runs from crossing k counter-clockwise to crossing k + 1.
    std::vector<GeoRing> landFaces(bool landAtNorthEast) {
        std::vector<GeoRing> faces;
        const size_t count = crossings.size();
        // Each crossing is a shore, so land and water alternate from arc to arc, and the arc
        // holding the north-east corner decides the parity. With 4 arcs and northEastArc 1, arcs 1
        // and 3 are land when landAtNorthEast is true, and arcs 0 and 2 when it is false.
        const size_t northEastArc = arcHolding(2.0);
        std::vector<bool> visited(count);
        for (size_t arc = 0; arc < count; ++arc) {
            const bool land = ((arc + count - northEastArc) % 2 == 0) == landAtNorthEast;
            if (land && !visited[arc]) {
                faces.push_back(traceFace(arc, visited));
            }
        }
        return faces;
    }

  private:
    size_t arcHolding(double position) const {
        // The crossings are sorted, so the loop ends on the last crossing at or before position;
        // if none is, position lies on the arc that wraps from the last crossing past 0.
        size_t arc = crossings.size() - 1;  // the arc that wraps past position 0
        for (size_t i = 0; i < crossings.size(); ++i) {
            if (crossings[i].position <= position) {
                arc = i;
            }
        }
        return arc;
    }

    // Each step marks the arc, adds the corners up to its closing crossing, and then follows the
    // chain from that crossing to the crossing at the chain's far end, which opens the next arc.
    // The walk stops on returning to firstArc.
    GeoRing traceFace(size_t firstArc, std::vector<bool>& visited) const {
        GeoRing ring;
        size_t arc = firstArc;
        do {
            visited[arc] = true;
            const size_t next = (arc + 1) % crossings.size();
            addCorners(crossings[arc].position, crossings[next].position, ring);
            arc = followChain(crossings[next], ring);
        } while (arc != firstArc);
        return ring;
    }

    // Corners met going counter-clockwise from one edge position to the next.
    void addCorners(double from, double to, GeoRing& ring) const {
        // When the next crossing lies at or behind this one, the arc wraps past position 0, so 4
        // is added. From 3.5 to 0.2: to becomes 4.2 and k = 4 gives the south-west corner. From
        // 1.5 to 2.7: k = 2 gives only the north-east corner.
        if (to <= from) {
            to += 4;
        }
        for (int k = static_cast<int>(std::floor(from)) + 1; k < to; ++k) {
            ring.push_back(corner(box, k));
        }
    }

    // Appends the chain that begins or ends at this crossing, walked away from it; returns the
    // index of the crossing at its other end.
    size_t followChain(const EdgeCrossing& crossing, GeoRing& ring) const {
        // chains holds pointers into the caller's shores, which outlive the tracer inside
        // landRings.
        const std::vector<GeoPoint>& points = chains[crossing.chain]->points;
        if (crossing.atStart) {
            ring.insert(ring.end(), points.begin(), points.end());
            return endIndex[crossing.chain];
        }
        ring.insert(ring.end(), points.rbegin(), points.rend());
        return startIndex[crossing.chain];
    }

    std::vector<const GeoLine*> chains;
    GeoBox box;
    std::vector<EdgeCrossing> crossings;
    std::vector<size_t> startIndex;
    std::vector<size_t> endIndex;
};

}  // namespace

std::vector<GeoRing> landRings(const std::vector<GeoLine>& shores, const GeoBox& box,
                               bool landAtNorthEast) {
    std::vector<GeoRing> rings;
    std::vector<const GeoLine*> chains;
    std::vector<EdgeCrossing> crossings;
    for (const GeoLine& shore : shores) {
        // Shores that isClosed accepts are whole rings and need no edge.
        if (isClosed(shore)) {
            rings.push_back(shore.points);
            continue;
        }
        double start = 0;
        double end = 0;
        // A shore with fewer than two points, or with an end off the box edge, is dropped with a
        // warning.
        if (shore.points.size() < 2 || !edgePosition(box, shore.points.front(), start) ||
            !edgePosition(box, shore.points.back(), end)) {
            ofWriteLog(OF_WARNING, "land: a shore line of %zu points does not end on the box",
                       shore.points.size());
            continue;
        }
        // Both crossings carry the index the chain is about to get in chains.
        crossings.push_back({start, chains.size(), true});
        crossings.push_back({end, chains.size(), false});
        chains.push_back(&shore);
    }
    // With no crossing the box is entirely land or entirely water, so the whole box is added as a
    // ring only in the land case.
    if (crossings.empty()) {
        if (landAtNorthEast) {
            rings.push_back({corner(box, 0), corner(box, 1), corner(box, 2), corner(box, 3)});
        }
    } else {
        FaceTracer tracer(chains, box, std::move(crossings));
        for (GeoRing& face : tracer.landFaces(landAtNorthEast)) {
            rings.push_back(std::move(face));
        }
    }
    return rings;
}
