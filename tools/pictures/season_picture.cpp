/*
 * Draws one turn's sepia picture from that turn's scene, painting layers back to front: sky,
 * hills, ground, motifs, weather, title and caption band, then the aged border. A Stage holds the
 * scene, a horizon chosen at random and whether the sky is night, and every layer reads it. The
 * random generator is reseeded from the turn before anything is drawn. Every layer then draws from
 * that one generator, so reordering the calls or adding a random draw shifts every later random
 * value in the picture.
 */
#include "season_picture.h"

#include <algorithm>
#include <cmath>

#include "ofDrawState.h"
#include "ofPrimitives.h"
#include "ofRandom.h"
#include "ofShapes.h"
#include "picture_canvas.h"
#include "picture_text.h"
#include "season_calendar.h"
#include "season_scenes.h"
#include "sepia.h"

namespace {

constexpr float kWidth = kSeasonPictureWidth;
constexpr float kHeight = kSeasonPictureHeight;
// The caption band covers the picture from y 224 down to its bottom at 250.
constexpr float kCaptionTop = 224;
// The ground reaches 4 pixels below the caption band's top, so the band is drawn over the ground's
// lower edge.
constexpr float kGroundBottom = kCaptionTop + 4;
// Each gradient is painted as this many flat bands.
constexpr int kBands = 24;

// Tones from the top of a band of the picture to its bottom.
struct ToneRange {
    float top;
    float bottom;
};

// Gives the tones of the sky from the top of the picture down to the horizon; Night falls to the
// default case, and drawMoon relies on its top tone.
ToneRange skyTones(Sky sky) {
    switch (sky) {
        case Sky::Dawn:
            return {0.5f, 0.98f};
        case Sky::Day:
            return {0.78f, 0.96f};
        case Sky::Overcast:
            return {0.45f, 0.7f};
        default:
            return {0.06f, 0.24f};
    }
}

// Here the top tone is the horizon end, so Field, Mud and Snow grow darker toward the viewer;
// Steppe takes the default case.
ToneRange groundTones(Ground ground) {
    switch (ground) {
        case Ground::Field:
            return {0.7f, 0.52f};
        case Ground::Mud:
            return {0.42f, 0.28f};
        case Ground::Snow:
            return {0.95f, 0.84f};
        default:
            return {0.82f, 0.62f};
    }
}

// Everything drawn for one scene shares its horizon and lighting.
struct Stage {
    const SeasonScene& scene;
    float horizon;
    bool night;
};

void gradient(float top, float bottom, float fromTone, float toTone) {
    ofEnableFill();
    const float step = (bottom - top) / kBands;
    for (int k = 0; k < kBands; ++k) {
        setSepia(fromTone + (toTone - fromTone) * k / (kBands - 1));
        ofRenderRect(0, top + k * step, kWidth, step + 1);
    }
}

// Twelve thin rays, one every π/6 and each 0.12 radians wide, reach 2.6 radii out at alpha 120.
// The full-tone disc is drawn afterward and covers where the rays meet.
void drawSun(float x, float y, float radius, float tone) {
    setSepia(tone, 120);
    for (int k = 0; k < 12; ++k) {
        const float a = 3.14159265f * k / 6;
        const float b = a + 0.12f;
        ofRenderTriangle(x, y, x + std::cos(a) * radius * 2.6f, y + std::sin(a) * radius * 2.6f,
                         x + std::cos(b) * radius * 2.6f, y + std::sin(b) * radius * 2.6f);
    }
    setSepia(1.0f);
    ofRenderCircle(x, y, radius);
}

// A crescent: a pale disc with the night sky's tone over most of it.
void drawMoon(float x, float y) {
    setSepia(0.95f);
    ofRenderCircle(x, y, 12);
    setSepia(skyTones(Sky::Night).top);
    ofRenderCircle(x + 6, y - 3, 11);
}

// A Dawn sun sits 4 pixels above the horizon, so the hills drawn next cover part of it. Clouds
// stay at least 40 pixels above the horizon, and the 40 stars stay at least 20 pixels above it.
void drawSky(const Stage& stage) {
    const ToneRange tones = skyTones(stage.scene.sky);
    gradient(0, stage.horizon, tones.top, tones.bottom);
    switch (stage.scene.sky) {
        case Sky::Dawn:
            drawSun(ofRandomBetween(60, 270), stage.horizon - 4, 16, 0.95f);
            break;
        case Sky::Day:
            drawSun(ofRandomBetween(200, 300), ofRandomBetween(30, 60), 11, 0.92f);
            break;
        case Sky::Overcast:
            for (int k = 0; k < 14; ++k) {
                setSepia(ofRandomBetween(0.35f, 0.6f), 170);
                ofRenderEllipse(ofRandomBetween(0, kWidth), ofRandomBetween(5, stage.horizon - 40),
                                ofRandomBetween(60, 130), ofRandomBetween(18, 34));
            }
            break;
        case Sky::Night:
            setSepia(0.9f);
            for (int k = 0; k < 40; ++k) {
                ofRenderCircle(ofRandomBetween(0, kWidth), ofRandomBetween(0, stage.horizon - 20),
                               ofRandomBetween(0.4f, 1.1f));
            }
            drawMoon(ofRandomBetween(220, 300), ofRandomBetween(30, 50));
            break;
    }
}

// The hills are 0.14 darker than the sky just above them. Rise is 7 + 6 sin + 3 sin, so it lies
// between -2 and 16 pixels, and it is sampled every 6 pixels from x 0 to 330. The shape closes 2
// pixels below the horizon, where the ground gradient paints over it.
void drawHills(const Stage& stage) {
    const float tone = skyTones(stage.scene.sky).bottom - 0.14f;
    setSepia(tone);
    ofEnableFill();
    ofStartShape();
    ofAddVertex(0, stage.horizon + 2);
    const float phase = ofRandomBetween(0, 6.28f);
    for (float x = 0; x <= kWidth; x += 6) {
        const float rise = 7 + 6 * std::sin(x / 37 + phase) + 3 * std::sin(x / 13 + 2 * phase);
        ofAddVertex(x, stage.horizon - rise);
    }
    ofAddVertex(kWidth, stage.horizon + 2);
    ofFinishShape(true);
}

// t runs from 0 at the horizon to 1 at kGroundBottom, so x runs from 70 to 260 plus a 25-pixel
// wave. At t = 0, x is 70; at t = 1, it is about 260 - 24 = 236.
float riverX(const Stage& stage, float y) {
    const float t = (y - stage.horizon) / (kGroundBottom - stage.horizon);
    return 70 + 190 * t + 25 * std::sin(t * 5);
}

// At night both ground tones drop by 0.45.
void drawGround(const Stage& stage) {
    const ToneRange tones = groundTones(stage.scene.ground);
    const float dim = stage.night ? 0.45f : 0;
    gradient(stage.horizon, kGroundBottom, tones.top - dim, tones.bottom - dim);
    // Furrows, ruts or drifts running off toward the horizon.
    setSepia(tones.bottom - dim - 0.12f, 90);
    setPictureStrokeWidth(1);
    // Bottom ends lie every 38 pixels from -400 to 686. Top ends keep only 8% of their offset from
    // the centre, so the lines meet near the middle of the horizon. For example, x = -400 gives a
    // top end at 165 - 565 * 0.08 ≈ 119.8.
    for (float x = -400; x < 700; x += 38) {
        ofRenderLine(kWidth / 2 + (x - kWidth / 2) * 0.08f, stage.horizon, x, kGroundBottom);
    }
    if (stage.scene.river) {
        setSepia(stage.night ? 0.3f : 0.88f);
        ofEnableFill();
        ofStartShape();
        // The left bank is traced downward and the right bank upward, so they make one outline.
        // Its half-width is 3 pixels at the horizon and grows by 0.25 per pixel toward the viewer.
        for (float y = stage.horizon; y <= kGroundBottom; y += 4) {
            ofAddVertex(riverX(stage, y) - 3 - 0.25f * (y - stage.horizon), y);
        }
        for (float y = kGroundBottom; y >= stage.horizon; y -= 4) {
            ofAddVertex(riverX(stage, y) + 3 + 0.25f * (y - stage.horizon), y);
        }
        ofFinishShape(true);
    }
}

// Planes and birds are the only motifs placed in the sky and sorted after the ground motifs.
bool flies(Motif motif) {
    return motif == Motif::Plane || motif == Motif::Bird;
}

// A motif's size scales from 0.4 times this value at depth 0 to 1.4 times at depth 1.
float baseSize(Motif motif) {
    switch (motif) {
        case Motif::Tank:
        case Motif::Truck:
            return 28;
        case Motif::Soldier:
        case Motif::Civilian:
            return 40;
        case Motif::Conifer:
        case Motif::BareTree:
            return 72;
        case Motif::LeafyTree:
            return 62;
        case Motif::Ruin:
            return 78;
        case Motif::Factory:
        case Motif::Flag:
        case Motif::Explosion:
            return 48;
        case Motif::Train:
            return 26;
        case Motif::Wire:
            return 16;
        case Motif::Bird:
            return 9;
        default:
            return 34;
    }
}

struct Placed {
    Motif motif;
    float depth;
    MotifPlacement at;
};

Placed place(const Stage& stage, Motif motif, float depth, bool facingLeft) {
    // The margin is capped at 50, so even large motifs can stand anywhere in the middle of the
    // picture.
    const float size = baseSize(motif) * (0.4f + 1.0f * depth);
    const float margin = std::min(size, 50.0f);
    MotifPlacement at{ofRandomBetween(margin, kWidth - margin), 0, size,
                      stage.night ? 0.02f : 0.06f + 0.4f * (1 - depth), facingLeft};
    if (flies(motif)) {
        at.groundY = ofRandomBetween(58, stage.horizon - 30);  // below the title
    } else {
        // Ground motifs stand between horizon + 3 at depth 0 and kGroundBottom - 8 at depth 1. For
        // example, with the horizon at 130 and depth 0.5, y = 133 + 0.5 * 90 = 178.
        at.groundY = stage.horizon + 3 + depth * (kGroundBottom - 8 - stage.horizon);
        if (motif == Motif::Boat) {
            // A boat's x is taken from the river at the boat's own y, so it sits on the water.
            at.x = riverX(stage, at.groundY);
        }
    }
    return {motif, depth, at};
}

void drawMotifs(const Stage& stage) {
    // One coin toss sets the facing of every motif in the picture.
    const bool facingLeft = ofRandomUnit() < 0.5f;
    std::vector<Placed> placed;
    for (const MotifGroup& group : stage.scene.groups) {
        for (int k = 0; k < group.count; ++k) {
            placed.push_back(place(stage, group.motif,
                                   ofRandomBetween(group.farthest, group.nearest), facingLeft));
        }
    }
    // Ground motifs come first, then flying ones, and each set runs from far to near, so nearer
    // motifs cover farther ones. The stable sort keeps table order among equal depths.
    std::stable_sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) {
        return flies(a.motif) == flies(b.motif) ? a.depth < b.depth : flies(b.motif);
    });
    for (const Placed& p : placed) {
        drawMotif(p.motif, p.at);
    }
}

