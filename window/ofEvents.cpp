/*
 * The one event set that the window callbacks and the exit routine dispatch to.
 */
#include "ofEvents.h"

ofAppEventSet ofAppEvents;
