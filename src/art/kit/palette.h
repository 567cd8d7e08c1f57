/*
 * Holds the shared colours as compile-time constants. Drawing code uses them by name and derives
 * lighter, darker or mixed tones on the spot with Shaded and Mix, so changing a value here shifts
 * those tones as well as the plain colour.
 */
#pragma once

#include "engine/core/color.h"

namespace lanista::art {

constexpr Color kSand = Rgb(0xD9BC85);
constexpr Color kTravertine = Rgb(0xE4D8BE);
constexpr Color kPlaster = Rgb(0xEBCFA3);
constexpr Color kWallRed = Rgb(0x9E3528);
constexpr Color kRoofTile = Rgb(0xB85C38);
constexpr Color kTimber = Rgb(0x6E4A2E);
constexpr Color kOlive = Rgb(0x7C8A4A);
constexpr Color kCypress = Rgb(0x35533A);
constexpr Color kSea = Rgb(0x2F8296);
constexpr Color kBronze = Rgb(0xB5803A);
constexpr Color kIron = Rgb(0x6F757C);
constexpr Color kPurple = Rgb(0x5C2A55);
constexpr Color kUmber = Rgb(0x2A1D16);
constexpr Color kParchment = Rgb(0xF0E2C0);
constexpr Color kGold = Rgb(0xE2B347);
constexpr Color kSteel = Rgb(0xB9C0C7);
constexpr Color kLeather = Rgb(0x7A4B2A);
constexpr Color kLinen = Rgb(0xEDE4CF);
constexpr Color kStraw = Rgb(0xD8B553);
constexpr Color kMarble = Rgb(0xF2EEE4);

}  // namespace lanista::art
