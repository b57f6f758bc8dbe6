#pragma once

#include <string>

// Saves the window's contents as an image file in the data folder.
void ofSaveScreenshot(std::string fileName);
// Saves to the next numbered file: 0.png, 1.png and so on.
void ofSaveNextScreenshot();
