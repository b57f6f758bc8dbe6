#pragma once

class ofTexture;

// Anything drawn at a position, at its own size or scaled into a box, that may
// carry an anchor.
class ofBaseDraws {
  public:
    virtual ~ofBaseDraws() = default;
    virtual void draw(float x, float y) = 0;
    virtual void draw(float x, float y, float w, float h) = 0;
    virtual float getHeight() = 0;
    virtual float getWidth() = 0;
    // Drawables without an anchor accept these and change nothing.
    virtual void setAnchorFraction(float /*xFraction*/, float /*yFraction*/) {}
    virtual void setAnchorPixels(float /*x*/, float /*y*/) {}
    virtual void clearAnchor() {}
};

// Anything that owns a texture and can switch its use on and off.
class ofBaseHasTexture {
  public:
    virtual ~ofBaseHasTexture() = default;
    virtual ofTexture& getTextureReference() = 0;
    virtual void setTextureEnabled(bool enabled) = 0;
};

// Anything that holds a block of pixels in memory.
class ofBaseHasPixels {
  public:
    virtual ~ofBaseHasPixels() = default;
    virtual unsigned char* getPixelBuffer() = 0;
};

// A drawable picture with a texture and pixels.
class ofBaseImage : public ofBaseDraws, public ofBaseHasTexture, public ofBaseHasPixels {
  public:
    ~ofBaseImage() override = default;
};
