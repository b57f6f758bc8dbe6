/*
 * Each function issues one fixed-function GL matrix call; translations, scales and rotations
 * multiply onto the current matrix, so their call order matters.
 */
#include "ofTransform.h"

#include <GL/glew.h>

// Pair each call with ofRestoreTransform, since the GL matrix stack has limited depth.
void ofSaveTransform() {
    glPushMatrix();
}

void ofRestoreTransform() {
    glPopMatrix();
}

void ofApplyTranslation(float x, float y, float z) {
    glTranslatef(x, y, z);
}

void ofApplyScale(float x, float y, float z) {
    glScalef(x, y, z);
}

void ofApplyRotation(float degrees, float x, float y, float z) {
    glRotatef(degrees, x, y, z);
}

void ofApplyRotation(float degrees) {
    glRotatef(degrees, 0, 0, 1);
}

void ofApplyRotationX(float degrees) {
    glRotatef(degrees, 1, 0, 0);
}

void ofApplyRotationY(float degrees) {
    glRotatef(degrees, 0, 1, 0);
}

void ofApplyRotationZ(float degrees) {
    glRotatef(degrees, 0, 0, 1);
}
