#pragma once

#include <string>

#include "ofTrueTypeFont.h"

// Text placed by the middle of its line rather than the start of its baseline.
void drawCentredText(ofTrueTypeFont& font, const std::string& text, float centreX, float baseline);

// Text whose capital letters stand centred on y, starting at x, or ending at x when rightAligned.
void drawTextBeside(ofTrueTypeFont& font, const std::string& text, float x, float y,
                    bool rightAligned);
