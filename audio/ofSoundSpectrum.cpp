/*
 * Computes a spectrum of the mixed output in a requested number of bands. The platform fills n raw
 * bins, where n is the bands rounded up to a power of two and is never below the platform minimum.
 * Each bin becomes 20·log10(1 + value). The bins are then copied as they are when n equals the
 * bands, or else spread over the bands, divided by the bins per band and capped at 1. All three
 * arrays live at file scope, so the returned pointer shows only the latest call.
 */
#include "ofSoundSpectrum.h"

#include <algorithm>
#include <cmath>

#include "ofLog.h"
#include "ofMath.h"
#include "ofSoundSystem.h"

namespace {

constexpr int OF_SPECTRUM_SIZE = PLATFORM_SOUND_MAX_SPECTRUM;

float ofSoundRawSpectrum[OF_SPECTRUM_SIZE];
float ofSoundDecibelSpectrum[OF_SPECTRUM_SIZE];
// Bands are resampled only when fewer than 8192, so a rounding slip past the last band
// still lands inside the array.
float ofSoundBandSpectrum[OF_SPECTRUM_SIZE];

void toDecibels(int n) {
    for (int i = 0; i < n; ++i) {
        const float logarithm = static_cast<float>(std::log10(1.0 + ofSoundRawSpectrum[i]));
        ofSoundDecibelSpectrum[i] = 20.0f * logarithm;
    }
}

// Spreads n decibel bins over nBands bands; a bin that straddles a band boundary is shared
// between the two bands in proportion.
void resample(int n, int nBands) {
    // step is the number of bins in each band, never below 1; for example, 1024 bins over 100
    // bands gives 10.24.
    const float step = std::max(1.0f, static_cast<float>(n) / nBands);
    int currentBand = 0;
    for (int i = 0; i < n; ++i) {
        const float d = ofSoundDecibelSpectrum[i];
        const float boundary = (currentBand + 1) * step;
        if (i < boundary) {
            ofSoundBandSpectrum[currentBand] += d;
            continue;
        }
        // With step 2.5, bins 0 to 2 fall fully in band 0; bin 3 is the first past the boundary,
        // so f = 2.5 − 2 = 0.5, and half of it goes to band 0 and half to band 1.
        const float f = boundary - (i - 1);
        ofSoundBandSpectrum[currentBand] += f * d;
        ++currentBand;
        if (currentBand >= nBands) {
            ofWriteLog(OF_ERROR, "ofSoundGetSpectrum - currentBand >= nBands");
        }
        ofSoundBandSpectrum[currentBand] += (1 - f) * d;
    }
    for (int band = 0; band < nBands; ++band) {
        ofSoundBandSpectrum[band] = std::min(1.0f, ofSoundBandSpectrum[band] / step);
    }
}

}  // namespace

float* ofSoundGetSpectrum(int nBands) {
    ofSoundInitSystem();
    // Cleared on every call, because resample only adds into the bands, and a refused count
    // returns this zeroed array.
    std::fill(std::begin(ofSoundBandSpectrum), std::end(ofSoundBandSpectrum), 0.0f);
    if (nBands > OF_SPECTRUM_SIZE) {
        ofWriteLog(OF_ERROR,
                   "error in ofSoundGetSpectrum, the maximum number of bands is 8192 - you "
                   "asked for %i we will return 8192",
                   nBands);
        nBands = OF_SPECTRUM_SIZE;
    } else if (nBands <= 0) {
        ofWriteLog(OF_ERROR, "error in ofSoundSpectrum, you've asked for %i bands, minimum is 1",
                   nBands);
        return ofSoundBandSpectrum;
    }
    const int n = std::max(PLATFORM_SOUND_MIN_SPECTRUM, ofRoundUpToPow2(nBands));
    if (platformSoundGetSpectrum(ofSoundGetSystem(), ofSoundRawSpectrum, n, 0,
                                 PLATFORM_SOUND_WINDOW_HANNING) != PLATFORM_SOUND_OK) {
        // A failed read gives zeros, which become 0 dB, rather than leaving the previous call's
        // bins in place.
        std::fill_n(ofSoundRawSpectrum, n, 0.0f);
    }
    toDecibels(n);
    if (n == nBands) {
        std::copy(ofSoundDecibelSpectrum, ofSoundDecibelSpectrum + n, ofSoundBandSpectrum);
    } else {
        resample(n, nBands);
    }
    return ofSoundBandSpectrum;
}
