/*
 * Captures the whole window into a temporary colour image and saves it to a file, either under a
 * given name or under a running number.
 */
#include "ofScreenshot.h"

#include "ofAppRunner.h"
#include "ofImage.h"
#include "ofTextConversions.h"

namespace {

// Starts at 0 and grows after each numbered save, so the first file is named from 0.
int ofScreenshotCounter = 0;

}  // namespace

void ofSaveScreenshot(std::string fileName) {
    ofImage screen;
    screen.allocate(ofWindowWidth(), ofWindowHeight(), OF_TYPE_COLOUR);
    screen.captureScreen(0, 0, ofWindowWidth(), ofWindowHeight());
    screen.saveToFile(fileName);
}

void ofSaveNextScreenshot() {
    ofSaveScreenshot(ofFormatNumber(ofScreenshotCounter) + ".png");
    ++ofScreenshotCounter;
}
