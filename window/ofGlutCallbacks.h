#pragma once

// The window's GLUT callbacks, for tests that drive the frame loop by hand.
void onMouse(int button, int state, int x, int y);
void onMotion(int x, int y);
void onPassiveMotion(int x, int y);
void onIdle();
void onDisplay();
void onKeyboard(unsigned char key, int x, int y);
void onKeyboardUp(unsigned char key, int x, int y);
void onSpecial(int key, int x, int y);
void onSpecialUp(int key, int x, int y);
void onReshape(int w, int h);
// Closing the window ends the process, as ESC does.
void onWindowClose();
