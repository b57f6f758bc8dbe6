/*
 * Computes simplex noise in one to four dimensions, as a signed value or shifted into a unit
 * range. Each dimension skews its input onto a lattice, floors it to a cell, unskews it to get the
 * point's offset from the cell origin, and orders those offsets to choose the corners that enclose
 * the point. Each corner is hashed by nested simplexPerm lookups on coordinates wrapped to 0..255.
 * Its gradient comes from the hash bits, and its share is a fourth-power radial falloff times that
 * gradient. The shares are summed and multiplied by a per-dimension scale. Nothing is kept between
 * calls; only the tables from ofNoiseTables.h are read.
 */
#include "ofNoise.h"

#include <cmath>
#include <cstddef>

#include "ofNoiseTables.h"

namespace {

// F2 skews 2D input by (x + y) * F2 and G2 unskews by (i + j) * G2; the 3D and 4D pairs play the
// same parts.
constexpr float F2 = 0.366025403f;
constexpr float G2 = 0.211324865f;
constexpr float F3 = 1.0f / 3.0f;
constexpr float G3 = 1.0f / 6.0f;
constexpr float F4 = 0.309016994f;
constexpr float G4 = 0.138196601f;

// Truncation, one lower for zero and everything below it. Lattice coordinates stay
// floats: an int conversion of a huge or not-a-number argument would be undefined.
float noiseFloor(float v) {
    // For example, 2.7 gives 2 and -0.3 gives -1. Zero gives -1, so x = 0 lies at offset 1 from
    // its cell.
    const float whole = std::trunc(v);
    return v > 0 ? whole : whole - 1.0f;
}

// The low eight bits of a lattice coordinate, as i & 255 gives them (-1 is 255).
int wrapLattice(float i) {
    // Infinite and not-a-number coordinates all hash as lattice 0. Otherwise 300 gives 44 and -257
    // gives 255.
    if (!std::isfinite(i)) {
        return 0;
    }
    double low = std::fmod(static_cast<double>(i), 256.0);
    if (low < 0) {
        low += 256.0;
    }
    return static_cast<int>(low);
}

int perm(int index) {
    // The index is a wrapped coordinate plus a corner step and, when nested, a value read from
    // this same table.
    return simplexPerm[static_cast<size_t>(index)];
}

float falloff4(float t) {
    const float t2 = t * t;
    return t2 * t2;
}

float gradient1(int hash, float d) {
    // The slope magnitude of 1 to 8 comes from the low three bits and the sign from bit 3; for
    // example, hash 10 gives -3 * d.
    const float g = static_cast<float>(1 + (hash & 7)) * d;
    return (hash & 8) ? -g : g;
}

float gradient2(int hash, float a, float b) {
    // Bit 2 swaps which offset is the unit term u and which is the doubled term v; bits 0 and 1
    // set their signs. For example, h = 5 gives -b + 2a.
    const int h = hash & 7;
    const float u = h < 4 ? a : b;
    const float v = h < 4 ? b : a;
    return ((h & 1) ? -u : u) + ((h & 2) ? -2.0f * v : 2.0f * v);
}

float gradient3(int hash, float a, float b, float c) {
    // Sixteen cases: u is a or b, v is b, a or c, and bits 0 and 1 are signs. For example, h = 13
    // gives -b + c.
    const int h = hash & 15;
    const float u = h < 8 ? a : b;
    const float v = h < 4 ? b : (h == 12 || h == 14 ? a : c);
    return ((h & 1) ? -u : u) + ((h & 2) ? -v : v);
}

float gradient4(int hash, float a, float b, float c, float d) {
    // Thirty-two cases: the thresholds 24, 16 and 8 pick three of the four offsets, and bits 0 to
    // 2 sign them.
    const int h = hash & 31;
    const float u = h < 24 ? a : b;
    const float v = h < 16 ? b : c;
    const float w = h < 8 ? c : d;
    return ((h & 1) ? -u : u) + ((h & 2) ? -v : v) + ((h & 4) ? -w : w);
}

float simplexNoise1(float x) {
    // For example, x = 2.25 gives cell 2 with offsets 0.25 and -0.75, one for each corner.
    const float i0 = noiseFloor(x);
    const float x0 = x - i0;
    const float x1 = x0 - 1.0f;
    const int ii = wrapLattice(i0);
    // The 1D falloff has no cut-off: both corners always contribute.
    const float n0 = falloff4(1.0f - x0 * x0) * gradient1(perm(ii), x0);
    const float n1 = falloff4(1.0f - x1 * x1) * gradient1(perm(ii + 1), x1);
    return 0.25f * (n0 + n1);
}

// A corner's share: nothing outside the radius, else t^4 times its gradient.
float contribution(float t, float gradient) {
    return t < 0 ? 0.0f : falloff4(t) * gradient;
}

float simplexNoise2(float x, float y) {
    const float s = (x + y) * F2;
    const float i = noiseFloor(x + s);
    const float j = noiseFloor(y + s);
    const float t = (i + j) * G2;
    const float x0 = x - (i - t);
    const float y0 = y - (j - t);
    // The middle corner steps along the larger offset, and ties go to y. For example, offsets
    // (0.7, 0.2) give (1, 0), so x1 = 0.7 - 1 + G2 and y1 = 0.2 + G2.
    const int i1 = x0 > y0 ? 1 : 0;
    const int j1 = 1 - i1;
    const float x1 = x0 - static_cast<float>(i1) + G2;
    const float y1 = y0 - static_cast<float>(j1) + G2;
    const float x2 = x0 - 1.0f + 2.0f * G2;
    const float y2 = y0 - 1.0f + 2.0f * G2;
    const int ii = wrapLattice(i);
    const int jj = wrapLattice(j);
    // The nesting makes each hash depend on both coordinates, with the corner's step added before
    // each lookup.
    const int h0 = perm(ii + perm(jj));
    const int h1 = perm(ii + i1 + perm(jj + j1));
    const int h2 = perm(ii + 1 + perm(jj + 1));
    // The squared kernel radius is 0.5 here and 0.6 in 3D and 4D.
    const float n0 = contribution(0.5f - x0 * x0 - y0 * y0, gradient2(h0, x0, y0));
    const float n1 = contribution(0.5f - x1 * x1 - y1 * y1, gradient2(h1, x1, y1));
    const float n2 = contribution(0.5f - x2 * x2 - y2 * y2, gradient2(h2, x2, y2));
    return 40.0f * (n0 + n1 + n2);
}

struct Corner3 {
    int i, j, k;
};

// The second and third corners of the 3D cell, from the order of the offsets.
void middleCorners3(float x0, float y0, float z0, Corner3& first, Corner3& second) {
    // The first corner steps along the largest offset, the second along the two largest, and ties
    // favour x over y over z. For example, (0.5, 0.1, 0.3) gives (1,0,0) and then (1,0,1).
    if (x0 >= y0) {
        if (y0 >= z0) {
            first = {1, 0, 0};
            second = {1, 1, 0};
        } else if (x0 >= z0) {
            first = {1, 0, 0};
            second = {1, 0, 1};
        } else {
            first = {0, 0, 1};
            second = {1, 0, 1};
        }
    } else if (y0 < z0) {
        first = {0, 0, 1};
        second = {0, 1, 1};
    } else if (x0 < z0) {
        first = {0, 1, 0};
        second = {0, 1, 1};
    } else {
        first = {0, 1, 0};
        second = {1, 1, 0};
    }
}

float corner3(int ii, int jj, int kk, const Corner3& c, float x, float y, float z) {
    // Three nested lookups, innermost on k, each coordinate shifted by the corner's step.
    const int hash = perm(ii + c.i + perm(jj + c.j + perm(kk + c.k)));
    return contribution(0.6f - x * x - y * y - z * z, gradient3(hash, x, y, z));
}

float simplexNoise3(float x, float y, float z) {
    const float s = (x + y + z) * F3;
    const float i = noiseFloor(x + s);
    const float j = noiseFloor(y + s);
    const float k = noiseFloor(z + s);
    const float t = (i + j + k) * G3;
    const float x0 = x - (i - t);
    const float y0 = y - (j - t);
    const float z0 = z - (k - t);
    // Every branch of middleCorners3 assigns both of these.
    Corner3 c1{};
    Corner3 c2{};
    middleCorners3(x0, y0, z0, c1, c2);
    const int ii = wrapLattice(i);
    const int jj = wrapLattice(j);
    const int kk = wrapLattice(k);
    // 2 * G3 is F3 and 3 * G3 is 0.5 in single precision.
    const float n0 = corner3(ii, jj, kk, {0, 0, 0}, x0, y0, z0);
    const float n1 =
        corner3(ii, jj, kk, c1, x0 - static_cast<float>(c1.i) + G3,
                y0 - static_cast<float>(c1.j) + G3, z0 - static_cast<float>(c1.k) + G3);
    const float n2 =
        corner3(ii, jj, kk, c2, x0 - static_cast<float>(c2.i) + F3,
                y0 - static_cast<float>(c2.j) + F3, z0 - static_cast<float>(c2.k) + F3);
    const float n3 =
        corner3(ii, jj, kk, {1, 1, 1}, x0 - 1.0f + 0.5f, y0 - 1.0f + 0.5f, z0 - 1.0f + 0.5f);
    return 32.0f * (n0 + n1 + n2 + n3);
}

float simplexNoise4(float x, float y, float z, float w) {
    const float s = (x + y + z + w) * F4;
    const float lattice[4] = {noiseFloor(x + s), noiseFloor(y + s), noiseFloor(z + s),
                              noiseFloor(w + s)};
    const float t = (lattice[0] + lattice[1] + lattice[2] + lattice[3]) * G4;
    const float input[4] = {x, y, z, w};
    float offset[4];
    int wrapped[4];
    for (int d = 0; d < 4; ++d) {
        offset[d] = input[d] - (lattice[d] - t);
        wrapped[d] = wrapLattice(lattice[d]);
    }
    // The ranks are looked up by a code computed from the four offsets.
    const SimplexRanks& ranks = simplexOrder4[static_cast<size_t>(simplexComparisonCode(offset))];
    float sum = 0;
    // Corner 0 is the cell's origin, corners 1 to 3 step along the ranks, corner 4 is (1,1,1,1).
    for (int corner = 0; corner <= 4; ++corner) {
        int step[4];
        float p[4];
        for (int d = 0; d < 4; ++d) {
            // A dimension steps once ranks[d] >= 4 - corner, so rank 3 first steps at corner 1 and
            // rank 1 only at corner 3; corner 4 steps every dimension.
            step[d] = corner == 4 ? 1 : (corner > 0 && ranks[d] >= 4 - corner ? 1 : 0);
            // The unskew term grows by G4 per corner, so corner 4 adds 4 * G4.
            p[d] = offset[d] - static_cast<float>(step[d]) + static_cast<float>(corner) * G4;
        }
        // Four nested lookups, innermost on the fourth coordinate.
        const int hash = perm(
            wrapped[0] + step[0] +
            perm(wrapped[1] + step[1] + perm(wrapped[2] + step[2] + perm(wrapped[3] + step[3]))));
        const float falloff = 0.6f - p[0] * p[0] - p[1] * p[1] - p[2] * p[2] - p[3] * p[3];
        sum += contribution(falloff, gradient4(hash, p[0], p[1], p[2], p[3]));
    }
    return 27.0f * sum;
}

float toUnit(float signedNoise) {
    // Maps -1 to 0, 0 to 0.5 and 1 to 1.
    return signedNoise * 0.5f + 0.5f;
}

}  // namespace

// The signed forms return the scaled sum unchanged; the unit forms pass it through toUnit.
float ofSimplexNoiseSigned(float x) {
    return simplexNoise1(x);
}

float ofSimplexNoiseSigned(float x, float y) {
    return simplexNoise2(x, y);
}

float ofSimplexNoiseSigned(float x, float y, float z) {
    return simplexNoise3(x, y, z);
}

float ofSimplexNoiseSigned(float x, float y, float z, float w) {
    return simplexNoise4(x, y, z, w);
}

float ofSimplexNoiseUnit(float x) {
    return toUnit(simplexNoise1(x));
}

float ofSimplexNoiseUnit(float x, float y) {
    return toUnit(simplexNoise2(x, y));
}

float ofSimplexNoiseUnit(float x, float y, float z) {
    return toUnit(simplexNoise3(x, y, z));
}

float ofSimplexNoiseUnit(float x, float y, float z, float w) {
    return toUnit(simplexNoise4(x, y, z, w));
}
