#pragma once

#include <GL/glew.h>

// Draws one quad from four 2D vertices and their texture coordinates with the texture
// already bound; texture coordinates are enabled for this call only.
void ofDrawTexturedQuad(const GLfloat vertices[8], const GLfloat texCoords[8]);
