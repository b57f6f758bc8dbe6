/*
 * Sets the starting GL and module state for a window and builds a perspective projection. In it,
 * the z = 0 plane shows one unit per pixel, with the origin at the top left and y pointing down.
 * The projection reads the current window size, so it has to be rebuilt whenever the window size
 * changes.
 */
#include "ofGraphicsDefaults.h"

#include <GL/glew.h>
#include <GL/glu.h>

#include <algorithm>
#include <cmath>

#include "ofAppRunner.h"
#include "ofBackground.h"
#include "ofDrawState.h"

void ofApplyGraphicsDefaults() {
    glEnableClientState(GL_VERTEX_ARRAY);
    glDisableClientState(GL_NORMAL_ARRAY);
    glDisableClientState(GL_COLOR_ARRAY);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glDisable(GL_LINE_SMOOTH);
    ofDisableLineSmoothing();
    ofDisableBlending();
    const int grey = 200;
    // Clears to mid-light grey; drawing starts in opaque white.
    ofSetClearColor(grey, grey, grey);
    ofSetDrawColor(255, 255, 255, 255);
}

void ofSetPixelProjection() {
    const float width = static_cast<float>(ofWindowWidth());
    // A zero height would divide by zero in the distance and the aspect.
    const float height = static_cast<float>(std::max(ofWindowHeight(), 1));
    const float halfWidth = 0.5f * width;
    const float halfHeight = 0.5f * height;
    // A 60-degree field of view has a half angle of PI / 6, so this distance makes z = 0 exactly
    // the window height. For a height of 600, the distance is 300 / 0.577, about 519.6, with near
    // about 52 and far about 5196.
    const float distance = halfHeight / std::tan(static_cast<float>(M_PI / 6));
    const float nearPlane = distance / 10.0f;
    const float farPlane = distance * 10.0f;
    const float aspect = width / height;

    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(60, aspect, nearPlane, farPlane);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // The eye sits above the window centre and looks straight down the z axis.
    gluLookAt(halfWidth, halfHeight, distance, halfWidth, halfHeight, 0, 0, 1, 0);
    // Together with the translation, this maps y to height - y, so y = 0 is the top row.
    glScalef(1, -1, 1);
    glTranslatef(0, -height, 0);
}
