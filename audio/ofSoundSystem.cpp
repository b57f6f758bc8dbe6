#include "ofSoundSystem.h"

// No sound system is started yet, so there is nothing to close.
void ofSoundCloseSystem() {}
