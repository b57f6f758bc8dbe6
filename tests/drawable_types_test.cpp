/*
 * Checks the default behaviour of the drawable base classes through two small subclasses.
 * PlainDrawable reports fixed sizes, so the anchor calls on its base can be shown to leave them
 * alone. CountedImage bumps a counter owned by the caller when it is destroyed, so deleting it
 * through its ofBaseDraws pointer can be shown to reach the derived destructor. The last case
 * checks the values that ofRectangle, ofPoint and ofStyle get from their constructors.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "ofBaseTypes.h"
#include "ofTypes.h"

namespace {

// Fixed sizes of 3 by 2 let the anchor test see that the base's anchor calls change neither value.
class PlainDrawable : public ofBaseDraws {
  public:
    void draw(float, float) override {}
    void draw(float, float, float, float) override {}
    float getHeight() override { return 2; }
    float getWidth() override { return 3; }
};

// Holds a reference to a counter owned by the test, so the count can still be read after the image
// is deleted; that counter must outlive the image.
class CountedImage : public ofBaseImage {
  public:
    explicit CountedImage(int& destroyed) : destroyedCount(destroyed) {}
    ~CountedImage() override { ++destroyedCount; }
    void draw(float, float) override {}
    void draw(float, float, float, float) override {}
    float getHeight() override { return 0; }
    float getWidth() override { return 0; }
    ofTexture& getTextureReference() override { std::abort(); }  // no texture here
    void setTextureEnabled(bool) override {}
    unsigned char* getPixelBuffer() override { return pixels; }

  private:
    int& destroyedCount;
    // Four zeroed bytes give getPixelBuffer a non-null address for the pixels check.
    unsigned char pixels[4] = {};
};

// The anchor calls go only through the base interface, so unchanged sizes show that the default
// versions return without touching the subclass.
TEST(DrawableTypesTest, AnchorOperationsDoNothingByDefault) {
    PlainDrawable drawable;
    ofBaseDraws& base = drawable;
    base.setAnchorFraction(0.5f, 0.5f);
    base.setAnchorPixels(10, 10);
    base.clearAnchor();
    EXPECT_FLOAT_EQ(base.getWidth(), 3);
    EXPECT_FLOAT_EQ(base.getHeight(), 2);
}

TEST(DrawableTypesTest, ImageDeletedThroughItsDrawableBaseRunsItsDestructor) {
    int destroyed = 0;
    CountedImage* image = new CountedImage(destroyed);
    // The drawable face is the primary base: same address as the image.
    ofBaseDraws* drawable = image;
    EXPECT_EQ(static_cast<void*>(drawable), static_cast<void*>(image));
    ofBaseHasPixels* pixels = image;
    EXPECT_NE(pixels->getPixelBuffer(), nullptr);
    // The image is deleted only through the drawable base, so a count of exactly 1 shows that
    // ~CountedImage ran once.
    delete drawable;
    EXPECT_EQ(destroyed, 1);
}

TEST(DrawableTypesTest, ValueRecordsStartEmptyOrAtTheirDefaults) {
    const ofRectangle rectangle;
    EXPECT_EQ(rectangle.x, 0);
    EXPECT_EQ(rectangle.y, 0);
    EXPECT_EQ(rectangle.width, 0);
    EXPECT_EQ(rectangle.height, 0);

    // Only two coordinates are given, so the check shows that the third one defaults to 0.
    const ofPoint point(3, 4);
    EXPECT_EQ(point.z, 0);

    const ofStyle style;
    EXPECT_EQ(style.color.r, 255);
    EXPECT_EQ(style.color.a, 255);
    EXPECT_EQ(style.polyMode, 100130);
    EXPECT_EQ(style.rectOrigin, 0);
    EXPECT_TRUE(style.filled);
    EXPECT_FALSE(style.blending);
    EXPECT_FALSE(style.smoothing);
    EXPECT_EQ(style.circlePointCount, 20);
    EXPECT_EQ(style.strokeWidth, 1.0f);
}

}  // namespace
