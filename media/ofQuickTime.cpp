#include "ofQuickTime.h"

// The movie toolkit is never started in this program, so there is nothing to close yet.
void ofCloseQuickTime() {}
