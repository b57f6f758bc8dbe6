// Makes the game's pictures under data/images/ through the framework's own drawing. Run it from
// the repository root with a display (scripts/make-pictures.sh runs it under Xvfb).
#include <string>

#include "leader_cards.h"
#include "map_geometry.h"
#include "map_picture.h"
#include "ofLog.h"
#include "ofTrueTypeFont.h"
#include "picture_canvas.h"
#include "season_calendar.h"
#include "season_picture.h"

namespace {

// Relative paths, so the tool has to run from the repository root.
constexpr const char* kGeography = "tools/pictures/geography.txt";
constexpr const char* kFont = "arial.ttf";
// Drawn larger and shrunk, for smooth edges.
constexpr int kSeasonScale = 2;
// Cards are drawn at four times their size, seasons at twice, and the map at its own size.
constexpr int kCardScale = 4;

// A map that cannot be built stops the whole run. The fonts are locals captured by reference, so
// they must outlive whatever drawing the lambda does.
bool makeMap() {
    MapGeometry geometry;
    if (!buildMapGeometry(kGeography, geometry)) {
        return false;
    }
    ofTrueTypeFont places;
    ofTrueTypeFont waters;
    places.loadFont(kFont, 9);
    waters.loadFont(kFont, 8);
    makePicture("images/dravik9.png", kMapWidth, kMapHeight, 1, [&] {
        drawMap(geometry, MapFonts{places, waters});
    });
    return true;
}

void makeSeasonPictures() {
    ofTrueTypeFont title;
    ofTrueTypeFont caption;
    title.loadFont(kFont, 20);
    caption.loadFont(kFont, 10);
    // Turns count from 1, so the files are "1.jpg" up to kSeasonPictureCount.
    for (int turn = 1; turn <= kSeasonPictureCount; ++turn) {
        makePicture("images/" + std::to_string(turn) + ".jpg", kSeasonPictureWidth,
                    kSeasonPictureHeight, kSeasonScale, [&] {
                        drawSeasonPicture(turn, SeasonFonts{title, caption});
                    });
    }
}

void makeCards() {
    ofTrueTypeFont name;
    name.loadFont(kFont, 10);
    // Each card is tied to one fixed image number.
    const struct {
        const char* file;
        Card card;
    } cards[] = {
        {"images/26.jpg", Card::Stavka},
        {"images/27.jpg", Card::Morvek},
        {"images/32.jpg", Card::Kardek},
        {"images/33.jpg", Card::Okh},
    };
    for (const auto& c : cards) {
        makePicture(c.file, kCardWidth, kCardHeight, kCardScale, [&] { drawCard(c.card, name); });
    }
}

}  // namespace

int main() {
    ofSetLogThreshold(OF_NOTICE);
    // The canvas has to open before any font loads or picture is made. Only the canvas and the map
    // can fail; the season pictures and cards are made without checks.
    if (!openPictureCanvas(1024, 768) || !makeMap()) {
        return 1;
    }
    makeSeasonPictures();
    makeCards();
    return 0;
}
