/*
 * Opens an 800 by 600 window, which setup resizes, then runs the game.
 */
#include "ofAppGlutWindow.h"
#include "ofAppRunner.h"
#include "testApp.h"

int main() {
    ofAppGlutWindow window;
    ofOpenWindow(&window, 800, 600, 0);
    ofRunApplication(new testApp());
    return 0;
}
