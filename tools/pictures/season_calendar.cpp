/*
 * Maps game turns to a season and year, and to a caption. Turn 0 and any negative turn give Spring
 * 1941, and each turn moves one season on; captions exist only for turns 1 to kSeasonPictureCount.
 */
#include "season_calendar.h"

#include <algorithm>

namespace {

// Told without outcomes, since the war on the map can take any course.
const char* const kCaptions[kSeasonPictureCount] = {
    "The invasion begins at dawn",
    "Rain and mud slow the advance",
    "The first winter: frost and snow",
    "The thaw turns roads into rivers",
    "Dust over the endless steppe",
    "Cities become battlefields",
    "Encircled armies freeze and starve",
    "Both sides gather their strength",
    "The great tank battles of the war",
    "River crossings under fire",
    "Partisans strike behind the lines",
    "Mud season in the Ukraine",
    "Great offensives roll across the plains",
    "Autumn storms over shattered towns",
    "Refugees on frozen roads",
    "Ruined cities, exhausted armies",
    "A fifth summer of war",
    "Factories work through the night",
    "Another winter in the trenches",
    "The conscripts grow younger",
    "Scorched earth along the front",
    "Whispers of armistice talks",
    "The last winter of the war",
    "Armistice: the guns fall silent",
    "A continent counts its dead",
};

const char* const kSeasons[4] = {"Spring", "Summer", "Autumn", "Winter"};

}  // namespace

TurnSeason seasonOfTurn(int turn) {
    // Seasons counted from Spring 1941, which the calendar passes before turn 1.
    turn = std::max(turn, 0);
    // Four turns make a year: turn 5 gives kSeasons[1], Summer, of 1941 + 1 = 1942.
    return {kSeasons[turn % 4], 1941 + turn / 4};
}

std::string turnCaption(int turn) {
    // Turns outside the captioned range get an empty caption instead of a read beyond the array.
    if (turn < 1 || turn > kSeasonPictureCount) {
        return "";
    }
    return kCaptions[turn - 1];
}
