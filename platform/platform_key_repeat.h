#pragma once

// Makes a held key repeat as presses only, without a release before each press.
void platformUsePressOnlyKeyRepeat();
