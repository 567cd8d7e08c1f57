/*
 * Reads pair kerning straight from the bytes of a font's positioning table. The constructor
 * follows features to lookups and notes where their pair subtables start; Between then searches
 * these with FromPairs, which uses Coverage and ClassOf to place the glyphs. Numbers are read
 * through U16, which gives 0 beyond the end, so counts in a table that is cut short come out as
 * zero.
 */
#include "engine/ui/text/kerning.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace lanista {
namespace {

constexpr uint16_t kXAdvance = 0x0004;
constexpr uint16_t kPairLookup = 2;
constexpr uint16_t kExtensionLookup = 9;

}  // namespace

Kerning::Kerning(std::vector<uint8_t> table) : table_(std::move(table)) {
  // Without a full header of major version 1 no lookups are noted, and Between gives 0 for every
  // pair.
  if (table_.size() < 10 || U16(0) != 1) return;
  const size_t features = U16(6);
  const size_t lookups = U16(8);
  std::vector<uint16_t> chosen;
  for (uint16_t i = 0, count = U16(features); i < count; ++i) {
    const size_t record = features + 2 + size_t(i) * 6;
    // The tag is compared in place, not through U16, so the record's end must be checked first.
    if (record + 6 > table_.size() || std::memcmp(&table_[record], "kern", 4) != 0) continue;
    const size_t feature = features + U16(record + 4);
    for (uint16_t j = 0, n = U16(feature + 2); j < n; ++j) chosen.push_back(U16(feature + 4 + size_t(j) * 2));
  }
  // Each script names the same lookups again; they apply in the order of the list.
  std::ranges::sort(chosen);
  // Without this, a lookup named by two scripts would add its kerning twice in Between.
  chosen.erase(std::unique(chosen.begin(), chosen.end()), chosen.end());

  for (const uint16_t index : chosen) {
    if (index >= U16(lookups)) continue;
    const size_t lookup = lookups + U16(lookups + 2 + size_t(index) * 2);
    const uint16_t type = U16(lookup);
    std::vector<size_t>& subtables = lookups_.emplace_back();
    for (uint16_t k = 0, n = U16(lookup + 4); k < n; ++k) {
      size_t subtable = lookup + U16(lookup + 6 + size_t(k) * 2);
      // An extension subtable only points to the real one, by a 32-bit offset counted from its own
      // start.
      if (type == kExtensionLookup && U16(subtable + 2) == kPairLookup) {
        subtable += size_t(U16(subtable + 4)) << 16 | U16(subtable + 6);
      } else if (type != kPairLookup) {
        // The subtables of a lookup share one type, so the rest are skipped too. The empty list
        // left behind adds nothing.
        break;
      }
      subtables.push_back(subtable);
    }
  }
}

// Adds up what each lookup says of the pair; 0 when none knows it.
int Kerning::Between(uint16_t left, uint16_t right) const {
  int units = 0;
  for (const std::vector<size_t>& subtables : lookups_) {
    // Within a lookup the first subtable that knows the pair decides it.
    for (const size_t subtable : subtables) {
      if (const std::optional<int> found = FromPairs(subtable, left, right)) {
        units += *found;
        break;
      }
    }
  }
  return units;
}

uint16_t Kerning::U16(size_t at) const {
  // The high byte comes first: 0xFF 0xCE gives 0xFFCE, which FromPairs reads as -50 where it
  // stands for an advance.
  return at + 2 > table_.size() ? 0 : uint16_t(table_[at] << 8 | table_[at + 1]);
}

// Gives the glyph's place among the covered ones, or -1. Format 1 is a sorted list, searched by
// halves; format 2 holds ranges.
int Kerning::Coverage(size_t table, uint16_t glyph) const {
  const uint16_t count = U16(table + 2);
  if (U16(table) == 1) {
    size_t low = 0;
    size_t high = count;
    while (low < high) {
      const size_t middle = (low + high) / 2;
      const uint16_t found = U16(table + 4 + middle * 2);
      if (found == glyph) return int(middle);
      if (found < glyph) {
        low = middle + 1;
      } else {
        high = middle;
      }
    }
  } else if (U16(table) == 2) {
    for (size_t range = table + 4; range < table + 4 + size_t(count) * 6; range += 6) {
      // A range of glyphs 10 to 14 that starts at place 3 puts glyph 12 at 5.
      if (glyph >= U16(range) && glyph <= U16(range + 2)) return U16(range + 4) + glyph - U16(range);
    }
  }
  return -1;
}

// Format 1 lists a class for each glyph from the first on, format 2 one for each range. A glyph
// found in neither is in class 0, which is a real row or column of the pair matrix.
uint16_t Kerning::ClassOf(size_t table, uint16_t glyph) const {
  if (U16(table) == 1) {
    const uint16_t first = U16(table + 2);
    return glyph >= first && glyph - first < U16(table + 4) ? U16(table + 6 + size_t(glyph - first) * 2) : 0;
  }
  if (U16(table) == 2) {
    for (size_t range = table + 4; range < table + 4 + size_t(U16(table + 2)) * 6; range += 6) {
      if (glyph >= U16(range) && glyph <= U16(range + 2)) return U16(range + 4);
    }
  }
  return 0;
}

std::optional<int> Kerning::FromPairs(size_t subtable, uint16_t left, uint16_t right) const {
  const int covered = Coverage(subtable + U16(subtable + 2), left);
  if (covered < 0) return {};
  const uint16_t first = U16(subtable + 4);
  // Each bit set in the two value formats stands for one two-byte value in every record.
  const size_t values = 2 * size_t(std::popcount(first) + std::popcount(U16(subtable + 6)));
  // The advance comes after the placements that are there.
  const size_t advance = 2 * size_t(std::popcount(uint16_t(first & (kXAdvance - 1))));
  const auto read = [&](size_t record) {
    return first & kXAdvance ? int(int16_t(U16(record + advance))) : 0;
  };

  if (U16(subtable) == 1) {
    if (covered >= U16(subtable + 8)) return {};
    const size_t set = subtable + U16(subtable + 10 + size_t(covered) * 2);
    // A record is the second glyph followed by the values, and records are sorted by that glyph.
    const size_t size = 2 + values;
    size_t low = 0;
    size_t high = U16(set);
    while (low < high) {
      const size_t middle = (low + high) / 2;
      const size_t record = set + 2 + middle * size;
      const uint16_t second = U16(record);
      if (second == right) return read(record + 2);
      if (second < right) {
        low = middle + 1;
      } else {
        high = middle;
      }
    }
    // The left glyph is covered but this pair is not listed, so Between goes on to the next
    // subtable.
    return {};
  }
  if (U16(subtable) == 2) {
    const uint16_t row = ClassOf(subtable + U16(subtable + 8), left);
    const uint16_t column = ClassOf(subtable + U16(subtable + 10), right);
    const uint16_t columns = U16(subtable + 14);
    // Gives 0 and not nothing: in the class format a covered left glyph settles the pair, and
    // later subtables of the lookup are not asked.
    if (row >= U16(subtable + 12) || column >= columns) return 0;
    // Records lie row by row after 16 bytes of header: with 10 columns and 2 bytes a record, row 2
    // and column 3 lie 46 bytes in.
    return read(subtable + 16 + (size_t(row) * columns + column) * values);
  }
  return {};
}

}  // namespace lanista
