#pragma once

#include <optional>
#include <vector>

#include "art/kit/palette.h"
#include "art/people/body.h"
#include "art/people/role.h"

namespace lanista::art {

enum class Hair : uint8_t { kBald, kTonsure, kCropped, kCurly, kLong, kTopknot, kBun, kBraid };
enum class Beard : uint8_t { kNone, kStubble, kMoustache, kShort, kFull, kLong };
enum class Mood : uint8_t { kCalm, kCheerful, kStern, kSad };

struct Features {
  Color skin;
  Color hairColor;
  Hair hair = Hair::kCropped;
  Beard beard = Beard::kNone;
  Mood mood = Mood::kCalm;
  Color eyes = Rgb(0x4A2E1A);
  float nose = 1;
};

// What is worn next to the skin. A work tunic leaves the right shoulder bare.
enum class Cut : uint8_t { kLoincloth, kWorkTunic, kTunic, kLongTunic, kRobe, kDress };

// clang-format off
enum class Extra : uint8_t {
  kToga, kCloak, kShawl, kApron, kBibApron, kStripes, kSatchel, kBaldric, kNecklace, kBracers, kShackles, kScars,
  kLeatherCuirass, kBandedCuirass, kMuscleCuirass,
  kHeadband, kWreath, kHood, kVeil, kTurban, kStrawHat, kCap, kPointedCap, kMask, kEyepatch, kGuardHelmet, kOfficerHelmet
};
// clang-format on

struct Worn {
  Extra extra;
  Color color = kLeather;
};

// All that makes one person look unlike another.
struct Look {
  Physique physique;
  Features features;
  Cut cut = Cut::kTunic;
  Color cloth = kLinen;
  // The border of hem and sleeves, or the flap of a loincloth.
  std::optional<Color> trim{};
  Color belt = kLeather;
  std::vector<Worn> extras{};
  std::vector<Prop> carries{};
  float scale = 1;
  bool barefoot = false;
};

Look LookOf(Role role, int variant);
Look FighterLook(int variant);

// The whole person but for the props.
MeshPtr PersonMesh(const Look& look);
// Without hair, which a helmet replaces.
MeshPtr FighterMesh(const Look& look);

void DrawHead(const Pen& pen, const Body& body, const Features& features);
void DrawHair(const Pen& pen, const Body& body, const Features& features);
void DrawExtra(const Limbs& limbs, const Body& body, Worn worn);
void DrawProp(const Limbs& limbs, Prop prop);

}  // namespace lanista::art
