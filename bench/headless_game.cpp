#include "headless_game.h"

#include <GL/glew.h>
#include <GL/freeglut.h>

#include "campaignState.h"
#include "ofAppRunner.h"
#include "ofGlutCallbacks.h"

namespace {

constexpr int keyEnter = 13;

void displayNothing() {}

}  // namespace

void openGameWindow(ofAppGlutWindow& window) {
    ofOpenWindow(&window, 800, 600, 0);
    glutDisplayFunc(displayNothing);
    glutReshapeFunc(onReshape);
}

void startGameInWindow(testApp& app) {
    ofSetWindowApp(&app);
    app.setup();
    app.update();
    waitForGameWindow();
}

void waitForGameWindow() {
    // The X server answers the resize request in its own time.
    for (int waited = 0; waited < 2000 && ofWindowWidth() != 1280; ++waited) {
        glutMainLoopEvent();
        ofSleepMs(1);
    }
    // GL takes the new size of the window's buffers from a swap.
    glutSwapBuffers();
}

void endSeason(testApp& app) {
    app.keyPressed(keyEnter);
}

void settleFronts(testApp& app) {
    while (frontsMoving) {
        app.update();
    }
}

void playSeason(testApp& app) {
    endSeason(app);
    settleFronts(app);
}

void drawFrame() {
    onDisplay();
    glFinish();
}
