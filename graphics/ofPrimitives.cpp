/*
 * Draws triangles, circles, ellipses, lines and rectangles from static vertex arrays, each with
 * one glDrawArrays call. A filled figure is drawn as a triangle fan or triangle list, and an
 * outline as a line loop. Circles and ellipses scale a shared unit-circle table of cos/sin pairs.
 * The table is built at 22 points by the first circle or rebuilt by ofSetCirclePointCount, and its
 * size is copied into the active style. Each figure wraps its draw in a SmoothingScope, so a
 * smoothing push is popped when the function returns.
 */
#include "ofPrimitives.h"

#include <GL/glew.h>

#include <cmath>

#include "ofDrawState.h"

namespace {

// The length of circleTable and circlePoints, so every table size must stay at or below it.
constexpr int maxCirclePoints = 1024;
constexpr int defaultCirclePoints = 22;

struct Vertex2 {
    float x;
    float y;
};

// Static storage: drawing a figure never allocates.
Vertex2 circleTable[maxCirclePoints];
// The number of valid entries in circleTable and circlePoints, and the count passed to
// glDrawArrays.
int circleTableSize = 0;
bool circleTableReady = false;
Vertex2 circlePoints[maxCirclePoints];
Vertex2 trianglePoints[3];
Vertex2 linePoints[2];
Vertex2 rectPoints[4];

void buildCircleTable(int pointCount) {
    circleTableSize = pointCount;
    // Storing the count in the active style lets ofSaveStyle and ofApplyStyle bring back the same
    // resolution.
    ofActiveStyle().circlePointCount = pointCount;
    // For 22 points the step is 2π/22, about 0.2856 radians.
    const float step = static_cast<float>(2.0 * M_PI / pointCount);
    // The angle is accumulated, as the table has always been built.
    float angle = 0;
    for (int i = 0; i < pointCount; ++i) {
        circleTable[i] = {static_cast<float>(std::cos(static_cast<double>(angle))),
                          static_cast<float>(std::sin(static_cast<double>(angle)))};
        angle += step;
    }
    circleTableReady = true;
}

bool filled() {
    return ofFillMode() == ofFillModeFill;
}

// Pushes the smoothing wrapper for the length of one figure when asked to.
class SmoothingScope {
  public:
    // Whether this scope pushed is remembered, so the destructor pops only its own push.
    explicit SmoothingScope(bool smooth) : pushed(smooth) {
        if (pushed) {
            ofPushLineSmoothing();
        }
    }
    ~SmoothingScope() {
        if (pushed) {
            ofPopLineSmoothing();
        }
    }
    SmoothingScope(const SmoothingScope&) = delete;
    SmoothingScope& operator=(const SmoothingScope&) = delete;

  private:
    bool pushed;
};

// The client array is left enabled, and the points must stay valid until glDrawArrays returns,
// which the static arrays ensure.
void drawVertices(GLenum mode, const Vertex2* points, int count) {
    glEnableClientState(GL_VERTEX_ARRAY);
    glVertexPointer(2, GL_FLOAT, 0, points);
    glDrawArrays(mode, 0, count);
}

void drawCircleTable(float x, float y, float radiusX, float radiusY) {
    // Only the first circle or ellipse builds the default table; after that, a size set by
    // ofSetCirclePointCount is kept.
    if (!circleTableReady && circleTableSize != defaultCirclePoints) {
        buildCircleTable(defaultCirclePoints);
    }
    SmoothingScope smoothing(ofSmoothedOutline());
    for (int i = 0; i < circleTableSize; ++i) {
        // Each unit point is scaled per axis: an ellipse 40 wide at (100, 50) maps (1, 0) to (120,
        // 50).
        circlePoints[i] = {x + radiusX * circleTable[i].x, y + radiusY * circleTable[i].y};
    }
    drawVertices(filled() ? GL_TRIANGLE_FAN : GL_LINE_LOOP, circlePoints, circleTableSize);
}

}  // namespace

void ofSetCirclePointCount(int count) {
    if (count > maxCirclePoints) {
        count = maxCirclePoints;
    }
    // Counts below 2 are skipped, which keeps the step formula from dividing by zero.
    if (count >= 2 && count != circleTableSize) {
        buildCircleTable(count);
    }
}

void ofBuildDefaultCircleTable() {
    if (circleTableSize != defaultCirclePoints) {
        buildCircleTable(defaultCirclePoints);
    }
}

int ofCircleTableSize() {
    return circleTableSize;
}

void ofRenderTriangle(float x1, float y1, float x2, float y2, float x3, float y3) {
    SmoothingScope smoothing(ofSmoothedOutline());
    trianglePoints[0] = {x1, y1};
    trianglePoints[1] = {x2, y2};
    trianglePoints[2] = {x3, y3};
    drawVertices(filled() ? GL_TRIANGLES : GL_LINE_LOOP, trianglePoints, 3);
}

void ofRenderCircle(float x, float y, float radius) {
    drawCircleTable(x, y, radius, radius);
}

void ofRenderEllipse(float x, float y, float width, float height) {
    drawCircleTable(x, y, width * 0.5f, height * 0.5f);
}

void ofRenderLine(float x1, float y1, float x2, float y2) {
    SmoothingScope smoothing(ofLineSmoothing());
    linePoints[0] = {x1, y1};
    linePoints[1] = {x2, y2};
    drawVertices(GL_LINES, linePoints, 2);
}

void ofRenderRect(float x, float y, float w, float h) {
    SmoothingScope smoothing(ofSmoothedOutline());
    // Origin 0 places (x, y) at the top-left corner; any other value centres the rectangle, so x
    // 10 with w 4 spans 8 to 12.
    if (ofGetRectOrigin() == 0) {
        rectPoints[0] = {x, y};
        rectPoints[1] = {x + w, y};
        rectPoints[2] = {x + w, y + h};
        rectPoints[3] = {x, y + h};
    } else {
        const float halfW = w / 2;
        const float halfH = h / 2;
        rectPoints[0] = {x - halfW, y - halfH};
        rectPoints[1] = {x + halfW, y - halfH};
        rectPoints[2] = {x + halfW, y + halfH};
        rectPoints[3] = {x - halfW, y + halfH};
    }
    drawVertices(filled() ? GL_TRIANGLE_FAN : GL_LINE_LOOP, rectPoints, 4);
}
