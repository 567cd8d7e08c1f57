#pragma once

#include <string>
#include <string_view>

namespace lanista {

constexpr char32_t kBrokenCharacter = 0xFFFD;

// Each byte that is not part of a valid sequence becomes kBrokenCharacter.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace lanista
