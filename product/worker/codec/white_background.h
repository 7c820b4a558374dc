#pragma once

namespace tulvio::worker {

// JPEG has no transparency. A transparent area shown as black (what dropping the alpha channel
// gives) hides dark content and surprises people; white is what a printed page would show.
// Works in place on 8-bit RGBA rows; the alpha byte is left as it is and ignored afterwards.
void flatten_onto_white(unsigned char* rgba, int width, int height, int stride, bool premultiplied);

}  // namespace tulvio::worker