// This is drawn after the motifs, so the rain, snow or dust lies over them.
void drawWeather(const Stage& stage) {
    ofEnableFill();
    switch (stage.scene.weather) {
        case Weather::Rain:
            setSepia(0.2f, 90);
            setPictureStrokeWidth(0.8f);
            for (int k = 0; k < 160; ++k) {
                // Rain starts up to 20 pixels left of the picture, because each streak slants 4
                // pixels right for every 13 down.
                const float x = ofRandomBetween(-20, kWidth);
                const float y = ofRandomBetween(0, kGroundBottom);
                ofRenderLine(x, y, x + 4, y + 13);
            }
            break;
        case Weather::Snow:
            setSepia(1.0f, 210);
            for (int k = 0; k < 230; ++k) {
                ofRenderCircle(ofRandomBetween(0, kWidth), ofRandomBetween(0, kGroundBottom),
                               ofRandomBetween(0.6f, 1.8f));
            }
            break;
        case Weather::Dust:
            for (int k = 0; k < 18; ++k) {
                setSepia(0.85f, 55);
                ofRenderEllipse(ofRandomBetween(0, kWidth),
                                ofRandomBetween(stage.horizon - 20, kGroundBottom),
                                ofRandomBetween(80, 160), ofRandomBetween(20, 45));
            }
            break;
        case Weather::Clear:
            break;
    }
}

