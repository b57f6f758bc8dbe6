#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <vector>

#include "ofTypes.h"

// A glyph outline as point lists in pixels, relative to the pen on the baseline, y down.
using ofContour = std::vector<ofPoint>;

// While true, the font's loading and the extraction print their walk over each outline.
extern bool traceContours;

// The contours of the glyph loaded in the face's glyph slot, sampled and thinned.
std::vector<ofContour> extractGlyphContours(FT_Face face);
std::vector<ofContour> extractOutlineContours(const FT_Outline& outline);

// Drops points closer than tolerance to the last kept one, then thins the rest with the
// Douglas-Peucker algorithm; the first and last points always stay.
ofContour simplifyContour(const ofContour& points, float tolerance);
// One Douglas-Peucker step over points[first..last], marking the points to keep.
void simplifyContourSpan(float tolerance, const ofPoint* points, int first, int last, int* keep);
