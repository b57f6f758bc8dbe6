/*
 * Asks GLX whether this thread has a current OpenGL context.
 */
#include "platform_gl_context.h"

#include <GL/glx.h>

bool platformHasGlContext() {
    return glXGetCurrentContext() != nullptr;
}
