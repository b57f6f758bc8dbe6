/*
 * Tests joinPieces, which joins pieces sharing an end into longer lines whatever their order or
 * direction. It must close rings that come round, keep different levels and kinds apart, and drop
 * one-point pieces.
 */
#include <gtest/gtest.h>

#include "polyline_joining.h"

namespace {

GeoLine shore(std::vector<GeoPoint> points, int level = 1) {
    return GeoLine{GeoKind::Shore, level, std::move(points)};
}

std::vector<GeoPoint> pointsOf(const GeoLine& line) {
    return line.points;
}

// The pieces come in either order, with either one reversed. The joined line may run either way,
// so both directions are accepted.
TEST(ShoreJoining, JoinsPiecesThatShareAnEndWhicheverWayTheyRun) {
    const std::vector<GeoPoint> whole = {{0, 0}, {1, 0}, {2, 1}, {3, 1}};
    const std::vector<std::vector<GeoLine>> cases = {
        {shore({{0, 0}, {1, 0}, {2, 1}}), shore({{2, 1}, {3, 1}})},
        {shore({{2, 1}, {3, 1}}), shore({{0, 0}, {1, 0}, {2, 1}})},
        {shore({{3, 1}, {2, 1}}), shore({{0, 0}, {1, 0}, {2, 1}})},
        {shore({{2, 1}, {1, 0}, {0, 0}}), shore({{2, 1}, {3, 1}})},
    };
    for (const auto& pieces : cases) {
        const std::vector<GeoLine> joined = joinPieces(pieces);
        ASSERT_EQ(joined.size(), 1u);
        const std::vector<GeoPoint> reversed(whole.rbegin(), whole.rend());
        EXPECT_TRUE(pointsOf(joined[0]) == whole || pointsOf(joined[0]) == reversed);
        EXPECT_FALSE(isClosed(joined[0]));
    }
}

// Three pieces round a unit square give seven points, and their shared ends merge into five.
TEST(ShoreJoining, PiecesGoingRoundBecomeOneClosedRing) {
    const std::vector<GeoLine> joined = joinPieces(
        {shore({{0, 0}, {1, 0}, {1, 1}}), shore({{0, 1}, {0, 0}}), shore({{1, 1}, {0, 1}})});
    ASSERT_EQ(joined.size(), 1u);
    EXPECT_TRUE(isClosed(joined[0]));
    EXPECT_EQ(joined[0].points.size(), 5u);
}

// The level 1 and level 2 shores touch at (1, 0), and the river touches the level 2 shore at (2,
// 0), yet none are joined. The single point (5, 5) is dropped, which leaves three lines of two
// points each.
TEST(ShoreJoining, KeepsLevelsAndKindsApartAndDropsSinglePoints) {
    std::vector<GeoLine> pieces = {shore({{0, 0}, {1, 0}}, 1), shore({{1, 0}, {2, 0}}, 2),
                                   shore({{5, 5}})};
    pieces.push_back(GeoLine{GeoKind::River, 1, {{2, 0}, {3, 0}}});
    const std::vector<GeoLine> joined = joinPieces(pieces);
    ASSERT_EQ(joined.size(), 3u);
    for (const GeoLine& line : joined) {
        EXPECT_EQ(line.points.size(), 2u);
    }
}

}  // namespace
