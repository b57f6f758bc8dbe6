/*
 * Draws the four small cards through the framework's immediate drawing calls, each layer painted
 * over the last: drawRays fills the card with the ground colour and sun rays, then comes an
 * emblem, a portrait on leader cards only, the name band across the bottom, and the frame. A
 * Palette holds the four colours of one side. Fill, colour and stroke width are shared drawing
 * state that each helper sets before it draws, so the order of calls in drawCard decides what is
 * visible.
 */
#include "leader_cards.h"

#include <cmath>
#include <initializer_list>

#include "ofDrawState.h"
#include "ofPrimitives.h"
#include "ofShapes.h"
#include "ofTypes.h"
#include "picture_canvas.h"
#include "picture_text.h"

namespace {

constexpr float kPi = 3.14159265f;
// The name band runs from y 66 to the card's bottom at 83, and the name is centred 12.5 below its
// top.
constexpr float kBandTop = 66;

// One side's poster colours.
struct Palette {
    PictureColour ground;
    PictureColour rays;
    PictureColour ink;
    PictureColour paper;
};

constexpr Palette kSoviet{{178, 30, 26}, {214, 64, 44}, {40, 18, 14}, {246, 226, 170}};
constexpr Palette kAxis{{104, 106, 98}, {140, 142, 132}, {22, 22, 22}, {236, 234, 226}};

void fillPolygon(std::initializer_list<ofPoint> points) {
    ofEnableFill();
    ofStartShape();
    for (const ofPoint& p : points) {
        ofAddVertex(p.x, p.y);
    }
    ofFinishShape(true);
}

void drawRays(const Palette& palette, float x, float y) {
    setPictureColour(palette.ground);
    ofEnableFill();
    ofRenderRect(0, 0, kCardWidth, kCardHeight);
    setPictureColour(palette.rays);
    // Only even k are drawn, so twelve wedges of pi/12 alternate with wedges left in the ground
    // colour. A length of 160 reaches past every card corner from the centres drawCard uses.
    for (int k = 0; k < 24; k += 2) {
        const float a = kPi * k / 12;
        const float b = kPi * (k + 1) / 12;
        ofRenderTriangle(x, y, x + 160 * std::cos(a), y + 160 * std::sin(a), x + 160 * std::cos(b),
                         y + 160 * std::sin(b));
    }
}

void drawStar(float x, float y, float radius, const PictureColour& colour) {
    setPictureColour(colour);
    ofEnableFill();
    ofStartShape();
    // Ten vertices, 36 degrees apart, alternate between the full radius and 0.4 of it. They start
    // at -pi/2, which is straight up because y grows downward, so the star points up.
    for (int k = 0; k < 10; ++k) {
        const float a = -kPi / 2 + kPi * k / 5;
        const float r = (k % 2 == 0) ? radius : radius * 0.4f;
        ofAddVertex(x + r * std::cos(a), y + r * std::sin(a));
    }
    ofFinishShape(true);
}

// The straight-armed cross of the German armed forces: black edged with white.
void drawCross(float x, float y, float size) {
    // Each arm's black bar is inset by 2 inside a white bar of the same centre, leaving a white
    // edge of 2. With size 20, arm is 3.6, so the black bar is 7.2 wide inside a white bar 11.2
    // wide.
    const float arm = size * 0.18f;
    ofEnableFill();
    ofSetDrawColor(250, 250, 250);
    ofRenderRect(x - size / 2, y - arm - 2, size, 2 * arm + 4);
    ofRenderRect(x - arm - 2, y - size / 2, 2 * arm + 4, size);
    ofSetDrawColor(15, 15, 15);
    ofRenderRect(x - size / 2 + 2, y - arm, size - 4, 2 * arm);
    ofRenderRect(x - arm, y - size / 2 + 2, 2 * arm, size - 4);
}

// The half of an ellipse right of its centre line.
void fillRightHalfEllipse(float x, float y, float width, float height) {
    ofEnableFill();
    ofStartShape();
    // 17 vertices run from the top of the ellipse to its bottom along the right side, and closing
    // the shape draws the edge back up the centre line.
    for (int k = 0; k <= 16; ++k) {
        const float a = -kPi / 2 + kPi * k / 16;
        ofAddVertex(x + width / 2 * std::cos(a), y + height / 2 * std::sin(a));
    }
    ofFinishShape(true);
}

// Head and shoulders in a peaked cap, lit from the left as on a poster.
void drawLeader(const Palette& palette, bool moustache) {
    // Layers go in order: shoulders in ink, the collar opening and face in paper, then the face's
    // right half in ink passed 90, for the shading. The cap and features are drawn last, over the
    // face.
    setPictureColour(palette.ink);
    fillPolygon({{30, 68}, {104, 68}, {100, 52}, {86, 44}, {48, 44}, {34, 52}});
    setPictureColour(palette.paper);
    fillPolygon({{60, 44}, {74, 44}, {67, 56}});  // collar opening
    ofRenderEllipse(67, 31, 22, 27);
    setPictureColour(palette.ink, 90);
    fillRightHalfEllipse(69, 31, 18, 27);
    setPictureColour(palette.ink);
    ofRenderEllipse(68, 17, 30, 10);                        // crown of the cap
    fillPolygon({{52, 21}, {82, 21}, {78, 25}, {56, 25}});  // band
    fillPolygon({{52, 24}, {66, 24}, {60, 28}, {49, 27}});  // peak
    // This width also holds for the eyes and the mouth drawn after it.
    setPictureStrokeWidth(1.2f);
    ofRenderLine(59, 30, 65, 29.5f);  // brows
    ofRenderLine(69, 29.5f, 75, 30);
    ofRenderCircle(62, 32.5f, 1.1f);
    ofRenderCircle(72, 32.5f, 1.1f);
    if (moustache) {
        ofRenderEllipse(66.5f, 39.5f, 11, 3.5f);
    } else {
        ofRenderLine(63, 40, 70, 40);
    }
}

void drawNameBand(const Palette& palette, const char* name, ofTrueTypeFont& font) {
    // The band is drawn after the portrait and covers the shoulders' lowest rows, from 66 down to
    // 68.
    setPictureColour(palette.ink, 235);
    ofEnableFill();
    ofRenderRect(0, kBandTop, kCardWidth, kCardHeight - kBandTop);
    setPictureColour(palette.paper);
    drawCentredText(font, name, kCardWidth / 2.0f, kBandTop + 12.5f);
}

void drawFrame(const Palette& palette) {
    setPictureColour(palette.ink);
    ofDisableFill();
    setPictureStrokeWidth(2);
    // Inset by 1 with a stroke of 2, so the stroke stays on the card; fill is switched back on
    // afterwards for whatever is drawn next.
    ofRenderRect(1, 1, kCardWidth - 2, kCardHeight - 2);
    ofEnableFill();
}

}  // namespace

