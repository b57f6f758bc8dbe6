// Built into the game and the examples only with the sanitizers. Mesa's driver keeps
// allocations for the life of the process that the leak checker reports at exit; the driver is
// kept mapped so that they can be named, and passed over by name. Our own code never runs beneath
// the driver's frames.
#include "platform_gl_driver.h"

extern "C" const char* __lsan_default_suppressions() {
    return "leak:swrast_dri\n";
}

namespace {

[[maybe_unused]] const bool driverKept = (platformKeepGlDriverMapped(), true);

}  // namespace
