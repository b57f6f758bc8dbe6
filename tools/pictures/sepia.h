#pragma once

// Sets the draw colour to a tone of sepia: 0 is the darkest brown, 1 the palest cream; tones
// outside 0..1 are held at the ends.
void setSepia(float tone, int alpha = 255);
