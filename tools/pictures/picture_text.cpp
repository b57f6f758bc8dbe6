/*
 * Places font text by its centre or by one side, measuring with the text's width and the height of
 * a capital H.
 */
#include "picture_text.h"

void drawCentredText(ofTrueTypeFont& font, const std::string& text, float centreX, float baseline) {
    font.drawText(text, centreX - font.getTextWidth(text) / 2, baseline);
}

void drawTextBeside(ofTrueTypeFont& font, const std::string& text, float x, float y,
                    bool rightAligned) {
    const float capitalHeight = font.getTextHeight("H");
    const float left = rightAligned ? x - font.getTextWidth(text) : x;
    font.drawText(text, left, y + capitalHeight / 2);
}
