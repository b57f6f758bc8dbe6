#pragma once

#include <string>

#include "ofBaseTypes.h"
#include "ofTexture.h"

struct FIBITMAP;

// Image types: the pixel layout of an image.
enum : int {
    OF_TYPE_GREY = 0,          // one grey byte a pixel
    OF_TYPE_COLOUR = 1,        // red, green, blue
    OF_TYPE_COLOUR_ALPHA = 2,  // red, green, blue, alpha
    OF_TYPE_NONE = 3,          // the empty state
};

// A block of pixels: rows from the top of the picture down, packed without gaps.
struct ofPixelBlock {
    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    int pixelBits = 0;
    int pixelBytes = 0;
    int dataFormat = GL_LUMINANCE;
    int imageType = OF_TYPE_NONE;
    bool allocated = false;
};

// A picture held as pixels in memory and, while its texture is enabled, as a
// texture that mirrors them and is what gets drawn. Files go through FreeImage.
class ofImage : public ofBaseImage {
  public:
    ofImage();
    ofImage(const ofImage& source);
    ofImage& operator=(const ofImage& source);
    ~ofImage() override;

    // Tinted by the draw colour: white draws the picture as it is.
    void draw(float x, float y) override;
    void draw(float x, float y, float w, float h) override;
    float getHeight() override;
    float getWidth() override;
    void setAnchorFraction(float xFraction, float yFraction) override;
    void setAnchorPixels(float x, float y) override;
    void clearAnchor() override;
    void setTextureEnabled(bool enabled) override;
    ofTexture& getTextureReference() override;
    unsigned char* getPixelBuffer() override;

    void allocate(int width, int height, int imageType);
    void setFromPixels(const unsigned char* source, int width, int height, int imageType,
                       bool rgbOrder);
    // False on failure; only a refused file or one that fails to decode is logged, a missing
    // file or an unknown format is not.
    bool loadFromFile(std::string fileName);
    void saveToFile(std::string fileName);
    void resize(int newWidth, int newHeight);
    void convertImageType(int imageType);
    void captureScreen(int x, int y, int w, int h);
    void update();
    void clear();
    void copyFrom(const ofImage& source);

  protected:
    static bool allocatePixelBlock(ofPixelBlock& block, int width, int height, int pixelBits);
    static FIBITMAP* pixelsToBitmap(const ofPixelBlock& block);
    static FIBITMAP* pixelsToBitmapInLibraryOrder(ofPixelBlock& block);
    static bool bitmapToPixels(FIBITMAP* bitmap, ofPixelBlock& block);
    static bool loadPixels(std::string fileName, ofPixelBlock& block);
    static void savePixels(std::string fileName, ofPixelBlock& block);
    static bool rescalePixels(ofPixelBlock& block, int newWidth, int newHeight);
    bool convertPixels(ofPixelBlock& block, int newType);
    void allocateTextureIfEnabled();

    int width = 0;
    int height = 0;
    int pixelBits = 0;
    int type = OF_TYPE_NONE;
    ofPixelBlock pixelBlock;
    bool textureEnabled = true;
    ofTexture texture;
};
