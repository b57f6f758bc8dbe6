#pragma once

// Silhouettes for the season pictures. Each stands on the ground at (x, groundY), is about
// size pixels high, and is drawn in sepia tone (0 dark .. 1 pale); facingLeft mirrors it.
enum class Motif {
    Tank,
    Soldier,
    Civilian,
    Conifer,
    LeafyTree,
    BareTree,
    Ruin,
    BurningHouse,
    Factory,
    Plane,
    Truck,
    Cart,
    Grave,
    Explosion,
    Boat,
    Train,
    Wire,
    Flag,
    Bird,
};

struct MotifPlacement {
    float x;
    float groundY;
    float size;
    float tone;
    bool facingLeft;
};

void drawMotif(Motif motif, const MotifPlacement& at);

// A column of smoke rising from (x, y), drifting with the wind.
void drawSmoke(float x, float y, float size, float tone);
