#pragma once

#include <vector>

#include "geography.h"

struct MapPixel {
    double x = 0;
    double y = 0;
};

// A place whose map position is fixed.
struct WarpAnchor {
    GeoPoint geo;
    MapPixel pixel;
};

// A smooth map from degrees to map pixels: a thin-plate spline that takes every anchor exactly to
// its pixel and bends as little as it can in between. Degrees of longitude are first shrunk by the
// cosine of the theatre's middle latitude, so that the spline bends alike in both directions.
class MapWarp {
  public:
    // False, with a log line, when the anchors fix no spline: fewer than three, or all on a line.
    bool fit(const std::vector<WarpAnchor>& anchors);
    MapPixel apply(const GeoPoint& p) const;

  private:
    struct Planar {
        double u;
        double v;
    };
    static Planar planar(const GeoPoint& p);
    static double kernel(const Planar& a, const Planar& b);

    std::vector<Planar> centres;
    std::vector<double> weightsX;
    std::vector<double> weightsY;
    double affineX[3] = {0, 0, 0};
    double affineY[3] = {0, 0, 0};
};
