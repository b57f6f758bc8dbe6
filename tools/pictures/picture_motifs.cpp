/*
 * Draws the sepia silhouettes for the season pictures. Every motif is a function over a Frame,
 * which maps its own units, u forward and v up from the ground, to screen pixels; it mirrors u
 * when the motif faces left and scales by its size. drawMotif builds the Frame and dispatches on
 * the motif. Some motifs nest smaller ones through Frame::inner, and several add drawSmoke columns
 * at points the Frame has already converted to pixels. Each part's shade is an offset added to the
 * placement's tone, so larger offsets draw paler parts.
 */
#include "picture_motifs.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "ofDrawState.h"
#include "ofPrimitives.h"
#include "ofShapes.h"
#include "ofTypes.h"
#include "picture_canvas.h"
#include "sepia.h"

namespace {

constexpr float kPi = 3.14159265f;

// A motif's own frame: u to the front, v up from the ground, one unit = size pixels.
class Frame {
  public:
    explicit Frame(const MotifPlacement& at) : at(at) {}

    // Mirroring happens here, so every shape drawn through the frame flips about x as a whole, and
    // a motif facing left runs the same drawing code.
    float x(float u) const { return at.x + (at.facingLeft ? -u : u) * at.size; }
    // Screen y grows downward, so height above ground is subtracted from groundY; for size 40, v
    // 0.5 lies 20 pixels above the ground.
    float y(float v) const { return at.groundY - v * at.size; }
    float length(float d) const { return d * at.size; }

    // A smaller motif standing at (u, v) of this one, facing the same way.
    Frame inner(float u, float v, float scale) const {
        // The child's size is this frame's length of scale, so a figure at scale 0.95 inside a
        // cart of size 40 is 38 pixels high; tone and facing are inherited.
        return Frame({x(u), y(v), length(scale), at.tone, at.facingLeft});
    }

    void tone(float offset, int alpha = 255) const { setSepia(at.tone + offset, alpha); }

    void rect(float u0, float v0, float u1, float v1) const {
        polygon({{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}});
    }
    void polygon(std::initializer_list<ofPoint> points) const {
        ofEnableFill();
        ofStartShape();
        for (const ofPoint& p : points) {
            ofAddVertex(x(p.x), y(p.y));
        }
        ofFinishShape(true);
    }
    void circle(float u, float v, float r) const {
        ofEnableFill();
        ofRenderCircle(x(u), y(v), length(r));
    }
    void ellipse(float u, float v, float w, float h) const {
        ofEnableFill();
        ofRenderEllipse(x(u), y(v), length(w), length(h));
    }
    void line(float u0, float v0, float u1, float v1, float width) const {
        // Widths scale with the motif but never fall below half a pixel, so small motifs keep
        // visible lines; the canvas then applies its own drawing scale.
        setPictureStrokeWidth(std::max(length(width), 0.5f));
        ofRenderLine(x(u0), y(v0), x(u1), y(v1));
    }

