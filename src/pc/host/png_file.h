#pragma once
#include <optional>
#include <string>

#include "pc/host/picture.h"

namespace pc::host {

// The picture as PNG bytes (8-bit RGB).
std::string EncodePng(const Image& image);
// Reads a PNG written by EncodePng or any 8-bit RGB or RGBA PNG; nullopt
// when the bytes are not such a file.
std::optional<Image> DecodePng(const std::string& bytes);
// Written whole and atomically; false when it could not be.
bool WritePng(const std::string& path, const Image& image);

}  // namespace pc::host
