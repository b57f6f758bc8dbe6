/*
 * Builds one free-form shape across calls in a single process-wide ShapeState. ofStartShape makes
 * a GLU tessellator set from the active winding rule and fill mode. The vertex calls then append
 * heap-held points, whether straight, Catmull-Rom or Bezier. At each contour end the points are
 * fed to the tessellator, or, for odd-winding outlines, drawn at once as a line strip.
 * ofFinishShape ends the polygon, which drives the GLU callbacks that draw each primitive, then
 * frees the tessellator and every point.
 */
#include "ofShapes.h"

#include <GL/glew.h>
#include <GL/glu.h>

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

#include "ofCurves.h"
#include "ofDrawState.h"
#include "ofLog.h"

namespace {

// A vertex is its own allocation: its address is the tessellator's data pointer
// and must not move while the shape is open.
using Vertex = std::array<double, 3>;
using VertexList = std::vector<std::unique_ptr<Vertex>>;

struct ShapeState {
    VertexList vertices;  // all contours in order
    // Index into vertices where the current contour begins; endContour feeds or draws from here to
    // the end.
    size_t contourStart = 0;
    // Catmull-Rom control points of the current run; they are only used to sample vertices and are
    // never drawn.
    VertexList curvePoints;
    // Points GLU makes at crossings; they are kept until the shape is cleared because their
    // addresses come back through tessEmitVertex.
    VertexList combineVertices;
    // Coordinates of the current primitive, three floats a vertex.
    std::vector<float> tessOutput;
    GLenum tessPrimitive = 0;
    GLUtesselator* tessellator = nullptr;
    // Whether the open shape pushed the smoothing wrapper, so finish pops exactly that.
    bool smoothingPushed = false;
};

// Built on first use and never destroyed, like the active style.
ShapeState& shape() {
    static ShapeState& state = *new ShapeState;
    return state;
}

void appendVertex(VertexList& list, double x, double y) {
    list.push_back(std::make_unique<Vertex>(Vertex{x, y, 0}));
}

bool outlinesAsLineStrips() {
    // In this one case contours are drawn as they end, and the tessellator is given no contours.
    return ofPolyMode() == GLU_TESS_WINDING_ODD && ofFillMode() == ofFillModeOutline;
}

// The stored doubles are copied into a float array for the two-float vertex pointer.
void drawLineStrip(const VertexList& vertices, size_t first) {
    std::vector<float> points;
    for (size_t i = first; i < vertices.size(); ++i) {
        points.push_back(static_cast<float>((*vertices[i])[0]));
        points.push_back(static_cast<float>((*vertices[i])[1]));
    }
    glEnableClientState(GL_VERTEX_ARRAY);
    glVertexPointer(2, GL_FLOAT, 0, points.data());
    glDrawArrays(GL_LINE_STRIP, 0, static_cast<GLsizei>(points.size() / 2));
}

void endContour(bool close) {
    ShapeState& s = shape();
    // Closing repeats the first vertex: contour A, B, C becomes A, B, C, A, since a line strip
    // does not close itself.
    if (close && s.vertices.size() > s.contourStart) {
        const Vertex& first = *s.vertices[s.contourStart];
        appendVertex(s.vertices, first[0], first[1]);
    }
    if (outlinesAsLineStrips()) {
        if (s.vertices.size() > s.contourStart) {
            drawLineStrip(s.vertices, s.contourStart);
        }
    } else if (s.tessellator != nullptr) {
        gluTessBeginContour(s.tessellator);
        for (size_t i = s.contourStart; i < s.vertices.size(); ++i) {
            double* vertex = s.vertices[i]->data();
            // The same address serves as coordinates and as vertex data, so tessEmitVertex reads
            // the position from the data pointer.
            gluTessVertex(s.tessellator, vertex, vertex);
        }
        gluTessEndContour(s.tessellator);
    }
}

void popShapeSmoothing() {
    if (shape().smoothingPushed) {
        // The flag is cleared first, so a second call pops nothing.
        shape().smoothingPushed = false;
        ofPopLineSmoothing();
    }
}

void GLAPIENTRY tessBeginPrimitive(GLenum type) {
    // GLU reports the primitive type here: triangle fan, strip or list, or a line loop when only
    // boundaries are asked for.
    shape().tessPrimitive = type;
    shape().tessOutput.clear();
}

void GLAPIENTRY tessEmitVertex(void* vertex) {
    const double* coords = static_cast<const double*>(vertex);
    for (int i = 0; i < 3; ++i) {
        shape().tessOutput.push_back(static_cast<float>(coords[i]));
    }
}

// Crossings carry no attributes to interpolate: only the position is kept.
void GLAPIENTRY tessCombineVertex(double coords[3], void* /*neighbours*/[4], float /*weights*/[4],
                                  void** result) {
    VertexList& combined = shape().combineVertices;
    combined.push_back(std::make_unique<Vertex>(Vertex{coords[0], coords[1], coords[2]}));
    *result = combined.back()->data();
}

void GLAPIENTRY tessEndPrimitive() {
    std::vector<float>& output = shape().tessOutput;
    glEnableClientState(GL_VERTEX_ARRAY);
    glVertexPointer(3, GL_FLOAT, 0, output.data());
    glDrawArrays(shape().tessPrimitive, 0, static_cast<GLsizei>(output.size() / 3));
    // Emptied after drawing; tessBeginPrimitive also clears it, so no primitive inherits another's
    // vertices.
    output.clear();
}

void GLAPIENTRY tessError(GLenum code) {
    ofWriteLog(OF_ERROR, "tessError: %s", reinterpret_cast<const char*>(gluErrorString(code)));
}

void registerCallbacks(GLUtesselator* tess) {
    gluTessCallback(tess, GLU_TESS_BEGIN, reinterpret_cast<_GLUfuncptr>(tessBeginPrimitive));
    gluTessCallback(tess, GLU_TESS_VERTEX, reinterpret_cast<_GLUfuncptr>(tessEmitVertex));
    gluTessCallback(tess, GLU_TESS_COMBINE, reinterpret_cast<_GLUfuncptr>(tessCombineVertex));
    gluTessCallback(tess, GLU_TESS_END, reinterpret_cast<_GLUfuncptr>(tessEndPrimitive));
    gluTessCallback(tess, GLU_TESS_ERROR, reinterpret_cast<_GLUfuncptr>(tessError));
}

// A shape started again before it was finished is dropped undrawn. Its smoothing
// push is popped even when it got no tessellator.
void dropOpenShape() {
    ShapeState& s = shape();
    popShapeSmoothing();
    if (s.tessellator == nullptr) {
        return;
    }
    ofWriteLog(OF_WARNING, "ofStartShape: the previous shape was never finished; dropped");
    // Deleting a tessellator inside a polygon reports a missing end: not an error here.
    gluTessCallback(s.tessellator, GLU_TESS_ERROR, nullptr);
    gluDeleteTess(s.tessellator);
    s.tessellator = nullptr;
}

}  // namespace

