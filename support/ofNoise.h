#pragma once

// Simplex noise in one to four dimensions: Signed in -1..1, Unit mapped onto 0..1.
float ofSimplexNoiseSigned(float x);
float ofSimplexNoiseSigned(float x, float y);
float ofSimplexNoiseSigned(float x, float y, float z);
float ofSimplexNoiseSigned(float x, float y, float z, float w);
float ofSimplexNoiseUnit(float x);
float ofSimplexNoiseUnit(float x, float y);
float ofSimplexNoiseUnit(float x, float y, float z);
float ofSimplexNoiseUnit(float x, float y, float z, float w);
