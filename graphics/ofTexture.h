#pragma once

#include <GL/glew.h>

#include "ofBaseTypes.h"
#include "ofTypes.h"

// The description of one GL texture, copied by value.
struct ofTextureData {
    bool allocated = false;
    GLenum dataFormat = 0;
    GLint internalFormat = 0;
    GLenum target = GL_TEXTURE_2D;
    GLenum componentType = GL_UNSIGNED_BYTE;
    float maxTexCoordX = 0;
    float maxTexCoordY = 0;
    float textureWidth = 0;
    float textureHeight = 0;
    float width = 0;
    float height = 0;
    bool drawFlipped = false;
    GLuint textureName = 0;
};

// One OpenGL texture holding an image, drawn as one textured quad. Either a
// power-of-two 2D texture with the image in its top-left part, or a rectangle
// texture of exactly the image size. It cannot be copied.
class ofTexture : public ofBaseDraws {
  public:
    ofTexture() = default;
    ofTexture(const ofTexture& other);
    ofTexture& operator=(const ofTexture& other);
    ~ofTexture() override;

    void draw(float x, float y) override;
    void draw(float x, float y, float w, float h) override;
    float getHeight() override;
    float getWidth() override;
    void setAnchorFraction(float xFraction, float yFraction) override;
    void setAnchorPixels(float x, float y) override;
    void clearAnchor() override;

    void allocate(int w, int h, int internalFormat, bool useRectangle);
    void allocate(int w, int h, int internalFormat);
    void clear();
    bool allocated();
    ofTextureData getTextureData();

    void uploadPixels(const void* pixels, int w, int h, int dataFormat);
    void uploadPixels(const unsigned char* pixels, int w, int h, int dataFormat);
    void uploadPixels(const float* pixels, int w, int h, int dataFormat);
    void copyFromScreen(int x, int y, int w, int h);

    void bind();
    void unbind();
    void setWrapMode(int wrapS, int wrapT);
    void setFilterMode(int minFilter, int magFilter);
    ofPoint texCoordFromPixels(float x, float y);
    ofPoint texCoordFromFractions(float xFraction, float yFraction);

  private:
    bool fits(int w, int h) const;
    void setImageSize(int w, int h);

    ofTextureData data;
    ofPoint anchor;
    bool anchorIsFraction = false;
};

// 2D textures are drawn one texel in from each edge, so linear filtering never
// reads the unused part of the power-of-two texture.
void ofEnableTexelInset();
void ofDisableTexelInset();
