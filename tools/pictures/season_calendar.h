#pragma once

#include <string>

// The season that a turn begins: turn 1 is Summer 1941, and every turn is one season later;
// turns below 0 count as turn 0, Spring 1941.
struct TurnSeason {
    std::string season;  // "Spring", "Summer", "Autumn" or "Winter"
    int year = 0;
};

TurnSeason seasonOfTurn(int turn);

// The line under a turn's picture; turns past the last picture get an empty caption.
std::string turnCaption(int turn);

// The number of season pictures: one for each turn from 1 on.
constexpr int kSeasonPictureCount = 25;
