/*
 * Finds, measures and renders glyphs with FreeType, through a Library that opens each font file at
 * first use. Find and Kern remember their results, while Render draws anew at each call. A Glyph
 * carries the number of its font, which ties later calls to the same file. Advances and kerning
 * are shares of the text size, multiplied by the same file scale that Render applies to its
 * pixels.
 */
#include "engine/ui/text/fonts.h"

#include <array>
#include <optional>
#include <stdexcept>
#include <vector>

#include <ft2build.h>
#include FT_ADVANCES_H
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

#include "engine/core/paths.h"
#include "engine/ui/text/kerning.h"

namespace lanista {
namespace {

struct FontFile {
  const char* path;
  // The Latin faces are small for their em, and are enlarged to match the Chinese.
  float scale;
};

// One for each Face, then the fallback.
constexpr std::array kFiles{
    FontFile{"fonts/LinBiolinum_R.otf", 1.1F}, FontFile{"fonts/LinBiolinum_RB.otf", 1.1F},
    FontFile{"fonts/LinLibertine_RB.otf", 1.1F}, FontFile{"fonts/wqy-microhei.ttc", 1}};
constexpr uint8_t kFallback = kFiles.size() - 1;

// Makes a FreeType release function into a deleter for unique_ptr.
template <auto kRelease>
struct Release {
  void operator()(auto* handle) const { kRelease(handle); }
};

// Light text on a dark panel looks thin when it is blended in sRGB, so partial coverage is lifted.
uint8_t Lifted(uint8_t coverage) { return uint8_t(coverage + coverage * (255 - coverage) / 400); }

}  // namespace

class Fonts::Library {
 public:
  Library() {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("FreeType cannot start");
    library_.reset(library);
  }

  FT_Face Open(uint8_t font) {
    if (!faces_[font]) {
      const std::string path = AssetPath(kFiles[font].path);
      FT_Face face = nullptr;
      // Index 0 takes the first face of the file, as a .ttc collection can hold several.
      if (FT_New_Face(library_.get(), path.c_str(), 0, &face) != 0)
        throw std::runtime_error("Cannot read the font " + path);
      faces_[font].reset(face);
    }
    return faces_[font].get();
  }

  float Kern(uint8_t font, uint16_t left, uint16_t right) {
    FT_Face face = Open(font);
    // A font without the table gets an empty Kerning, which is kept as well, so the table is
    // looked for only once.
    if (!kernings_[font]) kernings_[font] = Kerning(Table(face, FT_MAKE_TAG('G', 'P', 'O', 'S')));
    // With 1000 units to the em and a scale of 1.1, -50 units become -0.055.
    return float(kernings_[font]->Between(left, right)) / float(face->units_per_EM) * kFiles[font].scale;
  }

  Glyph Load(char32_t character, uint8_t font) {
    FT_Face face = Open(font);
    const FT_UInt index = FT_Get_Char_Index(face, character);
    FT_Fixed advance = 0;
    // Unscaled advances come in font units, so they do not depend on the size that Render last set
    // on the face.
    FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &advance);
    return {font, uint16_t(index), float(advance) / float(face->units_per_EM) * kFiles[font].scale};
  }

 private:
  static std::vector<uint8_t> Table(FT_Face face, FT_ULong tag) {
    FT_ULong length = 0;
    // The first call, without a buffer, only asks for the length; the second fills the buffer.
    if (FT_Load_Sfnt_Table(face, tag, 0, nullptr, &length) != 0) return {};
    std::vector<uint8_t> table(length);
    if (FT_Load_Sfnt_Table(face, tag, 0, table.data(), &length) != 0) return {};
    return table;
  }

  // Declared before the faces, so it is destroyed after them: FreeType must not be shut down while
  // they are open.
  std::unique_ptr<FT_LibraryRec_, Release<FT_Done_FreeType>> library_;
  std::array<std::unique_ptr<FT_FaceRec, Release<FT_Done_Face>>, kFiles.size()> faces_;
  std::array<std::optional<Kerning>, kFiles.size()> kernings_;
};

Fonts::Fonts() : library_(std::make_unique<Library>()) {}
// Defined here because unique_ptr needs the complete Library to delete it.
Fonts::~Fonts() = default;

Glyph Fonts::Find(char32_t character, Face face) {
  // The face takes the lowest two bits, which leaves room for four: 'A' (0x41) in bold has the key
  // 0x105.
  const auto [entry, isNew] = glyphs_.try_emplace(character << 2 | uint32_t(face));
  Glyph& glyph = entry->second;
  if (isNew) {
    // Tries the face itself, then the regular one, then the fallback. A character that none of
    // them has keeps index 0 and the fallback's advance, and is not searched for again.
    for (const uint8_t font : {uint8_t(face), uint8_t(Face::kRegular), kFallback}) {
      if (glyph.index == 0) glyph = library_->Load(character, font);
    }
  }
  return glyph;
}

float Fonts::Kern(Glyph left, Glyph right) {
  // Glyph indices mean something only within their own font, so pairs across fonts have no
  // kerning.
  if (left.font != right.font || left.index == 0 || right.index == 0) return 0;
  const uint64_t pair = uint64_t(left.font) << 32 | uint64_t(left.index) << 16 | right.index;
  const auto [entry, isNew] = kerns_.try_emplace(pair);
  if (isNew) entry->second = library_->Kern(left.font, left.index, right.index);
  return entry->second;
}

GlyphImage Fonts::Render(Glyph glyph, float pixelSize, float shift) {
  FT_Face face = library_->Open(glyph.font);
  // The size is in 64ths of a point, and at 72 dpi a point is a pixel: 16 pixels at scale 1.1 give
  // 1126.
  FT_Set_Char_Size(face, 0, FT_F26Dot6(pixelSize * kFiles[glyph.font].scale * 64), 72, 72);
  FT_Vector nudge{FT_Pos(shift * 64), 0};
  // Size and transform stay on the shared face, so both are set at every call; a shift of 0 must
  // clear the last one.
  FT_Set_Transform(face, nullptr, &nudge);
  if (FT_Load_Glyph(face, glyph.index, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0)
    return {};

  const FT_Bitmap& coverage = face->glyph->bitmap;
  GlyphImage image{Bitmap(int(coverage.width), int(coverage.rows), kWhite),
                   Vec2(face->glyph->bitmap_left, -face->glyph->bitmap_top)};
  for (int y = 0; y < image.pixels.height; ++y) {
    // Rows lie `pitch` bytes apart, which can be more than the width.
    for (int x = 0; x < image.pixels.width; ++x)
      image.pixels.At(x, y).a = Lifted(coverage.buffer[y * coverage.pitch + x]);
  }
  return image;
}

}  // namespace lanista
