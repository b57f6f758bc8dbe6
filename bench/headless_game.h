#pragma once

#include "ofAppGlutWindow.h"
#include "testApp.h"

// Drives the real game in its real window from a program that draws the frames itself,
// as the timing program and the screenshot tool do.

// Opens the window; GLUT then only delivers resizes, it never draws by itself.
void openGameWindow(ofAppGlutWindow& window);

// Set-up and the first update, as the run loop does, then waits for the 1280 by 800 window.
void startGame(testApp& app);

// Ends the season with ENTER and updates until the fronts have arrived.
void playSeason(testApp& app);

// One frame through the display callback, finished on the GL side.
void drawFrame();
