/*
 * Draws a quad from client-side arrays as a four-vertex triangle fan.
 */
#include "ofTexturedQuad.h"

void ofDrawTexturedQuad(const GLfloat vertices[8], const GLfloat texCoords[8]) {
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glTexCoordPointer(2, GL_FLOAT, 0, texCoords);
    glEnableClientState(GL_VERTEX_ARRAY);
    glVertexPointer(2, GL_FLOAT, 0, vertices);
    glDrawArrays(GL_TRIANGLE_FAN, 0, 4);
    // The vertex array client state stays enabled afterward.
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
}
