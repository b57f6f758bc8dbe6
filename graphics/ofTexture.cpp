/*
 * Wraps one GL texture name plus a size record in data. allocate uses a rectangle target of exact
 * size when asked for and supported; otherwise it uses a 2D target sized through ofRoundUpToPow2.
 * It then reserves empty storage with linear filtering and edge clamping. Uploads and screen
 * copies write into the corner, and setImageSize narrows the texture coordinate range to that
 * image. draw builds a quad from the anchor, rect origin and flip flag and samples only that
 * range. Each object owns its name, which clear or the destructor deletes, and copying is refused
 * with a warning.
 */
#include "ofTexture.h"

#include <utility>

#include "ofAppRunner.h"
#include "ofDrawState.h"
#include "ofLog.h"
#include "ofMath.h"
#include "ofTexturedQuad.h"

namespace {

// Process-wide switch read by every draw of a 2D texture and set by ofEnableTexelInset and
// ofDisableTexelInset.
bool ofTexelInset = true;

const char* const tooBigMessage = "image data too big for allocated texture. not uploading...";

struct StorageFormat {
    GLenum dataFormat;
    GLenum componentType;
};

// The three float formats get GL_FLOAT; any other format gets luminance and unsigned bytes.
// uploadPixels later replaces dataFormat but keeps componentType.
StorageFormat storageFormatFor(int internalFormat) {
    switch (internalFormat) {
        case GL_RGB32F_ARB:
            return {GL_RGB, GL_FLOAT};
        case GL_RGBA32F_ARB:
            return {GL_RGBA, GL_FLOAT};
        case GL_LUMINANCE32F_ARB:
            return {GL_LUMINANCE, GL_FLOAT};
        default:
            return {GL_LUMINANCE, GL_UNSIGNED_BYTE};
    }
}

// Two opposite corners of a quad; (x0, y0) is the corner that shows the texture's origin.
struct Quad {
    float x0, y0, x1, y1;
};

// The quad around the draw position: from its top-left corner, or about its centre under
// the centre origin (which also ignores flipping), then moved back by the anchor.
Quad placedQuad(float w, float h, bool flipped, float anchorX, float anchorY) {
    // Flipping swaps the y corners: a quad 100 high runs from y 100 to 0, so the texture origin
    // shows at the bottom.
    Quad quad{0, 0, w, h};
    if (flipped) {
        std::swap(quad.y0, quad.y1);
    }
    if (ofGetRectOrigin() == 1) {
        // The centre origin overwrites the quad, which is why flipping has no effect under it.
        quad = {-w / 2, -h / 2, w / 2, h / 2};
    }
    return {quad.x0 - anchorX, quad.y0 - anchorY, quad.x1 - anchorX, quad.y1 - anchorY};
}

// The part of the texture that holds the image; with the texel inset on, a 2D texture's
// window is moved one texel inward at each edge.
Quad textureWindow(const ofTextureData& data) {
    float insetX = 0, insetY = 0;
    if (data.target == GL_TEXTURE_2D && ofTexelInset) {
        // The inset is one texel in coordinate units: 1/1024, about 0.00098, for a texture 1024
        // wide.
        insetX = 1 / data.textureWidth;
        insetY = 1 / data.textureHeight;
    }
    return {insetX, insetY, data.maxTexCoordX - insetX, data.maxTexCoordY - insetY};
}

}  // namespace

ofTexture::ofTexture(const ofTexture&) {
    // Only a warning is written; no texture name or data is taken from the source, so two objects
    // never delete one name.
    ofWriteLog(OF_WARNING,
               "overloaded ofTexture copy constructor to do nothing. please use FBO or other means "
               "to copy textures");
}

ofTexture& ofTexture::operator=(const ofTexture&) {
    ofWriteLog(OF_WARNING,
               "overloaded ofTexture = operator to do nothing. please use FBO or other means to "
               "copy textures");
    return *this;
}

ofTexture::~ofTexture() {
    clear();
}

void ofTexture::allocate(int w, int h, int internalFormat) {
    allocate(w, h, internalFormat, ofRectangleTexturesEnabled());
}