void ofStartShape() {
    dropOpenShape();
    ShapeState& s = shape();
    // The push happens before the tessellator is made, so a failed gluNewTess still leaves a push
    // that ofFinishShape or the next start pops.
    if (ofSmoothedOutline()) {
        ofPushLineSmoothing();
        s.smoothingPushed = true;
    }
    // Removes the vertices of any dropped shape so they do not join the new one.
    ofClearShapeVertices();
    s.tessellator = gluNewTess();
    if (s.tessellator == nullptr) {
        ofWriteLog(OF_ERROR, "ofStartShape: no tessellator could be made");
        return;
    }
    registerCallbacks(s.tessellator);
    gluTessProperty(s.tessellator, GLU_TESS_WINDING_RULE, ofPolyMode());
    // Outline mode asks GLU for boundary loops instead of filled triangles.
    gluTessProperty(s.tessellator, GLU_TESS_BOUNDARY_ONLY,
                    ofFillMode() == ofFillModeOutline ? 1.0 : 0.0);
    // Tolerance 0 keeps nearby vertices apart, and the fixed +z normal spares GLU from working out
    // the plane.
    gluTessProperty(s.tessellator, GLU_TESS_TOLERANCE, 0.0);
    gluTessNormal(s.tessellator, 0, 0, 1);
    gluTessBeginPolygon(s.tessellator, nullptr);
}

void ofAddVertex(float x, float y) {
    appendVertex(shape().vertices, x, y);
    // A straight vertex ends any Catmull-Rom run.
    ofClearCurvePoints();
}

void ofAddCurvePoint(float x, float y) {
    ShapeState& s = shape();
    appendVertex(s.curvePoints, x, y);
    const size_t count = s.curvePoints.size();
    // Four points are needed: P0 to P3 give the first run of samples, and a fifth point reuses P1
    // to P4, so each later point adds ofCurvePointCount vertices.
    if (count < 4) {
        return;
    }
    float px[4];
    float py[4];
    for (size_t i = 0; i < 4; ++i) {
        px[i] = static_cast<float>((*s.curvePoints[count - 4 + i])[0]);
        py[i] = static_cast<float>((*s.curvePoints[count - 4 + i])[1]);
    }
    for (int i = 0; i < ofCurvePointCount(); ++i) {
        const float t = ofCurveParameter(i);
        appendVertex(s.vertices, ofCatmullRomAt(px[0], px[1], px[2], px[3], t),
                     ofCatmullRomAt(py[0], py[1], py[2], py[3], t));
    }
}

void ofAddBezierSegment(float cx1, float cy1, float cx2, float cy2, float x, float y) {
    ofClearCurvePoints();
    const VertexList& vertices = shape().vertices;
    if (vertices.empty()) {
        return;
    }
    const Vertex& last = *vertices.back();
    // The start point is read from the last vertex before the loop below appends more.
    const ofBezierCubic curveX(static_cast<float>(last[0]), cx1, cx2, x);
    const ofBezierCubic curveY(static_cast<float>(last[1]), cy1, cy2, y);
    for (int i = 0; i < ofCurvePointCount(); ++i) {
        const float t = ofCurveParameter(i);
        // Sampling through ofAddVertex also clears any pending curve points at each step.
        ofAddVertex(curveX.at(t), curveY.at(t));
    }
}

void ofStartContour(bool close) {
    endContour(close);
    // The next contour begins after every vertex given so far.
    shape().contourStart = shape().vertices.size();
}

void ofFinishShape(bool close) {
    endContour(close);
    ShapeState& s = shape();
    if (s.tessellator != nullptr) {
        // Ending the polygon is what runs the callbacks that draw the shape.
        gluTessEndPolygon(s.tessellator);
        gluDeleteTess(s.tessellator);
        s.tessellator = nullptr;
    }
    // Cleared only now, because the tessellator holds these vertex addresses until
    // gluTessEndPolygon returns.
    ofClearShapeVertices();
    // Popped last, so smoothing stays in force for all the drawing above.
    popShapeSmoothing();
}

void ofClearCurvePoints() {
    shape().curvePoints.clear();
}

void ofClearShapeVertices() {
    ShapeState& s = shape();
    s.vertices.clear();
    s.combineVertices.clear();
    s.curvePoints.clear();
    s.contourStart = 0;
}
