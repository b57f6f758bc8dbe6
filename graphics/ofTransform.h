#pragma once

// Thin wrappers over the GL matrix stack; each acts on the current matrix.
void ofSaveTransform();
void ofRestoreTransform();
void ofApplyTranslation(float x, float y, float z);
void ofApplyScale(float x, float y, float z);
void ofApplyRotation(float degrees, float x, float y, float z);
void ofApplyRotation(float degrees);  // about z
void ofApplyRotationX(float degrees);
void ofApplyRotationY(float degrees);
void ofApplyRotationZ(float degrees);
