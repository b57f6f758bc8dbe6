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

// A colour on a 0 to 255 scale per channel.
class ofColor {
  public:
    ofColor() = default;
    ofColor(float pr, float pg, float pb, float pa) : r(pr), g(pg), b(pb), a(pa) {}
    virtual ~ofColor() = default;

    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;
};

// The whole drawing state, as saved on the style stack and applied back.
class ofStyle {
  public:
    virtual ~ofStyle() = default;

    ofColor color{255, 255, 255, 255};
    int polyMode = 100130;  // GLU_TESS_WINDING_ODD
    int rectOrigin = 0;     // 0: top-left corner, 1: centre
    bool filled = true;
    bool blending = false;
    bool smoothing = false;
    int circlePointCount = 20;
    float strokeWidth = 1.0f;
};

// A rectangle given by its top-left corner and its size.
class ofRectangle {
  public:
    virtual ~ofRectangle() = default;

    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
};
