#include "engine/ui/text/utf8.h"

#include <bit>
#include <cstdint>

namespace lanista {
namespace {

// The smallest character that needs each length. A longer form of a smaller one is invalid.
constexpr char32_t kFirstOfLength[] = {0, 0, 0x80, 0x800, 0x10000};

// Returns the length of the first sequence, or 0 when it is broken.
size_t DecodeOne(std::string_view text, char32_t& character) {
  character = uint8_t(text[0]);
  const size_t length = std::countl_one(uint8_t(text[0]));
  if (length == 0) return 1;
  if (length == 1 || length > 4 || length > text.size()) return 0;

  character &= 0x7F >> length;
  for (size_t i = 1; i < length; ++i) {
    if ((text[i] & 0xC0) != 0x80) return 0;
    character = character << 6 | (text[i] & 0x3F);
  }
  const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
  return character < kFirstOfLength[length] || character > 0x10FFFF || surrogate ? 0 : length;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string decoded;
  while (!text.empty()) {
    char32_t character = 0;
    const size_t length = DecodeOne(text, character);
    decoded += length > 0 ? character : kBrokenCharacter;
    text.remove_prefix(length > 0 ? length : 1);
  }
  return decoded;
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string encoded;
  for (const char32_t character : text) {
    int length = 4;
    while (character < kFirstOfLength[length]) --length;
    const char32_t lead = length == 1 ? 0 : 0xFF00 >> length;
    encoded += char(lead | character >> 6 * (length - 1));
    for (int i = length - 2; i >= 0; --i) encoded += char(0x80 | (character >> 6 * i & 0x3F));
  }
  return encoded;
}

}  // namespace lanista
