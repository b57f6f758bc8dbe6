/*
 * Drives the framework's single window as a drawing canvas. openPictureCanvas must succeed first;
 * after that, each makePicture draws at an enlarged scale, grabs the top left of the window and
 * shrinks it back. pictureScale is state shared between makePicture, which sets it, and
 * setPictureStrokeWidth, which reads it, so stroke widths set inside draw come out alike in every
 * picture.
 */
#include "picture_canvas.h"

#include <GL/glew.h>

#include "ofAppGlutWindow.h"
#include "ofAppRunner.h"
#include "ofBackground.h"
#include "ofDrawState.h"
#include "ofGraphicsDefaults.h"
#include "ofImage.h"
#include "ofLog.h"
#include "ofPrimitives.h"
#include "ofTransform.h"

namespace {

// Constant-initialised: the scale of the picture being drawn.
float pictureScale = 1;

}  // namespace

bool openPictureCanvas(int width, int height) {
    static ofAppGlutWindow window;
    ofOpenWindow(&window, width, height, 0);
    // A window smaller than requested would cut off the captured pictures, so it counts as
    // failure.
    if (ofWindowWidth() < width || ofWindowHeight() < height) {
        ofWriteLog(OF_ERROR, "pictures: got a %dx%d window, not %dx%d", ofWindowWidth(),
                   ofWindowHeight(), width, height);
        return false;
    }
    ofSetCirclePointCount(96);
    ofEnableBlending();
    ofEnableLineSmoothing();
    ofSetClearColor(255, 255, 255);
    return true;
}

void makePicture(const std::string& fileName, int width, int height, int scale,
                 const std::function<void()>& draw) {
    pictureScale = static_cast<float>(scale);
    glViewport(0, 0, ofWindowWidth(), ofWindowHeight());
    ofSetPixelProjection();
    ofClearToClearColor();
    ofSaveTransform();
    ofApplyScale(pictureScale, pictureScale, 1);
    setPictureStrokeWidth(1);
    ofEnableFill();
    ofSetDrawColor(255, 255, 255);
    draw();
    ofRestoreTransform();
    glFinish();

    ofImage picture;
    // The capture covers scale times the picture's size, which is why the canvas must be opened at
    // least that large.
    picture.captureScreen(0, 0, width * scale, height * scale);
    if (scale != 1) {
        picture.resize(width, height);
    }
    picture.saveToFile(fileName);
    ofWriteLog(OF_NOTICE, "pictures: made %s", fileName.c_str());
}

void setPictureStrokeWidth(float width) {
    ofSetStrokeWidth(width * pictureScale);
}

void setPictureColour(const PictureColour& colour, int alpha) {
    ofSetDrawColor(colour.r, colour.g, colour.b, alpha);
}
