#pragma once

#include <functional>
#include <string>

// The hidden drawing surface the pictures are made on: one GLUT window of our framework.
// Opens it once, big enough for every picture drawn at its scale; false when it cannot.
bool openPictureCanvas(int width, int height);

// Clears to white, lets draw paint a width by height picture in its own pixels, which the
// canvas draws scale times larger and shrinks afterwards so that edges come out smooth, and
// saves the result under the data folder (for example "images/1.jpg").
void makePicture(const std::string& fileName, int width, int height, int scale,
                 const std::function<void()>& draw);

// A line width in the picture's own pixels, whatever scale it is drawn at.
void setPictureStrokeWidth(float width);

// A colour of a picture's own palette, channels 0 to 255.
struct PictureColour {
    int r, g, b;
};

void setPictureColour(const PictureColour& colour, int alpha = 255);