  private:
    MotifPlacement at;
};

void tank(const Frame& f) {
    f.tone(0);
    f.polygon(
        {{-1.1f, 0}, {1.1f, 0}, {1.25f, 0.22f}, {1.1f, 0.4f}, {-1.1f, 0.4f}, {-1.25f, 0.22f}});
    f.polygon({{-1.15f, 0.38f}, {1.2f, 0.38f}, {1.0f, 0.64f}, {-1.05f, 0.64f}});
    f.polygon({{-0.55f, 0.62f}, {0.45f, 0.62f}, {0.33f, 0.93f}, {-0.45f, 0.93f}});
    f.rect(0.4f, 0.74f, 1.65f, 0.81f);
    f.tone(0.18f);
    // Road wheels every 0.35 units from -0.88 give six wheels, the last near 0.87.
    for (float u = -0.88f; u <= 0.9f; u += 0.35f) {
        f.circle(u, 0.2f, 0.13f);
    }
}

void figure(const Frame& f, bool armed) {
    f.tone(0);
    f.line(0, 0.46f, -0.11f, 0, 0.08f);
    f.line(0, 0.46f, 0.12f, 0, 0.08f);
    f.polygon({{-0.17f, 0.3f}, {0.17f, 0.3f}, {0.12f, 0.79f}, {-0.12f, 0.79f}});
    f.circle(0, 0.87f, 0.08f);
    if (armed) {
        f.ellipse(0, 0.9f, 0.24f, 0.12f);
        f.line(-0.08f, 0.42f, 0.22f, 1.08f, 0.035f);
    } else {
        f.polygon({{0.14f, 0.55f}, {0.42f, 0.55f}, {0.4f, 0.85f}, {0.16f, 0.83f}});  // a bundle
    }
}

void conifer(const Frame& f) {
    f.tone(0);
    f.rect(-0.04f, 0, 0.04f, 0.15f);
    f.polygon({{-0.3f, 0.12f}, {0.3f, 0.12f}, {0, 0.55f}});
    f.polygon({{-0.24f, 0.38f}, {0.24f, 0.38f}, {0, 0.8f}});
    f.polygon({{-0.17f, 0.62f}, {0.17f, 0.62f}, {0, 1.0f}});
}

void leafyTree(const Frame& f) {
    f.tone(0);
    f.rect(-0.05f, 0, 0.05f, 0.5f);
    f.circle(0, 0.65f, 0.24f);
    f.circle(-0.18f, 0.55f, 0.18f);
    f.circle(0.19f, 0.57f, 0.19f);
    f.circle(0.02f, 0.85f, 0.17f);
}

void branch(const Frame& f, float u, float v, float angle, float length, int depth) {
    const float u1 = u + std::cos(angle) * length;
    const float v1 = v + std::sin(angle) * length;
    // Each level is drawn thicker than the one below it: depth 4 gives 0.06 units at the trunk and
    // depth 0 gives 0.012 at the tips. Every call splits into two shorter limbs until depth
    // reaches 0, so bareTree's depth 4 draws 31 segments.
    f.line(u, v, u1, v1, 0.012f * (depth + 1));
    if (depth > 0) {
        branch(f, u1, v1, angle + 0.45f, length * 0.68f, depth - 1);
        branch(f, u1, v1, angle - 0.5f, length * 0.62f, depth - 1);
    }
}

void bareTree(const Frame& f) {
    f.tone(0);
    branch(f, 0, 0, kPi / 2, 0.4f, 4);
}

// A block of flats with its roof and one corner blown away, rubble at its foot.
void ruin(const Frame& f) {
    f.tone(0.05f);
    f.polygon({{-0.5f, 0},
               {0.5f, 0},
               {0.5f, 0.35f},
               {0.4f, 0.5f},
               {0.3f, 0.42f},
               {0.22f, 0.78f},
               {0.08f, 0.62f},
               {-0.04f, 0.95f},
               {-0.16f, 0.8f},
               {-0.28f, 1.0f},
               {-0.4f, 0.86f},
               {-0.5f, 0.92f}});
    f.tone(0.5f);
    for (float u = -0.4f; u < 0.4f; u += 0.2f) {
        for (float v = 0.14f; v < 0.75f; v += 0.2f) {
            // Windows appear only below a line that falls from v 0.75 at u -0.4 by 0.6 per unit,
            // so the blown-away upper corner shows none; at u 0.2 the cut-off is 0.39, which keeps
            // only the rows at 0.14 and 0.34.
            if (v < 0.75f - 0.6f * (u + 0.4f)) {
                f.rect(u, v, u + 0.09f, v + 0.11f);
            }
        }
    }
    f.tone(0.12f);
    f.ellipse(0.45f, 0.02f, 0.6f, 0.22f);
    f.ellipse(-0.3f, 0, 0.5f, 0.14f);
}

void burningHouse(const Frame& f) {
    f.tone(0.05f);
    f.rect(-0.4f, 0, 0.4f, 0.48f);
    f.polygon({{-0.5f, 0.46f}, {0.5f, 0.46f}, {0.1f, 0.8f}, {-0.1f, 0.7f}});
    f.tone(0.75f);
    f.polygon({{-0.25f, 0.5f}, {-0.1f, 0.95f}, {0.0f, 0.7f}, {0.12f, 1.05f}, {0.3f, 0.5f}});
    // The smoke starts at v 1.0, near the tips of the flames, half a unit wide.
    drawSmoke(f.x(0), f.y(1.0f), f.length(0.5f), 0.3f);
}

void factory(const Frame& f) {
    f.tone(0);
    f.polygon({{-1.0f, 0},
               {1.0f, 0},
               {1.0f, 0.5f},
               {0.75f, 0.68f},
               {0.75f, 0.5f},
               {0.5f, 0.68f},
               {0.5f, 0.5f},
               {0.25f, 0.68f},
               {0.25f, 0.5f},
               {-1.0f, 0.5f}});
    f.rect(-0.8f, 0.4f, -0.66f, 1.45f);
    f.rect(-0.45f, 0.4f, -0.33f, 1.25f);
    f.tone(0.8f);
    // A row of pale windows along the wall.
    for (float u = -0.85f; u < 0.9f; u += 0.25f) {
        f.rect(u, 0.15f, u + 0.12f, 0.3f);
    }
    // The smoke leaves from the top centre of each chimney: -0.73 and -0.39 are the midpoints of
    // the two chimney rectangles.
    drawSmoke(f.x(-0.73f), f.y(1.45f), f.length(0.45f), 0.35f);
    drawSmoke(f.x(-0.39f), f.y(1.25f), f.length(0.4f), 0.35f);
}

void plane(const Frame& f) {
    f.tone(0);
    f.ellipse(0, 0, 1.6f, 0.2f);
    f.ellipse(0.12f, 0, 0.3f, 1.7f);
    f.ellipse(-0.68f, 0, 0.14f, 0.6f);
}

void truck(const Frame& f) {
    f.tone(0);
    f.rect(-1.0f, 0.18f, 0.35f, 0.85f);
    f.polygon({{0.38f, 0.18f}, {0.95f, 0.18f}, {0.95f, 0.45f}, {0.78f, 0.7f}, {0.38f, 0.7f}});
    f.tone(0.2f);
    for (float u : {-0.7f, -0.35f, 0.68f}) {
        f.circle(u, 0.16f, 0.16f);
    }
}

void cart(const Frame& f) {
    f.tone(0);
    f.rect(-0.6f, 0.3f, 0.35f, 0.62f);
    f.line(0.35f, 0.4f, 0.85f, 0.3f, 0.04f);
    f.tone(0.15f);
    f.circle(-0.35f, 0.25f, 0.25f);
    f.circle(0.1f, 0.25f, 0.25f);
    figure(f.inner(1.0f, 0, 0.95f), false);
}

void grave(const Frame& f) {
    f.tone(0);
    f.rect(-0.05f, 0, 0.05f, 0.62f);
    f.rect(-0.2f, 0.4f, 0.2f, 0.5f);
}

void explosion(const Frame& f) {
    f.tone(0.8f, 230);
    ofEnableFill();
    ofStartShape();
    for (int k = 0; k < 18; ++k) {
        // Eighteen points 20° apart, alternating between radius 0.55 and 0.25, make a nine-pointed
        // star centred 0.45 above the ground.
        const float angle = kPi * k / 9;
        const float r = (k % 2 == 0) ? 0.55f : 0.25f;
        ofAddVertex(f.x(std::cos(angle) * r), f.y(0.45f + std::sin(angle) * r));
    }
    ofFinishShape(true);
    f.tone(0.98f);
    f.circle(0, 0.45f, 0.16f);
    drawSmoke(f.x(0), f.y(0.8f), f.length(0.45f), 0.25f);
}

void boat(const Frame& f) {
    f.tone(0);
    f.polygon({{-0.7f, 0.12f}, {0.75f, 0.12f}, {0.55f, -0.08f}, {-0.55f, -0.08f}});
    for (float u : {-0.4f, 0.0f, 0.4f}) {
        // Three armed figures at 0.6 scale stand at deck height 0.1 inside the hull.
        figure(f.inner(u, 0.1f, 0.6f), true);
    }
}

void train(const Frame& f) {
    f.tone(0);
    f.line(-3.2f, 0, 1.3f, 0, 0.03f);
    f.rect(0.0f, 0.12f, 1.0f, 0.55f);
    f.rect(-0.2f, 0.12f, 0.3f, 0.85f);
    f.rect(0.75f, 0.55f, 0.88f, 0.8f);
    // Carriages 0.9 long with 0.1 gaps start at -3.2, making three before the engine's cab.
    for (float u = -3.2f; u < -0.4f; u += 1.0f) {
        f.rect(u, 0.12f, u + 0.9f, 0.75f);
    }
    f.tone(0.2f);
    for (float u = -3.05f; u < 1.0f; u += 0.3f) {
        f.circle(u, 0.1f, 0.09f);
    }
    drawSmoke(f.x(0.8f), f.y(0.8f), f.length(0.35f), 0.35f);
}

void wire(const Frame& f) {
    f.tone(0);
    // Nine posts stand one unit apart from -4 to 4, each strung to the next; the last post's
    // strands run on to 5.
    for (float u = -4.0f; u <= 4.0f; u += 1.0f) {
        f.line(u, 0, u, 0.45f, 0.03f);
        f.line(u, 0.4f, u + 0.5f, 0.1f, 0.012f);
        f.line(u + 0.5f, 0.1f, u + 1.0f, 0.4f, 0.012f);
        f.line(u, 0.2f, u + 1.0f, 0.25f, 0.012f);
    }
}

void flag(const Frame& f) {
    f.tone(0);
    f.line(0, 0, 0, 1.2f, 0.035f);
    f.tone(0.97f);
    f.polygon({{0.02f, 1.18f},
               {0.45f, 1.1f},
               {0.7f, 1.16f},
               {0.68f, 0.82f},
               {0.45f, 0.78f},
               {0.02f, 0.86f}});
}

void bird(const Frame& f) {
    f.tone(0);
    f.line(-0.5f, 0.2f, 0, 0, 0.06f);
    f.line(0, 0, 0.5f, 0.25f, 0.06f);
}

}  // namespace

