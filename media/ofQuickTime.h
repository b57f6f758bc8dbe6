/*
 * Declares ofCloseQuickTime, which takes no arguments and returns nothing.
 */
#pragma once

void ofCloseQuickTime();
