#pragma once

#include <complex>
#include <vector>

// Magnitudes of size / 2 frequency bins of size samples (a power of two) under a Hann window,
// scaled so that a sine of amplitude 1 reads about 1 in its bin. work is scratch space.
void platformAnalyseSpectrum(const float* samples, int size, float* magnitudes,
                             std::vector<std::complex<float>>& work);
