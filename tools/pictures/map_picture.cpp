/*
 * Paints the map picture in layers: the sea as one rectangle, then land from the odd-winding
 * rings, a faint graticule, shores and rivers, and last the labels, so that each layer lies over
 * the ones before. Water names are placed by running fixed degree positions through the geometry's
 * warp. Places use the pixels the game already marks, so both kinds of label land on the same
 * warped map. Colours and stroke widths go through the canvas helpers, which scale widths for the
 * picture's drawing scale.
 */
#include "map_picture.h"

#include <GL/glew.h>
#include <GL/glu.h>

#include "map_places.h"
#include "ofDrawState.h"
#include "ofPrimitives.h"
#include "ofShapes.h"
#include "picture_canvas.h"
#include "picture_text.h"

namespace {

constexpr PictureColour kSea{196, 218, 234};
constexpr PictureColour kLand{241, 235, 216};
constexpr PictureColour kGraticule{90, 110, 130};
constexpr int kGraticuleAlpha = 30;
constexpr PictureColour kShore{108, 138, 164};
constexpr PictureColour kRiver{100, 145, 192};
constexpr PictureColour kWaterName{92, 124, 156};
constexpr PictureColour kPlaceName{78, 62, 46};
constexpr PictureColour kRegionName{128, 104, 80};

struct WaterName {
    const char* name;
    GeoPoint geo;
};

const WaterName kWaterNames[] = {
    {"Baltic Sea", {18.6, 56.6}}, {"Black Sea", {32.5, 43.9}}, {"Sea of Azov", {36.7, 46.2}},
    {"Dnieper", {33.9, 48.2}},    {"Don", {41.2, 49.6}},       {"Volga", {47.8, 53.8}},
    {"Vistula", {20.2, 52.9}},    {"Dvina", {26.4, 56.3}},
};

// All rings go into one tessellated shape, each ring after the first as its own contour, so the
// odd winding rule decides coverage across all of them together; filling the rings one at a time
// would paint lakes over as land.
void fillOddRings(const std::vector<MapPath>& rings) {
    ofSetPolyMode(GLU_TESS_WINDING_ODD);  // lakes cut out of land, islands out of lakes
    ofEnableFill();
    ofStartShape();
    for (size_t i = 0; i < rings.size(); ++i) {
        if (i > 0) {
            ofStartContour(true);
        }
        for (const MapPixel& p : rings[i]) {
            ofAddVertex(static_cast<float>(p.x), static_cast<float>(p.y));
        }
    }
    ofFinishShape(true);
}

void strokePath(const MapPath& path) {
    ofDisableFill();
    ofStartShape();
    for (const MapPixel& p : path) {
        ofAddVertex(static_cast<float>(p.x), static_cast<float>(p.y));
    }
    ofFinishShape(false);
}

void drawLines(const std::vector<MapLine>& lines, const PictureColour& colour, float majorWidth,
               float minorWidth) {
    setPictureColour(colour);
    for (const MapLine& line : lines) {
        // Level 1 lines get the major width; any other level, whether 0 or higher, gets the minor
        // one.
        setPictureStrokeWidth(line.level == 1 ? majorWidth : minorWidth);
        strokePath(line.points);
    }
}

void drawWaterNames(const MapWarp& warp, ofTrueTypeFont& font) {
    setPictureColour(kWaterName);
    for (const WaterName& water : kWaterNames) {
        const MapPixel p = warp.apply(water.geo);
        drawCentredText(font, water.name, static_cast<float>(p.x), static_cast<float>(p.y));
    }
}

void drawPlace(const MapPlace& place, ofTrueTypeFont& font) {
    const float x = static_cast<float>(place.pixel.x);
    const float y = static_cast<float>(place.pixel.y);
    // Region names have no dot: the text is centred on the point, its baseline dropped half a
    // capital height so that the letters sit across it.
    if (place.label == LabelPlacement::Region) {
        setPictureColour(kRegionName);
        drawCentredText(font, place.name, x, y + font.getTextHeight("H") / 2);
        return;
    }
    setPictureColour(kPlaceName);
    ofEnableFill();
    ofRenderCircle(x, y, 3.5f);
    const float gap = place.labelGap;
    const float lineHeight = font.getTextHeight("H");
    switch (place.label) {
        case LabelPlacement::Left:
            drawTextBeside(font, place.name, x - gap, y, true);
            break;
        case LabelPlacement::Right:
            drawTextBeside(font, place.name, x + gap, y, false);
            break;
        case LabelPlacement::Above:
            drawCentredText(font, place.name, x, y - gap);
            break;
        // Below, and any other placement, puts the baseline a gap plus one capital height under
        // the dot, so the tops of the letters stand gap pixels below it.
        default:
            drawCentredText(font, place.name, x, y + gap + lineHeight);
            break;
    }
}

}  // namespace

void drawMap(const MapGeometry& geometry, MapFonts fonts) {
    setPictureColour(kSea);
    ofEnableFill();
    ofRenderRect(0, 0, kMapWidth, kMapHeight);
    setPictureColour(kLand);
    fillOddRings(geometry.landRings);

    setPictureColour(kGraticule, kGraticuleAlpha);
    setPictureStrokeWidth(1);
    for (const MapPath& line : geometry.graticule) {
        strokePath(line);
    }
    drawLines(geometry.shores, kShore, 1.3f, 1.0f);
    drawLines(geometry.rivers, kRiver, 1.5f, 0.9f);

    drawWaterNames(geometry.warp, fonts.waters);
    for (const MapPlace& place : mapPlaces()) {
        drawPlace(place, fonts.places);
    }
}
