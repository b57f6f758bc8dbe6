// Makes the game's pictures under data/images/ through the framework's own drawing. Run it from
// the repository root with a display (scripts/make-pictures.sh runs it under Xvfb).
#include "map_geometry.h"
#include "map_picture.h"
#include "ofLog.h"
#include "ofTrueTypeFont.h"
#include "picture_canvas.h"

namespace {

constexpr const char* kGeography = "tools/pictures/geography.txt";
constexpr const char* kFont = "arial.ttf";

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

}  // namespace

int main() {
    ofSetLogThreshold(OF_NOTICE);
    if (!openPictureCanvas(1024, 768) || !makeMap()) {
        return 1;
    }
    return 0;
}
