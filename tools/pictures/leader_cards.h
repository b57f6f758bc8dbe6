#pragma once

#include "ofTrueTypeFont.h"

// The small cards: the leaders who overrule a plan, and one card for each high command.
constexpr int kCardWidth = 110;
constexpr int kCardHeight = 83;

enum class Card { Morvek, Kardek, Stavka, Okh };

void drawCard(Card card, ofTrueTypeFont& nameFont);
