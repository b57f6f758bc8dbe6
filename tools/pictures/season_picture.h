#pragma once

#include "ofTrueTypeFont.h"

// The season pictures, drawn faintly under the message log at this size.
constexpr int kSeasonPictureWidth = 330;
constexpr int kSeasonPictureHeight = 250;

struct SeasonFonts {
    ofTrueTypeFont& title;
    ofTrueTypeFont& caption;
};

// A sepia scene of the turn's season with its name, its year and its caption.
void drawSeasonPicture(int turn, SeasonFonts fonts);
