#pragma once

// The GL state a new window starts from.
void ofApplyGraphicsDefaults();
// A projection in which one unit is one pixel, origin top left, y down.
void ofSetPixelProjection();
