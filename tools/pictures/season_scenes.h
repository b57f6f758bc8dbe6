#pragma once

#include <vector>

#include "picture_motifs.h"

enum class Sky { Dawn, Day, Overcast, Night };
enum class Ground { Field, Mud, Snow, Steppe };
enum class Weather { Clear, Rain, Snow, Dust };

// Some motifs of one kind, spread between two depths: 0 the horizon, 1 the front of the picture.
// Planes and birds fly; their depth only sets their size.
struct MotifGroup {
    Motif motif;
    int count;
    float farthest;
    float nearest;
};

// What the picture of one turn shows, to go with its caption.
struct SeasonScene {
    Sky sky;
    Ground ground;
    Weather weather;
    bool river;
    std::vector<MotifGroup> groups;
};

// The scene of a turn from 1 to the number of season pictures; others get the last one.
const SeasonScene& sceneOfTurn(int turn);
