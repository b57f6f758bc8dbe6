#pragma once

void ofReseedRandom();  // from the system tick count
void ofReseedRandom(int seed);

// A float from the lower bound up to but not including the upper one, bounds in
// either order; equal bounds return that bound without a draw.
float ofRandomBetween(float a, float b);
float ofRandomSigned();  // [-1, 1)
float ofRandomUnit();    // [0, 1)
float ofRandomX();       // [0, window width)
float ofRandomY();       // [0, window height)
