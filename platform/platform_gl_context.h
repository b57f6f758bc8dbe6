#pragma once

// Whether an OpenGL context is current on this thread. Work that needs one (texture
// creation) is skipped without it, e.g. during static construction.
bool platformHasGlContext();
