#include "season_scenes.h"

#include <algorithm>

namespace {

using M = Motif;

// In turn order, each beside its caption in season_calendar.cpp.
const std::vector<SeasonScene>& scenes() {
    static const std::vector<SeasonScene> table = {
        // The invasion begins at dawn
        {Sky::Dawn,
         Ground::Field,
         Weather::Clear,
         false,
         {{M::Conifer, 5, 0.0f, 0.15f}, {M::Tank, 5, 0.2f, 0.95f}, {M::Plane, 3, 0.4f, 0.8f}}},
        // Rain and mud slow the advance
        {Sky::Overcast,
         Ground::Mud,
         Weather::Rain,
         false,
         {{M::BareTree, 3, 0.0f, 0.3f},
          {M::Truck, 2, 0.3f, 0.7f},
          {M::Tank, 1, 0.5f, 0.6f},
          {M::Soldier, 5, 0.5f, 1.0f}}},
        // The first winter: frost and snow
        {Sky::Day,
         Ground::Snow,
         Weather::Snow,
         false,
         {{M::Conifer, 7, 0.0f, 0.35f}, {M::Soldier, 8, 0.45f, 1.0f}}},
        // The thaw turns roads into rivers
        {Sky::Overcast,
         Ground::Mud,
         Weather::Clear,
         true,
         {{M::LeafyTree, 3, 0.0f, 0.2f}, {M::Cart, 2, 0.4f, 0.9f}, {M::Soldier, 3, 0.5f, 1.0f}}},
        // Dust over the endless steppe
        {Sky::Day,
         Ground::Steppe,
         Weather::Dust,
         false,
         {{M::Tank, 6, 0.05f, 0.8f}, {M::Truck, 2, 0.3f, 0.6f}}},
        // Cities become battlefields
        {Sky::Overcast,
         Ground::Mud,
         Weather::Clear,
         false,
         {{M::Ruin, 7, 0.0f, 0.7f}, {M::Explosion, 1, 0.2f, 0.4f}, {M::Soldier, 3, 0.7f, 1.0f}}},
        // Encircled armies freeze and starve
        {Sky::Overcast,
         Ground::Snow,
         Weather::Snow,
         false,
         {{M::BareTree, 4, 0.0f, 0.4f},
          {M::Explosion, 1, 0.3f, 0.35f},
          {M::Tank, 1, 0.3f, 0.4f},
          {M::Soldier, 4, 0.6f, 1.0f}}},
        // Both sides gather their strength
        {Sky::Day,
         Ground::Field,
         Weather::Clear,
         false,
         {{M::Factory, 1, 0.05f, 0.1f}, {M::Train, 1, 0.35f, 0.4f}, {M::Tank, 3, 0.6f, 1.0f}}},
        // The great tank battles of the war
        {Sky::Day,
         Ground::Steppe,
         Weather::Dust,
         false,
         {{M::Explosion, 3, 0.1f, 0.6f}, {M::Tank, 8, 0.1f, 1.0f}, {M::Plane, 2, 0.5f, 0.7f}}},
        // River crossings under fire
        {Sky::Overcast,
         Ground::Mud,
         Weather::Rain,
         true,
         {{M::Explosion, 2, 0.2f, 0.5f}, {M::Boat, 3, 0.3f, 1.0f}}},
        // Partisans strike behind the lines
        {Sky::Night,
         Ground::Snow,
         Weather::Snow,
         false,
         {{M::Conifer, 9, 0.0f, 0.5f}, {M::Train, 1, 0.55f, 0.6f}, {M::Explosion, 1, 0.6f, 0.65f}}},
        // Mud season in the Ukraine
        {Sky::Overcast,
         Ground::Mud,
         Weather::Rain,
         false,
         {{M::LeafyTree, 2, 0.0f, 0.2f},
          {M::Cart, 1, 0.3f, 0.5f},
          {M::Truck, 2, 0.4f, 0.8f},
          {M::Soldier, 4, 0.6f, 1.0f}}},
        // Great offensives roll across the plains
        {Sky::Day,
         Ground::Field,
         Weather::Clear,
         false,
         {{M::Tank, 7, 0.1f, 1.0f}, {M::Soldier, 3, 0.4f, 0.9f}, {M::Plane, 4, 0.3f, 0.8f}}},
        // Autumn storms over shattered towns
        {Sky::Overcast,
         Ground::Mud,
         Weather::Rain,
         false,
         {{M::Ruin, 5, 0.0f, 0.6f}, {M::BareTree, 2, 0.6f, 1.0f}}},
        // Refugees on frozen roads
        {Sky::Day,
         Ground::Snow,
         Weather::Snow,
         false,
         {{M::BareTree, 3, 0.0f, 0.4f}, {M::Cart, 2, 0.4f, 0.8f}, {M::Civilian, 7, 0.4f, 1.0f}}},
        // Ruined cities, exhausted armies
        {Sky::Overcast,
         Ground::Mud,
         Weather::Clear,
         false,
         {{M::Ruin, 8, 0.0f, 0.6f}, {M::BurningHouse, 1, 0.3f, 0.4f}, {M::Soldier, 2, 0.8f, 1.0f}}},
        // A fifth summer of war
        {Sky::Day,
         Ground::Field,
         Weather::Clear,
         false,
         {{M::LeafyTree, 4, 0.0f, 0.4f}, {M::Tank, 2, 0.3f, 0.6f}, {M::Soldier, 4, 0.6f, 1.0f}}},
        // Factories work through the night
        {Sky::Night,
         Ground::Field,
         Weather::Clear,
         false,
         {{M::Factory, 2, 0.05f, 0.5f}, {M::Train, 1, 0.7f, 0.75f}}},
        // Another winter in the trenches
        {Sky::Overcast,
         Ground::Snow,
         Weather::Snow,
         false,
         {{M::BareTree, 2, 0.0f, 0.3f}, {M::Soldier, 3, 0.4f, 0.7f}, {M::Wire, 1, 0.85f, 0.9f}}},
        // The conscripts grow younger
        {Sky::Day,
         Ground::Field,
         Weather::Clear,
         false,
         {{M::LeafyTree, 3, 0.0f, 0.3f}, {M::Soldier, 10, 0.35f, 1.0f}, {M::Bird, 5, 0.2f, 0.6f}}},
        // Scorched earth along the front
        {Sky::Day,
         Ground::Steppe,
         Weather::Clear,
         false,
         {{M::BurningHouse, 5, 0.0f, 0.7f}, {M::Tank, 2, 0.6f, 1.0f}}},
        // Whispers of armistice talks
        {Sky::Overcast,
         Ground::Mud,
         Weather::Clear,
         false,
         {{M::BareTree, 3, 0.0f, 0.4f},
          {M::Tank, 1, 0.3f, 0.4f},
          {M::Flag, 1, 0.6f, 0.7f},
          {M::Soldier, 2, 0.7f, 1.0f}}},
        // The last winter of the war
        {Sky::Night,
         Ground::Snow,
         Weather::Snow,
         false,
         {{M::Conifer, 6, 0.0f, 0.6f}, {M::Soldier, 1, 0.9f, 1.0f}}},
        // Armistice: the guns fall silent
        {Sky::Dawn,
         Ground::Field,
         Weather::Clear,
         false,
         {{M::LeafyTree, 3, 0.0f, 0.4f},
          {M::Tank, 1, 0.5f, 0.6f},
          {M::Flag, 1, 0.8f, 0.9f},
          {M::Bird, 6, 0.3f, 0.7f}}},
        // A continent counts its dead
        {Sky::Dawn,
         Ground::Field,
         Weather::Clear,
         false,
         {{M::LeafyTree, 2, 0.0f, 0.2f}, {M::Grave, 16, 0.3f, 1.0f}, {M::Bird, 3, 0.3f, 0.6f}}},
    };
    return table;
}

}  // namespace

const SeasonScene& sceneOfTurn(int turn) {
    const std::vector<SeasonScene>& table = scenes();
    const int last = static_cast<int>(table.size());
    return table[std::clamp(turn, 1, last) - 1];
}