// Leader cards centre the rays at (67, 31), the centre of the face, and put a small emblem at the
// top left. Command cards centre the rays and a larger emblem at (55, 33) and have no portrait.
void drawCard(Card card, ofTrueTypeFont& nameFont) {
    switch (card) {
        case Card::Morvek:
            drawRays(kSoviet, 67, 31);
            drawStar(16, 16, 11, {250, 210, 60});
            drawLeader(kSoviet, true);
            drawNameBand(kSoviet, "MORVEK", nameFont);
            drawFrame(kSoviet);
            break;
        case Card::Kardek:
            drawRays(kAxis, 67, 31);
            drawCross(16, 16, 20);
            drawLeader(kAxis, false);
            drawNameBand(kAxis, "KARDEK", nameFont);
            drawFrame(kAxis);
            break;
        case Card::Stavka:
            drawRays(kSoviet, kCardWidth / 2.0f, 33);
            drawStar(kCardWidth / 2.0f, 33, 24, {250, 210, 60});
            drawNameBand(kSoviet, "STAVKA", nameFont);
            drawFrame(kSoviet);
            break;
        case Card::Okh:
            drawRays(kAxis, kCardWidth / 2.0f, 33);
            drawCross(kCardWidth / 2.0f, 33, 40);
            drawNameBand(kAxis, "OKH", nameFont);
            drawFrame(kAxis);
            break;
    }
}
