/*
 * Joins open line pieces into longer chains. joinPieces keeps closed pieces as they are, drops
 * pieces under two points, and groups the rest by kind and level. Each group gets a PieceIndex
 * that finds unused pieces by exact end coordinates. growChain extends a chain's back end and then
 * its front until no match remains or the ends meet, and joinGroup repeats this until every piece
 * is used.
 */
#include "polyline_joining.h"

#include <algorithm>
#include <map>
#include <utility>

namespace {

using EndKey = std::pair<double, double>;

EndKey keyOf(const GeoPoint& p) {
    return {p.lon, p.lat};
}

// The open pieces of one kind and level, found by their end points.
class PieceIndex {
  public:
    PieceIndex(const std::vector<const GeoLine*>& pieces) : pieces(pieces), used(pieces.size()) {
        for (size_t i = 0; i < pieces.size(); ++i) {
            ends.emplace(keyOf(pieces[i]->points.front()), i);
            ends.emplace(keyOf(pieces[i]->points.back()), i);
        }
    }

    size_t size() const { return pieces.size(); }
    bool isUsed(size_t i) const { return used[i]; }

    // Takes an unused piece that has an end at p; its points come back starting at p.
    bool take(const GeoPoint& p, std::vector<GeoPoint>& points) {
        // Ends match only on exactly equal coordinates. A piece with both ends at p appears twice
        // in the range, but the used flag stops it being taken twice.
        auto [first, last] = ends.equal_range(keyOf(p));
        for (auto it = first; it != last; ++it) {
            if (!used[it->second]) {
                points = takeAt(it->second);
                if (!(points.front() == p)) {
                    std::reverse(points.begin(), points.end());
                }
                return true;
            }
        }
        return false;
    }

    std::vector<GeoPoint> takeAt(size_t i) {
        used[i] = true;
        return pieces[i]->points;
    }

  private:
    std::vector<const GeoLine*> pieces;
    std::vector<bool> used;
    std::multimap<EndKey, size_t> ends;
};

std::vector<GeoPoint> growChain(PieceIndex& index, size_t start) {
    std::vector<GeoPoint> chain = index.takeAt(start);
    std::vector<GeoPoint> next;
    while (!(chain.front() == chain.back()) && index.take(chain.back(), next)) {
        // The first point of next equals the chain's last, so it is skipped to avoid a duplicate
        // vertex: joining A-B-C with C-D gives A-B-C-D.
        chain.insert(chain.end(), next.begin() + 1, next.end());
    }
    while (!(chain.front() == chain.back()) && index.take(chain.front(), next)) {
        // next starts at the chain's front, so it is prepended reversed and without that shared
        // point.
        chain.insert(chain.begin(), next.rbegin(), next.rend() - 1);
    }
    return chain;
}

void joinGroup(const std::vector<const GeoLine*>& openPieces, GeoKind kind, int level,
               std::vector<GeoLine>& out) {
    PieceIndex index(openPieces);
    for (size_t i = 0; i < index.size(); ++i) {
        if (!index.isUsed(i)) {
            out.push_back(GeoLine{kind, level, growChain(index, i)});
        }
    }
}

}  // namespace

std::vector<GeoLine> joinPieces(const std::vector<GeoLine>& pieces) {
    std::vector<GeoLine> joined;
    std::map<std::pair<GeoKind, int>, std::vector<const GeoLine*>> openGroups;
    for (const GeoLine& piece : pieces) {
        if (piece.points.size() < 2) {
            continue;
        }
        if (isClosed(piece)) {
            joined.push_back(piece);
        } else {
            openGroups[{piece.kind, piece.level}].push_back(&piece);
        }
    }
    for (const auto& [group, openPieces] : openGroups) {
        joinGroup(openPieces, group.first, group.second, joined);
    }
    return joined;
}
