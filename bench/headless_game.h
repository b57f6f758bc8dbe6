#pragma once

#include "ofAppGlutWindow.h"
#include "testApp.h"

// Drives the real game in its real window from a program that draws the frames itself,
// as the timing program, the screenshot tool and the screen's tests do.

// Opens the window; GLUT then only delivers resizes, it never draws by itself.
void openGameWindow(ofAppGlutWindow& window);

// Set-up and the first update, as the run loop does, then waitForGameWindow.
void startGameInWindow(testApp& app);

// Waits until the window has the game's 1280 by 800 and GL draws at that size.
void waitForGameWindow();

// ENTER ends the season; the fronts then move until settleFronts.
void endSeason(testApp& app);
void settleFronts(testApp& app);
void playSeason(testApp& app);

// One frame through the display callback, finished on the GL side.
void drawFrame();
