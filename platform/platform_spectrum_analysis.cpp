/*
 * Turns a block of real samples into magnitudes of its frequency bins: platformAnalyseSpectrum
 * windows the samples into the caller's complex scratch buffer, runs the in-place radix-2
 * transform on it, then scales the lower half of the bins. The transform first puts the data in
 * bit-reversed order, then merges pairs of ever longer runs.
 */
#include "platform_spectrum_analysis.h"

#include <cmath>
#include <utility>

namespace {

constexpr double PI = 3.14159265358979323846;

// Puts each element at the index with its bits reversed, the order the butterflies want.
void reorderByReversedBits(std::complex<float>* data, int size) {
    // j holds the bit reversal of i, advanced by a reversed-order increment; swapping only when i
    // < j moves each pair once. For size 8, index 1 (001) swaps with 4 (100) and index 3 (011)
    // with 6 (110).
    for (int i = 1, j = 0; i < size; ++i) {
        int bit = size >> 1;
        for (; j & bit; bit >>= 1) {
            j ^= bit;
        }
        j ^= bit;
        if (i < j) {
            std::swap(data[i], data[j]);
        }
    }
}

// In-place iterative radix-2 transform.
void transform(std::complex<float>* data, int size) {
    reorderByReversedBits(data, size);
    for (int length = 2; length <= size; length <<= 1) {
        const double angle = -2.0 * PI / length;
        const std::complex<double> unit(std::cos(angle), std::sin(angle));
        for (int start = 0; start < size; start += length) {
            std::complex<double> twiddle(1.0, 0.0);
            for (int k = 0; k < length / 2; ++k) {
                const std::complex<float> even = data[start + k];
                const std::complex<float> odd =
                    data[start + k + length / 2] * std::complex<float>(twiddle);
                data[start + k] = even + odd;
                data[start + k + length / 2] = even - odd;
                twiddle *= unit;
            }
        }
    }
}

}  // namespace

void platformAnalyseSpectrum(const float* samples, int size, float* magnitudes,
                             std::vector<std::complex<float>>& work) {
    work.resize(size);
    for (int i = 0; i < size; ++i) {
        const double hann = 0.5 - 0.5 * std::cos(2.0 * PI * i / size);
        work[i] = std::complex<float>(static_cast<float>(samples[i] * hann), 0.0f);
    }
    transform(work.data(), size);
    // The Hann window sums to size / 2, and a real sine splits between two mirrored bins.
    const float scale = 4.0f / size;
    // Only the first size / 2 bins are kept; for real input the upper half mirrors them.
    for (int i = 0; i < size / 2; ++i) {
        magnitudes[i] = std::abs(work[i]) * scale;
    }
}
