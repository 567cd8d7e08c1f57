#pragma once

#include "engine/ui/sprite.h"

namespace lanista::art {

// The interface's small signs. Goods and items are pictures of their models instead.
// clang-format off
enum class Glyph : uint8_t {
  kClose, kCheck, kLock, kPlus, kMinus, kLeft, kRight, kUp, kDown, kPlay, kPause, kSkip, kSwap, kGear, kGlobe,
  kSpeaker, kExit, kTrash, kInfo, kWarning, kQuest, kScroll, kStar, kLaurel, kTrophy,
  kHeart, kStamina, kStrength, kAgility, kDefense, kVitality, kHappiness, kCourage, kIllness, kHunger, kThirst,
  kSleep, kSword, kSwords, kDagger, kSpear, kAxe, kNet, kShield, kHelmet, kChest, kArm, kLeg,
  kCritical, kPoison, kStun, kLifeSteal, kSkull, kPotion,
  kHourglass, kSun, kMoon, kCoin, kPerson, kHouse, kHammer, kShip, kWheat, kFish, kHook,
  kBag, kHand, kDrop, kJump, kRun, kSplash, kCamera, kEye,
  kCrosshair, kCrosshairBig,
  kCount
};
// clang-format on

const Sprite& GlyphSprite(Glyph glyph);
// From 1 to 6.
const Sprite& DieFace(int pips);

}  // namespace lanista::art
