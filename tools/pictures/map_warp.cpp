/*
 * Fits and evaluates a thin-plate spline from degrees to map pixels. fit turns each anchor into
 * planar coordinates and builds one square system of kernel values and affine terms. It solves
 * that system twice, once for pixel x and once for pixel y, and keeps the weights only when both
 * solves succeed. apply then sums the affine part and each anchor's weighted kernel, so it must
 * follow a successful fit; before one it returns the origin.
 */
#include "map_warp.h"

#include <cmath>
#include <utility>

#include "ofLog.h"

namespace {

constexpr double kMiddleLatitude = 51.0;
constexpr double kPi = 3.14159265358979323846;

using Matrix = std::vector<std::vector<double>>;

// Solves a x = b in place by Gaussian elimination with partial pivoting; false when singular.
bool solve(Matrix a, std::vector<double>& b) {
    const size_t n = b.size();
    for (size_t col = 0; col < n; ++col) {
        size_t pivot = col;
        for (size_t row = col + 1; row < n; ++row) {
            if (std::fabs(a[row][col]) > std::fabs(a[pivot][col])) {
                pivot = row;
            }
        }
        // The largest remaining entry in the column is effectively zero, so the matrix is treated
        // as singular and b is left partly reduced.
        if (std::fabs(a[pivot][col]) < 1e-12) {
            return false;
        }
        std::swap(a[col], a[pivot]);
        std::swap(b[col], b[pivot]);
        for (size_t row = col + 1; row < n; ++row) {
            const double factor = a[row][col] / a[col][col];
            for (size_t k = col; k < n; ++k) {
                a[row][k] -= factor * a[col][k];
            }
            b[row] -= factor * b[col];
        }
    }
    // Back substitution runs from the last row up; col-- > 0 lets the unsigned counter stop after
    // row 0 without wrapping.
    for (size_t col = n; col-- > 0;) {
        for (size_t k = col + 1; k < n; ++k) {
            b[col] -= a[col][k] * b[k];
        }
        b[col] /= a[col][col];
    }
    return true;
}

}  // namespace

MapWarp::Planar MapWarp::planar(const GeoPoint& p) {
    // Longitude is scaled by cos 51°, about 0.63, so near the map's middle a degree east and a
    // degree north span similar distances.
    return {p.lon * std::cos(kMiddleLatitude * kPi / 180), p.lat};
}

double MapWarp::kernel(const Planar& a, const Planar& b) {
    const double squared = (a.u - b.u) * (a.u - b.u) + (a.v - b.v) * (a.v - b.v);
    // The kernel is r² log r written on the squared distance s, since half of s·log s equals
    // r²·log r; coincident points, where s is 0, give 0, the kernel's limit.
    return squared > 0 ? 0.5 * squared * std::log(squared) : 0;
}

bool MapWarp::fit(const std::vector<WarpAnchor>& anchors) {
    const size_t n = anchors.size();
    std::vector<Planar> points;
    for (const WarpAnchor& anchor : anchors) {
        points.push_back(planar(anchor.geo));
    }
    // The spline's system: kernel weights that the affine part cannot see, plus the affine part.
    Matrix system(n + 3, std::vector<double>(n + 3, 0));
    std::vector<double> x(n + 3, 0);
    std::vector<double> y(n + 3, 0);
    for (size_t i = 0; i < n; ++i) {
        for (size_t j = 0; j < n; ++j) {
            system[i][j] = kernel(points[i], points[j]);
        }
        const double affine[3] = {1, points[i].u, points[i].v};
        for (size_t k = 0; k < 3; ++k) {
            system[i][n + k] = affine[k];
            system[n + k][i] = affine[k];
        }
        x[i] = anchors[i].pixel.x;
        y[i] = anchors[i].pixel.y;
    }
    // The affine rows need at least three anchors; fewer, or a singular system, leave any previous
    // fit untouched.
    if (n < 3 || !solve(system, x) || !solve(system, y)) {
        ofWriteLog(OF_ERROR, "map warp: %zu anchors fix no spline", n);
        return false;
    }
    centres = points;
    weightsX.assign(x.begin(), x.begin() + n);
    weightsY.assign(y.begin(), y.begin() + n);
    for (size_t k = 0; k < 3; ++k) {
        affineX[k] = x[n + k];
        affineY[k] = y[n + k];
    }
    return true;
}

MapPixel MapWarp::apply(const GeoPoint& p) const {
    const Planar q = planar(p);
    MapPixel pixel{affineX[0] + affineX[1] * q.u + affineX[2] * q.v,
                   affineY[0] + affineY[1] * q.u + affineY[2] * q.v};
    for (size_t i = 0; i < centres.size(); ++i) {
        const double k = kernel(q, centres[i]);
        pixel.x += weightsX[i] * k;
        pixel.y += weightsY[i] * k;
    }
    return pixel;
}