// The darkened edges and the print's border of an old photograph.
void drawAgeing() {
    ofDisableFill();
    for (int k = 0; k < 10; ++k) {
        setSepia(0.05f, 70 - 6 * k);
        setPictureStrokeWidth(2);
        ofRenderRect(1 + 2 * k, 1 + 2 * k, kWidth - 2 - 4 * k, kHeight - 2 - 4 * k);
    }
    // Fill is left on, as the other layers expect.
    ofEnableFill();
}

void drawTexts(const Stage& stage, int turn, SeasonFonts fonts) {
    const TurnSeason season = seasonOfTurn(turn);
    // The title is pale over a night sky and dark otherwise, and it sits over the sky at (16, 38).
    setSepia(stage.night ? 0.95f : 0.08f);
    fonts.title.drawText(season.season + " " + std::to_string(season.year), 16, 38);

    // A nearly opaque dark band from kCaptionTop to the bottom holds the pale caption, centred 17
    // pixels below the band's top.
    setSepia(0.1f, 225);
    ofEnableFill();
    ofRenderRect(0, kCaptionTop, kWidth, kHeight - kCaptionTop);
    setSepia(0.96f);
    drawCentredText(fonts.caption, turnCaption(turn), kWidth / 2, kCaptionTop + 17);
}

}  // namespace

void drawSeasonPicture(int turn, SeasonFonts fonts) {
    // Reseeding first ties every random draw in the picture to the turn.
    ofReseedRandom(1000 + turn);
    const SeasonScene& scene = sceneOfTurn(turn);
    // The horizon is drawn at random between y 120 and 142.
    const Stage stage{scene, ofRandomBetween(120, 142), scene.sky == Sky::Night};
    drawSky(stage);
    drawHills(stage);
    drawGround(stage);
    drawMotifs(stage);
    drawWeather(stage);
    drawTexts(stage, turn, fonts);
    drawAgeing();
}
