#pragma once

// Swap-interval control, decided from the GLX extension string of the current context.
bool platformSwapControlAvailable();
void platformSetSwapInterval(int interval);