void drawSmoke(float x, float y, float size, float tone) {
    for (int k = 0; k < 7; ++k) {
        // Each of the seven puffs rises size·0.55 higher than the one before and drifts sideways
        // by the square of its rise, so the column bends more as it climbs. Each puff also grows,
        // is 0.06 paler, and has 16 less alpha, from 150 down to 54.
        const float rise = k * 0.55f;
        setSepia(tone + k * 0.06f, 150 - k * 16);
        ofEnableFill();
        ofRenderEllipse(x + rise * rise * size * 0.35f, y - rise * size, size * (0.7f + k * 0.3f),
                        size * (0.5f + k * 0.2f));
    }
}

void drawMotif(Motif motif, const MotifPlacement& at) {
    const Frame f(at);
    // Each case returns its void call directly; a Motif value outside the list draws nothing.
    switch (motif) {
        case Motif::Tank:
            return tank(f);
        case Motif::Soldier:
            return figure(f, true);
        case Motif::Civilian:
            return figure(f, false);
        case Motif::Conifer:
            return conifer(f);
        case Motif::LeafyTree:
            return leafyTree(f);
        case Motif::BareTree:
            return bareTree(f);
        case Motif::Ruin:
            return ruin(f);
        case Motif::BurningHouse:
            return burningHouse(f);
        case Motif::Factory:
            return factory(f);
        case Motif::Plane:
            return plane(f);
        case Motif::Truck:
            return truck(f);
        case Motif::Cart:
            return cart(f);
        case Motif::Grave:
            return grave(f);
        case Motif::Explosion:
            return explosion(f);
        case Motif::Boat:
            return boat(f);
        case Motif::Train:
            return train(f);
        case Motif::Wire:
            return wire(f);
        case Motif::Flag:
            return flag(f);
        case Motif::Bird:
            return bird(f);
    }
}
