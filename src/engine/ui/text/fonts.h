#pragma once

#include <memory>
#include <unordered_map>

#include "engine/core/bitmap.h"
#include "engine/ui/style.h"

namespace lanista {

struct Glyph {
  uint8_t font = 0;
  // Zero is the font's mark for a character it lacks.
  uint16_t index = 0;
  // As a share of the text size, so that a layout holds at every scale.
  float advance = 0;
};

struct GlyphImage {
  // White, with the coverage in alpha.
  Bitmap pixels;
  // From the pen, on the baseline, to the top left corner.
  Vec2 offset{0};
};

// The faces, each backed by a font with Chinese. A file is opened when first needed; a missing one throws.
class Fonts {
 public:
  Fonts();
  ~Fonts();

  Glyph Find(char32_t character, Face face);
  bool HasGlyph(char32_t character, Face face = Face::kRegular) { return Find(character, face).index != 0; }
  // What to add to the left one's advance when the right one follows, as a share of the text size.
  float Kern(Glyph left, Glyph right);
  // `shift` moves it right by part of a pixel.
  GlyphImage Render(Glyph glyph, float pixelSize, float shift);

 private:
  class Library;

  std::unique_ptr<Library> library_;
  std::unordered_map<uint32_t, Glyph> glyphs_;
  std::unordered_map<uint64_t, float> kerns_;
};

}  // namespace lanista
