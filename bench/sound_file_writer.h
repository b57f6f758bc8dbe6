#pragma once

#include <string>
#include <vector>

// Writes samples (-1 to 1, frames interleaved) through libsndfile in format, an SF_FORMAT_*
// container and encoding; false, with a line on standard error, when it cannot.
bool saveSoundSamples(const std::string& path, int format, int sampleRate, int channels,
                      const std::vector<float>& samples);
