#pragma once

#include "ofTypes.h"

// A copy of the drawing state in force, unlinked from it.
ofStyle ofGetActiveStyle();
// Makes a style the drawing state, through the same setters a caller would use.
void ofApplyStyle(ofStyle style);
// Saves the active style; beyond 32 saved styles the oldest is dropped.
void ofSaveStyle();
// Applies and forgets the newest saved style; nothing when none is saved.
void ofRestoreStyle();
