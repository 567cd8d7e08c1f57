/*
 * Encodes a bitmap as a four-channel PNG, which a callback streams into a binary file.
 */
#include "engine/render/png.h"

#include <fstream>
#include <stdexcept>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>

namespace lanista {

void WritePng(const Bitmap& picture, const std::string& path) {
  std::ofstream file(path, std::ios::binary);
  const auto write = [](void* stream, void* bytes, int count) {
    static_cast<std::ofstream*>(stream)->write(static_cast<const char*>(bytes), count);
  };
  const bool encoded =
      stbi_write_png_to_func(write, &file, picture.width, picture.height, 4, picture.pixels.data(), 0);
  // The callback reports nothing, but a failed open or write leaves the stream in error, so the
  // test after the flush catches those too.
  if (!encoded || !file.flush()) throw std::runtime_error("cannot write " + path);
}

}  // namespace lanista
