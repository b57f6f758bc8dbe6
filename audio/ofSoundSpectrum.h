#pragma once

// The spectrum of the mixed output in nBands bands (1 to 8192). The array belongs to the
// sound module and is overwritten by the next call.
float* ofSoundGetSpectrum(int nBands);
