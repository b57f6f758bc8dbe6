#pragma once

// Keeps Mesa's software driver mapped until the process ends. The driver is otherwise
// unloaded before a leak checker runs at exit, which then cannot name (nor pass over) the
// allocations the driver keeps for the life of the process.
void platformKeepGlDriverMapped();
