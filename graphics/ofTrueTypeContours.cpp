// The font's contour operations: glyph outlines handed out and drawn as shapes.
#include <GL/glew.h>

#include "ofLog.h"
#include "ofShapes.h"
#include "ofTrueTypeFont.h"

bool ofTrueTypeFont::contoursReadyOrReport(int reportedLine) const {
    // The load check comes first, so an unloaded font logs only that error, not the contour one.
    if (!loadedOrReport(reportedLine)) {
        return false;
    }
    if (!hasContours) {
        ofWriteLog(OF_ERROR,
                   "Error : contours not created for this font - call loadFont with makeContours "
                   "set to true");
    }
    return hasContours;
}

std::vector<std::vector<ofPoint>> ofTrueTypeFont::getCharacterAsPoints(int character) {
    if (!hasContours) {
        ofWriteLog(OF_ERROR,
                   "getCharacterAsPoints: contours not created,  call loadFont with makeContours "
                   "set to true");
        return {};
    }
    // Glyph i holds code i + 33: 'A' (65) reads entry 32, while codes 32 and below or past the
    // table return empty.
    const int entry = character - 33;
    if (character > 32 && entry < static_cast<int>(glyphContours.size())) {
        return glyphContours[entry];
    }
    return {};
}

void ofTrueTypeFont::drawGlyphContours(int index, float x, float y) {
    if (!contoursReadyOrReport(661)) {
        return;
    }
    if (index < 0 || index >= glyphCount || index >= static_cast<int>(glyphContours.size())) {
        return;
    }
    ofStartShape();
    bool firstContour = true;
    // Each contour after the first calls ofStartContour, so every outline stays separate within
    // one shape.
    for (const std::vector<ofPoint>& contour : glyphContours[index]) {
        if (!firstContour) {
            ofStartContour(true);
        }
        firstContour = false;
        for (const ofPoint& p : contour) {
            // Points are offset by the pen position given as x and y.
            ofAddVertex(x + p.x, y + p.y);
        }
    }
    ofFinishShape(true);
}

void ofTrueTypeFont::drawTextContours(std::string text, float x, float y) {
    if (!contoursReadyOrReport(862)) {
        return;
    }
    // The push lets the pen work as offsets from (x, y), and the pop removes the translation.
    glPushMatrix();
    glTranslatef(x, y, 0);
    float dx = 0;
    float dy = 0;
    for (const unsigned char code : text) {
        int glyph = 0;
        switch (classify(code, glyph)) {
            // The pen is kept in dx and dy and passed to each glyph, not applied to the matrix as
            // in drawText.
            case TextStep::newline:
                dy += lineSpacing;
                dx = 0;
                break;
            case TextStep::blank:
                // A blank advances by the bitmap width of p, since code 32 has no glyph.
                dx += static_cast<float>(blankWidth());
                break;
            case TextStep::glyph:
                drawGlyphContours(glyph, dx, dy);
                dx += static_cast<float>(glyphMetrics[glyph].advance);
                break;
            // Bytes with no glyph, such as tabs or codes above 127 in a 95-glyph table, are
            // dropped without advancing.
            case TextStep::skip:
                break;
        }
    }
    glPopMatrix();
}
