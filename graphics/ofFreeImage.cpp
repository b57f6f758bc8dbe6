#include "ofFreeImage.h"

#include <FreeImage.h>

namespace {

bool ofFreeImageStarted = false;

}  // namespace

void ofStartFreeImage() {
    if (!ofFreeImageStarted) {
        FreeImage_Initialise();
        ofFreeImageStarted = true;
    }
}

void ofShutdownFreeImage() {
    if (ofFreeImageStarted) {
        FreeImage_DeInitialise();
        ofFreeImageStarted = false;
    }
}
