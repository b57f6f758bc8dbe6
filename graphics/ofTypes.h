#pragma once

// A point or vector; built empty (0, 0, 0) or from x and y with z = 0.
class ofPoint {
public:
    ofPoint() = default;
    ofPoint(float px, float py) : x(px), y(py) {}
    virtual ~ofPoint() = default;

    float x = 0;
    float y = 0;
    float z = 0;
};
