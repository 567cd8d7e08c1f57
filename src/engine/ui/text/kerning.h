#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace lanista {

// The pairs of a font's 'kern' feature, read from its glyph positioning table as it is. Only the first
// glyph's advance is changed, which is all that horizontal kerning uses.
class Kerning {
 public:
  Kerning() = default;
  // A table that cannot be read gives no kerning.
  explicit Kerning(std::vector<uint8_t> table);

  // In font units, to add to the left glyph's advance.
  int Between(uint16_t left, uint16_t right) const;

 private:
  uint16_t U16(size_t at) const;
  int Coverage(size_t table, uint16_t glyph) const;
  uint16_t ClassOf(size_t table, uint16_t glyph) const;
  // Nothing when the subtable does not know the pair.
  std::optional<int> FromPairs(size_t subtable, uint16_t left, uint16_t right) const;

  std::vector<uint8_t> table_;
  // For each lookup of the feature, where its pair adjustment subtables begin.
  std::vector<std::vector<size_t>> lookups_;
};

}  // namespace lanista
