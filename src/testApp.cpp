/*
 * Defines the app's draw callback with an empty body, so it renders nothing.
 */
#include "testApp.h"

void testApp::draw() {}
