#pragma once
#include <string>

#include "pc/host/picture.h"

namespace pc::host {

// The picture as a sixel image of width x height pixels (scaled to it pixel
// for pixel, nearest), in the 16 colours of the PC: every pixel is drawn,
// black too, so that it covers an image shown before it. Rows below height
// in the last band of six are left as they are.
std::string SixelImage(const Image& picture, int width, int height);

}  // namespace pc::host
