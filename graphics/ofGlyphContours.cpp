/*
 * Converts FreeType outlines into one point list per contour. ContourWalk goes through a contour's
 * points in order. It copies the on-curve points, samples each cubic arc at 8 parameters and each
 * conic arc at 9, negates y, and divides by 64 to turn 26.6 fixed-point units into pixels. Each
 * list is then thinned by simplifyContour with a tolerance of 0.3 pixels: first a near-neighbour
 * pass, then recursive Douglas-Peucker. A contour with broken indices becomes an empty list, so
 * the result always has n_contours entries.
 */
#include "ofGlyphContours.h"

#include <cstdio>

// Read by every trace helper; all printing is skipped while it is false.
bool traceContours = false;

namespace {

constexpr int CUBIC_SAMPLES = 8;
constexpr int CONIC_SAMPLES = 9;
// Applied after the division by 64, so it is measured in pixels; squared it is 0.09.
constexpr float CONTOUR_TOLERANCE = 0.3f;

struct Vec {
    float x = 0, y = 0, z = 0;
};

Vec operator+(Vec a, Vec b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}

Vec operator-(Vec a, Vec b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

Vec operator*(float s, Vec a) {
    return {s * a.x, s * a.y, s * a.z};
}

float dot(Vec a, Vec b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

Vec toVec(const ofPoint& p) {
    return {p.x, p.y, p.z};
}

float squaredDistance(const ofPoint& a, const ofPoint& b) {
    const Vec d = toVec(a) - toVec(b);
    return dot(d, d);
}

ofPoint toPoint(Vec v) {
    ofPoint p(v.x, v.y);
    p.z = v.z;
    return p;
}

enum class PointKind { onCurve, cubic, conic };

// Only the two lowest bits of a tag count.
PointKind kindOf(const FT_Outline& outline, int j) {
    // Tag 1 is on the curve and 2 is a cubic control point; 0 and 3 are both treated as conic.
    switch (outline.tags[j] & 3) {
        case 1:
            return PointKind::onCurve;
        case 2:
            return PointKind::cubic;
        default:
            return PointKind::conic;
    }
}

void trace(const char* format, Vec v) {
    if (traceContours) {
        std::printf(format, v.x, v.y);
    }
}

void traceLine(const char* text) {
    if (traceContours) {
        std::puts(text);
    }
}

// One contour's walk: appends the points on the curve and samples of its arcs.
class ContourWalk {
  public:
    // Starting last_ at the contour's final point makes a contour that opens with a control point
    // begin its arc there.
    ContourWalk(const FT_Outline& outline, int first, int end)
        : outline_(outline), first_(first), end_(end), last_(at(end - 1)) {}

    ofContour walk() {
        for (int j = first_; j < end_; ++j) {
            switch (kindOf(outline_, j)) {
                case PointKind::onCurve:
                    if (traceContours) {
                        std::printf("flag[%i] is set to 1 - regular point - %f %f \n", j, at(j).x,
                                    at(j).y);
                    }
                    // An on-curve point is where the next arc begins.
                    last_ = at(j);
                    points_.push_back(toPoint(last_));
                    break;
                case PointKind::cubic:
                    traceControlPoint(j);
                    traceLine("- bit 2 is set to 2 - CUBIC");
                    cubicArc(j);
                    break;
                case PointKind::conic:
                    traceControlPoint(j);
                    traceLine("- bit 2 is set to 0 - conic- ");
                    conicArc(j);
                    break;
            }
        }
        for (ofPoint& p : points_) {
            // Converts from 26.6 fixed point; an x of 640 becomes 10 pixels.
            p = toPoint((1.0f / 64) * toVec(p));
        }
        return points_;
    }

  private:
    // Point j in outline units with y pointing down.
    Vec at(int j) const {
        const FT_Vector& v = outline_.points[j];
        // Negated so that y points down, matching the pixel projection.
        return {static_cast<float>(v.x), static_cast<float>(-v.y), 0};
    }
    // The neighbours within the closed contour.
    int next(int j) const { return j + 1 == end_ ? first_ : j + 1; }
    // Wraps to the contour's last point, which closes the contour.
    int previous(int j) const { return j == first_ ? end_ - 1 : j - 1; }

    void traceControlPoint(int j) const {
        if (traceContours) {
            std::printf("flag[%i] is set to 0 - control point \n", j);
        }
    }

    // At the second of two control points: the arc from last through both to the next point.
    void cubicArc(int j) {
        const int prev = previous(j);
        // The first of two cubic control points follows an on-curve point and returns here with no
        // output. The arc is emitted only at the second one.
        if (kindOf(outline_, prev) != PointKind::cubic) {
            return;
        }
        // The same power form as ofBezierCubic: start last_, controls prev and j, end next(j).
        const Vec c = 3.0f * (at(prev) - last_);
        const Vec b = 3.0f * (at(j) - at(prev)) - c;
        const Vec a = at(next(j)) - last_ - c - b;
        for (int i = 0; i < CUBIC_SAMPLES; ++i) {
            // Runs from 0 to 1 inclusive. The arc's last sample equals the next on-curve point,
            // and that duplicate is later dropped by the near-neighbour pass.
            const float t = static_cast<float>(i) / (CUBIC_SAMPLES - 1);
            points_.push_back(toPoint(t * t * t * a + t * t * b + t * c + last_));
        }
    }

    // The arc from last, with point j as its control point, to the next point or to the
    // implied point midway to the next control point.
    void conicArc(int j) {
        const Vec control = at(j);
        trace("--- conicPoint point is %f %f \n", control);
        const bool lastIsConic = kindOf(outline_, end_ - 1) == PointKind::conic;
        // When both the first and the last points are conic, the start is the implied on-curve
        // midpoint between them.
        if (j == first_ && lastIsConic) {
            last_ = 0.5f * (control + at(end_ - 1));
            traceLine("NEED TO MIX WITH LAST");
            trace("last is %f %f \n", last_);
        }
        const int nxt = next(j);
        Vec target = at(nxt);
        trace("--- last point is %f %f \n", last_);
        const bool nextIsConic = kindOf(outline_, nxt) == PointKind::conic;
        // Two conic points in a row imply an on-curve point midway. Controls at (0, 0) and (10, 0)
        // give a target of (5, 0).
        if (nextIsConic) {
            target = 0.5f * (target + control);
            traceLine("|_______ double connic!");
        }
        trace("--- next point is %f %f \n", target);
        for (int i = 0; i < CONIC_SAMPLES; ++i) {
            const float t = static_cast<float>(i) / (CONIC_SAMPLES - 1);
            const float u = 1 - t;
            // Quadratic Bezier: u^2 * start + 2tu * control + t^2 * end.
            points_.push_back(toPoint(u * u * last_ + 2 * t * u * control + t * t * target));
        }
        // Only an implied point becomes the new start; a real on-curve next point sets last_
        // itself when the loop reaches it.
        if (nextIsConic) {
            last_ = target;
        }
    }

    const FT_Outline& outline_;
    const int first_;
    const int end_;
    // The start of the next arc. A contour that begins off the curve starts from the point
    // before it in the closed contour, its last.
    Vec last_;
    ofContour points_;
};

// Drops each point nearer than the tolerance to the last point kept; the final point
// always stays.
ofContour withoutNearNeighbours(const ofContour& points, float tolerance) {
    // Squared distances avoid a square root; a tolerance of 0.3 gives a limit of 0.09.
    const float limit = tolerance * tolerance;
    const size_t n = points.size();
    // Needs a non-empty list; both callers check for that before calling.
    ofContour kept{points[0]};
    size_t p = 0;
    for (size_t i = 1; i < n; ++i) {
        if (squaredDistance(points[i], points[p]) >= limit) {
            kept.push_back(points[i]);
            p = i;
        }
    }
    // If the final point was dropped as too close, it is appended anyway, even though it is near
    // the last kept point.
    if (p < n - 1) {
        kept.push_back(points[n - 1]);
    }
    return kept;
}

}  // namespace

std::vector<ofContour> extractGlyphContours(FT_Face face) {
    return extractOutlineContours(face->glyph->outline);
}

std::vector<ofContour> extractOutlineContours(const FT_Outline& outline) {
    std::vector<ofContour> contours;
    for (int k = 0; k < outline.n_contours; ++k) {
        traceLine("--NEW CONTOUR\n");
        // contours[k] holds the index of contour k's last point, so a contour starts one past the
        // previous one's end.
        const int first = k == 0 ? 0 : outline.contours[k - 1] + 1;
        const int end = outline.contours[k] + 1;
        // A damaged outline whose contour ends lie out of order yields an empty contour.
        if (first < 0 || first >= end || end > outline.n_points) {
            contours.emplace_back();
            continue;
        }
        const ofContour points = ContourWalk(outline, first, end).walk();
        // A walk can return no points, for example when every point is a lone cubic control point;
        // simplifyContour is skipped then.
        contours.push_back(points.empty() ? ofContour()
                                          : simplifyContour(points, CONTOUR_TOLERANCE));
    }
    return contours;
}

ofContour simplifyContour(const ofContour& points, float tolerance) {
    if (points.empty()) {
        return {};
    }
    const ofContour kept = withoutNearNeighbours(points, tolerance);
    const int k = static_cast<int>(kept.size());
    // Flags parallel to kept; simplifyContourSpan sets the ones to retain between the two fixed
    // ends.
    std::vector<int> keep(k, 0);
    keep[0] = 1;
    keep[k - 1] = 1;
    simplifyContourSpan(tolerance, kept.data(), 0, k - 1, keep.data());
    ofContour result;
    for (int i = 0; i < k; ++i) {
        if (keep[i]) {
            result.push_back(kept[i]);
        }
    }
    return result;
}

void simplifyContourSpan(float tolerance, const ofPoint* points, int first, int last, int* keep) {
    // A span with no interior points has nothing to test.
    if (last <= first + 1) {
        return;
    }
    const Vec start = toVec(points[first]);
    const Vec u = toVec(points[last]) - start;
    // When the two ends coincide, cu is 0 and every cw is 0, so the first branch applies and there
    // is no division by zero.
    const float cu = dot(u, u);
    int best = first;
    float bestDistance = 0;
    for (int i = first + 1; i < last; ++i) {
        const Vec w = toVec(points[i]) - start;
        const float cw = dot(w, u);
        float d;
        // The projection falls before the start, so the distance is to the start point.
        if (cw <= 0) {
            d = squaredDistance(points[i], points[first]);
        } else if (cu <= cw) {
            d = squaredDistance(points[i], points[last]);
        } else {
            // Perpendicular foot. For ends (0, 0) and (10, 0) and point (5, 2), cw = 50 and cu =
            // 100, the foot is (5, 0) and d = 4, which exceeds 0.09, so the point is kept.
            const Vec foot = start + (cw / cu) * u;
            const Vec offset = toVec(points[i]) - foot;
            d = dot(offset, offset);
        }
        // Among equal distances the first point wins.
        if (d > bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    if (bestDistance > tolerance * tolerance) {
        keep[best] = 1;
        // Both halves share the kept point as an end.
        simplifyContourSpan(tolerance, points, first, best, keep);
        simplifyContourSpan(tolerance, points, best, last, keep);
    }
}
