#pragma once

#include <string>

#include "engine/core/bitmap.h"

namespace lanista {

// Throws when the file cannot be written.
void WritePng(const Bitmap& picture, const std::string& path);

}  // namespace lanista
