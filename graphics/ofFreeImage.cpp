#include "ofFreeImage.h"

#include <FreeImage.h>

namespace {

bool ofFreeImageStarted = false;

}  // namespace

void ofStartFreeImage() {
    if (!ofFreeImageStarted) {
        FreeImage_Initialise();
        // Camera raw detection runs LibRaw over every file no other format claims, and fuzzing
        // saw the heap damaged there: raw files are left unrecognised instead.
        FreeImage_SetPluginEnabled(FIF_RAW, FALSE);
        ofFreeImageStarted = true;
    }
}

void ofShutdownFreeImage() {
    if (ofFreeImageStarted) {
        FreeImage_DeInitialise();
        ofFreeImageStarted = false;
    }
}
