/*
 * Dresses the war sign in the town and builds the view that opens on it. AddWarSign creates the
 * WarSign manager first, since the board and the entries both store their parts in it and the
 * buttons bind to its methods. DressBoard pins the pictures up in the world, and AddEntries lays
 * the tournament and duel plates on a hidden sheet of the cutaway layer.
 */
#include "scenes/estate/panels/arena/war_sign_view.h"

#include "arena/calendar/war_sign.h"
#include "art/pictures/pictures.h"
#include "art/ui/hud.h"
#include "engine/core/number_text.h"
#include "engine/render/world_sprite.h"
#include "engine/ui/world_anchor.h"
#include "player/look/player_ray.h"
#include "scenes/estate/estate.h"

namespace lanista::scenes {
namespace {

using art::Glyph;

constexpr int kCrossedSwords = 4;
// The two entries stand side by side under the planks, between the posts and clear of their feet.
constexpr float kEntryOffset = 86;
// Centred 86 to either side, plates of this width reach from 6 to 166, which leaves 12 between
// them. Change the two numbers together.
constexpr float kEntryWidth = 160;

// Most posters are never seen, so each is painted only when it is put up.
class Bill : public Component {
 public:
  explicit Bill(Sprite picture) : picture_(std::move(picture)) {}
  // Needs a WorldSprite on the same object, which is why PinUp adds that one first, with no
  // picture.
  void OnCreated() override { Owner().Get<WorldSprite>()->picture = picture_.Pixels(); }

 private:
  Sprite picture_;
};

Object& PinUp(Object& sheet, const Sprite& picture, Vec2 size, Vec3 at = Vec3(0)) {
  Object& bill = sheet.AddChild("", at);
  bill.Add<WorldSprite>(nullptr, size);
  bill.Add<Bill>(picture);
  return bill;
}

void DressBoard(const Estate& estate, WarSign& sign) {
  const WarSignBoard& board = estate.town.arena.warSign;
  // Tiers count from 1, so the poster of tier 1 is the first in the list and is named
  // "tournement1". All start hidden.
  for (int tier = 1; tier <= art::kPosterCount; ++tier) {
    Object& poster = sign.tournement.Add(PinUp(*board.poster, art::Poster(tier), board.sheetSize));
    poster.SetName("tournement" + Plain(tier));
    poster.Hide();
  }
  // Hangs on the same sheet as the posters, but as a child of its own with an offset. Unlike them
  // it is not hidden here.
  sign.noReadyTournamentObj =
      PinUp(*board.poster, art::GlyphSprite(Glyph::kHourglass), Vec2(0.2F), {-0.66F, 0.6F, 0.02F});
  PinUp(*board.duelNotice, art::Emblem(kCrossedSwords), Vec2(0.9F), kUp * 0.1F);
  sign.duelObj = *board.duelNotice;

  board.marker->Add<WorldAnchor>(WorldAnchorStyle{.fullSizeDistance = 10, .hiddenByWalls = true});
  const art::Box plate = art::AddPlate(estate.screen.On(*board.marker));
  plate.Icon(Glyph::kTrophy);
  // The day is shown in two places, here on the marker and again on the tournament plate. Both
  // labels go into one list, this one first because DressBoard runs before AddEntries.
  sign.tournamentDayTxt.Add(*plate.Value());
}

art::Box AddEntryPlate(const art::Pane& view, float offset) {
  return art::AddPlate(view)
      .Flowing(Flow::kColumn)
      .Gap(5)
      .Pad({8, 8})
      .Width(kEntryWidth)
      .At(anchor::kBottom, {offset, -16});
}

// A plate lets the pointer by, with all that is on it.
art::Box Touchable(const art::Box& plate) {
  plate->SetPointerMode(PointerMode::kAuto);
  return plate;
}

void AddEntries(const Estate& estate, WarSign& sign) {
  const art::Box view = estate.ui.cutAway.Sheet().Hidden();
  sign.signView = view;

  const art::Box tournament = Touchable(AddEntryPlate(view, -kEntryOffset));
  const art::Box line = tournament.Row(5);
  line.Icon(Glyph::kLaurel);
  sign.tierTxt = line.Value().TextSize(18).Grow();
  line.Icon(Glyph::kHourglass);
  sign.tournamentDayTxt.Add(
      *line.Value().TextSize(18).Colored(art::theme::kAccent).Named("tournamentDayTxt"));
  sign.tournamentEntry =
      tournament.Primary("Tournament", art::Call<&WarSign::EnterTournamentBtn>(sign), Glyph::kTrophy);

  const art::Box duel = Touchable(AddEntryPlate(view, kEntryOffset));
  // On one line, so that the plate stands as high as the tournament's beside it.
  TextStyle oneLine = art::theme::kBodyText;
  oneLine.wrap = false;
  duel.Styled("One fight a day", oneLine).Centered();
  duel.Primary("Duel", art::Call<&WarSign::EnterDuelBtn>(sign), Glyph::kSwords);
  sign.duelEntry = duel;

  // The close button belongs to the view and not to a plate, and it binds to the PlayerRay
  // instance, which must exist by now.
  art::AddRoundButton(view, art::Call<&PlayerRay::SignBoardClose>(*PlayerRay::Instance), Glyph::kClose, 48)
      .At(anchor::kTopRight, {-8, 8});
}

}  // namespace

void AddWarSign(const Estate& estate) {
  WarSign& sign = estate.AddManager<WarSign>();
  DressBoard(estate, sign);
  AddEntries(estate, sign);
}

}  // namespace lanista::scenes
