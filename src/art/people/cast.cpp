/*
 * Decides how everybody looks: a role and a variant number become a Look with build, features,
 * clothes, colours, extras and things in hand. Named characters are written out in full and ignore
 * the variant, while crowds, slaves and fighters take some or all of their features from the small
 * tables, indexed by that number. Nothing is random or remembered, so the same role and variant
 * give the same person again.
 */
#include "art/people/look.h"

namespace lanista::art {
namespace {

using enum Extra;
using enum Cut;
using enum Mood;

constexpr Color kFair = Rgb(0xE8B18A);
constexpr Color kTan = Rgb(0xDCA275);
constexpr Color kSwarthy = Rgb(0xC48859);
constexpr Color kBrown = Rgb(0x9C6440);
constexpr Color kDark = Rgb(0x74482F);

constexpr Color kRaven = Rgb(0x2A211F);
constexpr Color kChestnut = Rgb(0x56351F);
constexpr Color kAuburn = Rgb(0x97461F);
constexpr Color kFlaxen = Rgb(0xC59A4E);
constexpr Color kGrey = Rgb(0x8F8B86);
constexpr Color kSnow = Rgb(0xE4E0D8);

constexpr Color kWoad = Rgb(0x3D6491);
constexpr Color kTeal = Rgb(0x2F7F7A);
constexpr Color kSaffron = Rgb(0xDB9F35);
constexpr Color kRust = Rgb(0xB25A31);
constexpr Color kRose = Rgb(0xCB6574);
constexpr Color kSacking = Rgb(0x9F8964);
constexpr Color kSoot = Rgb(0x3B3637);
constexpr Color kScar = Rgb(0xB5604F);

// Repeated entries are more frequent: tan and fair each take two places in seven.
constexpr Color kSkins[] = {kTan, kSwarthy, kFair, kDark, kTan, kBrown, kFair};
// Entries are all different and their number is odd, which LookOf needs to keep cloth and trim
// apart.
constexpr Color kDyes[] = {kWallRed, kWoad, kSaffron, kOlive, kTeal, kRust, kPurple, kLinen, kRose};
constexpr Hair kMensHair[] = {Hair::kCropped, Hair::kCurly,   Hair::kLong,
                              Hair::kBald,    Hair::kCropped, Hair::kTopknot};
constexpr Hair kWomensHair[] = {Hair::kBun, Hair::kBraid, Hair::kLong};
constexpr Beard kBeards[] = {Beard::kStubble, Beard::kShort, Beard::kMoustache, Beard::kFull, Beard::kNone};
constexpr Color kHairColors[] = {kChestnut, kRaven, kAuburn, kRaven, kFlaxen};
// The order matters: Stranger gives dark skins the first entry, and the named characters below
// pick theirs by position.
constexpr Color kEyeColors[] = {Rgb(0x4A2E1A), Rgb(0x4F7D9B), Rgb(0x56733F)};

// The tables differ in length, so that their combinations take long to repeat.
template <class T, size_t N>
T Nth(const T (&table)[N], int index) {
  // The cast keeps a negative index in range, since it wraps to a large number and not to a
  // negative remainder. Returning a copy lets callers pass a braced list that lives only for the
  // call.
  return table[unsigned(index) % N];
}

// Picks every feature from one number. Index 5 gives brown skin, and with it raven hair and the
// first eye colour, then a topknot, stubble and a last value of 0.97.
Features Stranger(int index, Mood mood, bool woman = false) {
  const Color skin = Nth(kSkins, index);
  const bool dark = skin == kBrown || skin == kDark;
  return {skin,
          dark ? kRaven : Nth(kHairColors, index + index / 5),
          woman ? Nth(kWomensHair, index) : Nth(kMensHair, index),
          woman ? Beard::kNone : Nth(kBeards, index),
          mood,
          Nth(kEyeColors, dark ? 0 : index),
          0.85F + 0.12F * float(index % 4)};
}

// Measures may go below zero. This build takes the waist of Trunk from 0.143 down to about 0.133.
constexpr Physique kLean{.muscle = -0.3F, .fat = -0.15F};
constexpr Physique kPortly{.fat = 1};
constexpr Physique kBurly{.muscle = 1, .fat = 0.5F};
constexpr Physique kWoman{.woman = true};
constexpr Physique kMatron{.fat = 0.7F, .woman = true};
// Goes into Look's scale and not into Physique, so size and build are set independently.
constexpr float kWomanScale = 0.95F;

}  // namespace

Look LookOf(Role role, int variant) {
  // Sets neighbouring roles three places apart, so that the same variant does not give them the
  // same face.
  const int index = variant + int(role) * 3;
  const Color dye = Nth(kDyes, index);
  // Two places further on in a table of nine is never the same entry, even across its end: 8 gives
  // rose with woad.
  const Color otherDye = Nth(kDyes, index + 2);
  // Two steps of muscle and three of fat make six builds before they repeat. Index 5 gives 0.4 and
  // 0.7.
  const Physique anyBuild{.muscle = float(index % 2) * 0.4F, .fat = float(index % 3) * 0.35F};
  // clang-format off
  switch (role) {
    // The five ranks climb in muscle from -0.6 to 1.6 and in scale from 0.95 to 1.07, so that a
    // slave's worth shows in the silhouette. Only the two lowest go barefoot.
    case Role::kSlaveVeryLow: return {.physique = {-0.6F, -0.25F}, .features = Stranger(index, kSad), .cut = kLoincloth,
        .cloth = kSacking.Shaded(0.8F), .belt = kSacking, .extras = {{kShackles, kIron}}, .scale = 0.95F, .barefoot = true};
    case Role::kSlaveLow: return {.physique = kLean, .features = Stranger(index, kSad), .cut = kWorkTunic,
        .cloth = kSacking, .belt = kStraw, .extras = {{kShackles, kIron}}, .scale = 0.98F, .barefoot = true};
    // From here on values go by position: physique, features, cut, cloth, trim, belt, extras,
    // things held, scale. Empty braces for the trim mean none; an empty list further on only keeps
    // the place for a scale after it.
    case Role::kSlaveMid: return {{0.4F}, Stranger(index, kCalm), kWorkTunic, kLinen, {}, kLeather, {{kShackles, kIron}}};
    case Role::kSlaveHigh: return {kAthlete, Stranger(index, kStern), kLoincloth, kOlive, kLinen, kLeather,
        {{kShackles, kIron}, {kBaldric}}, {}, 1.02F};
    // Muscle may exceed 1, as the forms grow in proportion without a limit: the upper arm at 1.41
    // reaches a radius of about 0.082 against 0.055 on an average man.
    case Role::kSlaveUltra: return {{1.6F, 0.1F}, Stranger(index, kStern), kLoincloth, kWallRed, kGold, kLeather,
        {{kBracers, kBronze}, {kScars, kScar}, {kNecklace, kGold}}, {}, 1.07F};

    // Features too go by position: skin, hair colour, hair, beard, mood, eye colour and a final
    // number. Those left off the end keep their defaults.
    case Role::kArchitect: return {{}, {kFair, kGrey, Hair::kCurly, Beard::kShort}, kLongTunic, kWoad, kLinen, kLeather,
        {{kToga, kSaffron}}, {Prop::kMallet}};
    case Role::kBlacksmith: return {kBurly, {kSwarthy, kRaven, Hair::kBald, Beard::kFull, kStern}, kWorkTunic, kRust, {}, kLeather, {{kBibApron, kSoot}, {kBracers, kSoot}}, {Prop::kHammer}};
    case Role::kDoctore: return {kAthlete, {kDark, kGrey, Hair::kBald, Beard::kShort, kStern}, kTunic, kLinen, {}, kLeather, {{kLeatherCuirass}, {kBracers, kSteel}, {kEyepatch, kSoot}}, {Prop::kPracticeSword}, 1.03F};
    case Role::kMedic: return {kLean, {kTan, kSnow, Hair::kTonsure, Beard::kShort}, kLongTunic, kMarble, kTeal, kTeal,
        {{kStripes, kTeal}, {kSatchel}}, {Prop::kFlask}};
    case Role::kTrader: return {{0, 0.5F}, {kBrown, kRaven, Hair::kCropped, Beard::kFull, kCheerful}, kRobe, kSaffron, kWallRed, kWallRed,
        {{kTurban, kLinen}, {kSatchel}}, {Prop::kPurse}};
    // PersonMesh draws no hair under a hood, so the cut given here stays hidden.
    case Role::kBandit: return {{0.5F}, {kTan, kRaven, Hair::kCropped, Beard::kNone, kStern}, kTunic, kSoot, {}, kLeather,
        {{kHood, kCypress}, {kMask, kWallRed}, {kBaldric}, {kBracers}}};

    case Role::kWife: return {kWoman, {kFair, kChestnut, Hair::kBun, Beard::kNone, kCheerful, kEyeColors[2]}, kDress, kTeal, kGold, kGold,
        {{kNecklace, kGold}, {kHeadband, kGold}}, {}, kWomanScale};
    // Skin, hair colour and eyes repeat those of kWife. Physique has no measure for age, so the
    // child's size comes from the scale alone.
    case Role::kSon: return {kLean, {kFair, kChestnut, Hair::kCurly, Beard::kNone, kCheerful, kEyeColors[2], 0.6F}, kTunic, kLinen, kWoad,
        kLeather, {{kStripes, kWoad}, {kNecklace, kGold}}, {}, 0.76F};
    case Role::kUncle: return {kBurly, {kTan, kAuburn, Hair::kCropped, Beard::kFull, kCheerful}, kWorkTunic, kOlive, {}, kLeather,
        {{kBracers}}, {Prop::kAxe}};
    case Role::kGrandfather: return {kLean, {kTan, kSnow, Hair::kTonsure, Beard::kLong, kCalm, kEyeColors[1], 1.3F}, kTunic, kIron, kSacking,
        kLeather, {}, {Prop::kPickaxe}, 0.97F};
    case Role::kMotherInLaw: return {kMatron, {kFair, kGrey, Hair::kCropped, Beard::kNone, kStern, kEyeColors[0], 1.4F}, kRobe, kPurple, {},
        kSoot, {{kVeil, kSoot}, {kShawl, kSoot}, {kApron, kLinen}}, {}, 0.91F};

    case Role::kFoodSeller: return {kMatron, {kTan, kAuburn, Hair::kBun, Beard::kNone, kCheerful}, kDress, kSaffron, kRust, kRust,
        {{kApron, kLinen}, {kHeadband, kLinen}}, {}, kWomanScale};
    case Role::kWineSeller: return {kPortly, {kFair, kRaven, Hair::kCurly, Beard::kShort, kCheerful, kEyeColors[0], 1.3F}, kLongTunic, kPurple,
        kGold, kGold, {{kWreath, kOlive}}, {Prop::kJug}};
    case Role::kWaterSeller: return {kWoman, {kBrown, kRaven, Hair::kBraid}, kDress, kWoad, kLinen, kLinen, {{kHeadband, kLinen}},
        {Prop::kJug}, kWomanScale};
    case Role::kMedicineSeller: return {kLean, {kSwarthy, kGrey, Hair::kCropped, Beard::kMoustache}, kRobe, kOlive, kLinen, kLinen,
        {{kCap, kLinen}}, {Prop::kFlask}};
    case Role::kWeaponSeller: return {kAthlete, {kFair, kAuburn, Hair::kLong, Beard::kMoustache, kStern, kEyeColors[1]}, kTunic, kRust, kSoot,
        kLeather, {{kBaldric}, {kBracers, kIron}, {kScars, kScar}}};
    case Role::kShieldSeller: return {kBurly, {kDark, kRaven, Hair::kCurly, Beard::kShort, kCheerful}, kTunic, kWoad, kSaffron, kLeather,
        {{kBibApron}}};
    case Role::kGoodsTrader: return {kPortly, {kSwarthy, kRaven, Hair::kCropped, Beard::kLong, kCheerful}, kRobe, kTeal, kGold, kGold,
        {{kPointedCap, kWallRed}, {kNecklace, kGold}}, {Prop::kPurse}};
    case Role::kNailTrader: return {{0.3F}, {kTan, kFlaxen, Hair::kCropped, Beard::kStubble}, kTunic, kIron, {}, kLeather,
        {{kApron}, {kCap, kWoad}}, {Prop::kHammer}};
    case Role::kAlchemist: return {kLean, {kFair, kSnow, Hair::kLong, Beard::kLong, kStern, kEyeColors[1], 1.4F}, kRobe, Rgb(0x35357A), kGold,
        kGold, {{kPointedCap, kPurple}, {kShawl, kPurple}}, {Prop::kFlask}};
    case Role::kFarmer: return {{0.4F, 0.3F}, {kSwarthy, kChestnut, Hair::kCropped, Beard::kShort, kCheerful}, kWorkTunic, kLinen, {}, kStraw,
        {{kStrawHat, kStraw}}, {Prop::kPitchfork}};
    case Role::kMonk: return {{}, {kFair, kGrey, Hair::kBald, Beard::kLong, kSad}, kRobe, kTimber, {}, kStraw,
        {{kHood, kTimber.Shaded(0.85F)}}, {Prop::kStaff}};
    case Role::kBettor: return {kPortly, {kTan, kRaven, Hair::kTonsure, Beard::kNone, kCheerful, kEyeColors[0], 1.3F}, kLongTunic, kWallRed, kGold,
        kGold, {{kToga, kPurple}, {kWreath, kGold}}, {Prop::kScroll}};
    case Role::kShipOfficer: return {{0.7F}, {kSwarthy, kGrey, Hair::kCropped, Beard::kShort, kStern}, kTunic, kWoad, {}, kLeather,
        {{kMuscleCuirass}, {kOfficerHelmet}}, {Prop::kScroll}};

    case Role::kInnkeeper: return {kPortly, {kFair, kAuburn, Hair::kTonsure, Beard::kMoustache, kCheerful}, kTunic, kRust, {}, kLeather,
        {{kBibApron, kLinen}}, {Prop::kJug}};
    case Role::kGambler: return {kLean, {kTan, kRaven, Hair::kLong, Beard::kMoustache, kCheerful}, kTunic, kCypress, kGold, kWallRed,
        {{kHeadband, kWallRed}, {kEyepatch, kSoot}, {kNecklace, kGold}}};
    // The dress goes by variant and not by index, so variants 0 to 3 wear the four colours in the
    // order listed.
    case Role::kHostess: return {kWoman, Stranger(index, kCheerful, true), kDress, Nth({kRose, kSaffron, kWallRed, kPurple}, variant), kGold,
        kGold, {{kNecklace, kGold}, {kWreath, kGold}}, {}, kWomanScale};
    // Build, features and both dyes all vary; only the cut, the belt and the cup are common to
    // guests.
    case Role::kGuest: return {anyBuild, Stranger(index, kCheerful), kTunic, dye, otherDye, kLeather, {}, {Prop::kCup}};
    // The uniform and build are fixed, and only the features differ from guard to guard.
    case Role::kGuard: return {kAthlete, Stranger(index, kStern), kTunic, kWallRed, {}, kLeather,
        {{kBandedCuirass}, {kGuardHelmet}}, {Prop::kSpear}};
    // Every third variant is a matron and every odd one wears a shawl, so the two mix over six: 2
    // is a matron with a headband, 5 a matron with a shawl.
    case Role::kTownswoman: return {variant % 3 == 2 ? kMatron : kWoman, Stranger(index, kCalm, true), kDress, dye, otherDye, otherDye,
        {{variant % 2 ? kShawl : kHeadband, otherDye}}, {}, kWomanScale};
    // Any role without a case of its own ends here. Four extras against two cuts keep the pairs
    // steady: stripes and cloak go with the short tunic, toga and satchel with the long one. The
    // type is spelled out because it cannot be deduced from nested braces.
    default: return {anyBuild, Stranger(index, kCalm), variant % 2 ? kLongTunic : kTunic, dye, otherDye, kLeather,
        {Nth<Worn>({{kStripes, otherDye}, {kToga, kPurple}, {kCloak, otherDye}, {kSatchel}}, variant)}};
  }
  // clang-format on
}

// Built as kAthlete because armour is cut for that build. Both tables have four entries, so cloth
// and trim form fixed pairs, such as woad with linen for variant 3.
Look FighterLook(int variant) {
  return {kAthlete, Stranger(variant, kStern), kLoincloth, Nth({kLinen, kWallRed, kLinen, kWoad}, variant),
          Nth({kWallRed, kSaffron, kTeal, kLinen}, variant)};
}

}  // namespace lanista::art