void ofTexture::allocate(int w, int h, int internalFormat, bool useRectangle) {
    // Without the rectangle extension the request falls back to a 2D texture.
    if (useRectangle && GLEW_ARB_texture_rectangle) {
        data.target = GL_TEXTURE_RECTANGLE_ARB;
        data.textureWidth = static_cast<float>(w);
        data.textureHeight = static_cast<float>(h);
        data.maxTexCoordX = static_cast<float>(w);
        data.maxTexCoordY = static_cast<float>(h);
    } else {
        data.target = GL_TEXTURE_2D;
        data.textureWidth = static_cast<float>(ofRoundUpToPow2(w));
        data.textureHeight = static_cast<float>(ofRoundUpToPow2(h));
        // 2D coordinates run to 1 until setImageSize narrows them to the image.
        data.maxTexCoordX = 1.0f;
        data.maxTexCoordY = 1.0f;
    }
    data.internalFormat = internalFormat;
    const StorageFormat storage = storageFormatFor(internalFormat);
    data.dataFormat = storage.dataFormat;
    data.componentType = storage.componentType;

    // Any earlier name is deleted before a new one is made; clear resets only the name and the
    // allocated flag, so the fields set above remain.
    clear();
    glGenTextures(1, &data.textureName);
    bind();
    // Null data reserves storage without filling it.
    glTexImage2D(data.target, 0, internalFormat, static_cast<int>(data.textureWidth),
                 static_cast<int>(data.textureHeight), 0, data.dataFormat, data.componentType,
                 nullptr);
    glTexParameterf(data.target, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameterf(data.target, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameterf(data.target, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameterf(data.target, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Modulate multiplies texels by the current colour, which is how the draw colour tints
    // textures.
    glTexEnvf(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    unbind();

    data.width = static_cast<float>(w);
    data.height = static_cast<float>(h);
    data.drawFlipped = false;
    // Without a GL context no name comes back: such a texture must never bind name 0.
    data.allocated = data.textureName != 0;
}

void ofTexture::clear() {
    if (data.textureName != 0) {
        glDeleteTextures(1, &data.textureName);
        data.textureName = 0;
    }
    data.allocated = false;
}

bool ofTexture::allocated() {
    return data.allocated;
}

ofTextureData ofTexture::getTextureData() {
    if (!data.allocated) {
        ofWriteLog(OF_ERROR, "getTextureData() - texture has not been allocated");
    }
    return data;
}

// The check is against storage size, not image size: a 2D texture of 1024 by 1024 accepts a 640 by
// 480 upload.
bool ofTexture::fits(int w, int h) const {
    return w <= data.textureWidth && h <= data.textureHeight;
}

void ofTexture::setImageSize(int w, int h) {
    data.width = static_cast<float>(w);
    data.height = static_cast<float>(h);
    if (data.target == GL_TEXTURE_RECTANGLE_ARB) {
        data.maxTexCoordX = data.width;
        data.maxTexCoordY = data.height;
    } else {
        // For example, 640 / 1024 gives 0.625, so drawing samples only the image's part of the
        // storage.
        data.maxTexCoordX = data.width / data.textureWidth;
        data.maxTexCoordY = data.height / data.textureHeight;
    }
}

void ofTexture::uploadPixels(const void* pixels, int w, int h, int dataFormat) {
    if (!fits(w, h)) {
        ofWriteLog(OF_ERROR, tooBigMessage);
        return;
    }
    setImageSize(w, h);
    data.dataFormat = dataFormat;
    // The caller's unpack alignment is saved and then set to 1 for rows packed without gaps: a
    // 3-pixel RGB row is 9 bytes, and alignment 4 would expect 12. The saved value is restored
    // after the upload.
    GLint alignment = 4;
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    bind();
    glTexSubImage2D(data.target, 0, 0, 0, w, h, dataFormat, data.componentType, pixels);
    unbind();
    glPixelStorei(GL_UNPACK_ALIGNMENT, alignment);
    data.drawFlipped = false;
}

void ofTexture::uploadPixels(const unsigned char* pixels, int w, int h, int dataFormat) {
    uploadPixels(static_cast<const void*>(pixels), w, h, dataFormat);
}

void ofTexture::uploadPixels(const float* pixels, int w, int h, int dataFormat) {
    uploadPixels(static_cast<const void*>(pixels), w, h, dataFormat);
}

void ofTexture::copyFromScreen(int x, int y, int w, int h) {
    if (!fits(w, h)) {
        ofWriteLog(OF_ERROR, tooBigMessage);
        return;
    }
    // GL counts rows from the bottom of the window.
    const int yGL = ofWindowHeight() - y - h;
    setImageSize(w, h);
    data.dataFormat = GL_RGB;
    bind();
    glCopyTexSubImage2D(data.target, 0, 0, 0, x, yGL, w, h);
    unbind();
    // The copied rows arrive bottom-up, so draw swaps the quad's y corners.
    data.drawFlipped = true;
}

void ofTexture::draw(float x, float y) {
    draw(x, y, data.width, data.height);
}

void ofTexture::draw(float x, float y, float w, float h) {
    if (!data.allocated) {
        return;
    }
    // A fractional anchor scales with the drawn size: 0.5 on a width of 200 moves the quad 100
    // pixels left.
    const float anchorX = anchorIsFraction ? w * anchor.x : anchor.x;
    const float anchorY = anchorIsFraction ? h * anchor.y : anchor.y;
    const Quad place = placedQuad(w, h, data.drawFlipped, anchorX, anchorY);
    const Quad texture = textureWindow(data);
    const GLfloat texCoords[] = {texture.x0, texture.y0, texture.x1, texture.y0,
                                 texture.x1, texture.y1, texture.x0, texture.y1};
    const GLfloat vertices[] = {place.x0, place.y0, place.x1, place.y0,
                                place.x1, place.y1, place.x0, place.y1};

    bind();
    glPushMatrix();
    // The translation is confined to the push/pop pair, so the caller's matrix is unchanged
    // afterwards.
    glTranslatef(x, y, 0);
    ofDrawTexturedQuad(vertices, texCoords);
    glPopMatrix();
    unbind();
}

float ofTexture::getHeight() {
    return data.height;
}

float ofTexture::getWidth() {
    return data.width;
}

void ofTexture::setAnchorPixels(float x, float y) {
    anchor.x = x;
    anchor.y = y;
    anchorIsFraction = false;
}

void ofTexture::setAnchorFraction(float xFraction, float yFraction) {
    anchor.x = xFraction;
    anchor.y = yFraction;
    anchorIsFraction = true;
}

void ofTexture::clearAnchor() {
    anchor = ofPoint();
    anchorIsFraction = false;
}

void ofTexture::bind() {
    glEnable(data.target);
    glBindTexture(data.target, data.textureName);
}

void ofTexture::unbind() {
    // Only the target is disabled; the texture name stays bound.
    glDisable(data.target);
}

void ofTexture::setWrapMode(int wrapS, int wrapT) {
    bind();
    glTexParameterf(data.target, GL_TEXTURE_WRAP_S, static_cast<float>(wrapS));
    glTexParameterf(data.target, GL_TEXTURE_WRAP_T, static_cast<float>(wrapT));
    unbind();
}

void ofTexture::setFilterMode(int minFilter, int magFilter) {
    bind();
    glTexParameteri(data.target, GL_TEXTURE_MAG_FILTER, magFilter);
    glTexParameteri(data.target, GL_TEXTURE_MIN_FILTER, minFilter);
    unbind();
}

ofPoint ofTexture::texCoordFromPixels(float x, float y) {
    if (!data.allocated) {
        return ofPoint();
    }
    if (data.target == GL_TEXTURE_RECTANGLE_ARB) {
        return ofPoint(x, y);
    }
    // For width 640 with maxTexCoordX 0.625, pixel 320 maps to 0.3125.
    return ofPoint(x / data.width * data.maxTexCoordX, y / data.height * data.maxTexCoordY);
}

ofPoint ofTexture::texCoordFromFractions(float xFraction, float yFraction) {
    if (!data.allocated) {
        return ofPoint();
    }
    if (data.target == GL_TEXTURE_RECTANGLE_ARB) {
        // Rectangle textures are addressed in pixels, so fractions scale by the image size.
        return ofPoint(xFraction * data.width, yFraction * data.height);
    }
    return ofPoint(xFraction * data.maxTexCoordX, yFraction * data.maxTexCoordY);
}

void ofEnableTexelInset() {
    ofTexelInset = true;
}

void ofDisableTexelInset() {
    ofTexelInset = false;
}
