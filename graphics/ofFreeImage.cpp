#include "ofFreeImage.h"

#include <FreeImage.h>

namespace {

bool freeImageStarted = false;

}  // namespace

void ofStartFreeImage() {
    if (!freeImageStarted) {
        FreeImage_Initialise();
        freeImageStarted = true;
    }
}

void ofShutdownFreeImage() {
    if (freeImageStarted) {
        FreeImage_DeInitialise();
        freeImageStarted = false;
    }
}
