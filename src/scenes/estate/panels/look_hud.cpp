#include "scenes/estate/panels/look_hud.h"

#include "art/ui/blocks.h"
#include "art/ui/hud.h"
#include "engine/animation/animator.h"
#include "engine/core/display_settings.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widget.h"
#include "foundation/messages/hover_tooltip.h"
#include "foundation/messages/message_managers.h"
#include "gladiators/market/slave_info_manager.h"
#include "player/look/coin_show_manager.h"
#include "player/look/player_ray.h"
#include "scenes/common/fading.h"
#include "scenes/estate/estate.h"

namespace lanista::scenes {
namespace {

// Under the crosshair the prompt would lie across the body of a person in sight, so beside him it goes: to
// his right, or to his left while a slave's card stands at his right, and then lower, clear of the quests,
// unless the walking stick holds that corner.
class StandsBesidePeople : public Component {
 public:
  StandsBesidePeople(Widget& caption, bool touch)
      : caption_(&caption),
        home_(caption.GetLayout()),
        dropBesideCard_(touch ? kDropOverStick : kDropBesideCard) {}

  void OnLateFrame() override {
    Layout layout = home_;
    if (const std::optional<Vec2> place = BesidePerson()) {
      layout.size.x = kWidth;
      layout.offset = *place;
    }
    if (!(layout == caption_->GetLayout())) caption_->SetLayout(layout);
  }

 private:
  static constexpr float kWidth = 300;
  static constexpr float kDrop = 60;
  // Level with the foot of the slave's card, or as low as the walking stick allows.
  static constexpr float kDropBesideCard = 130;
  static constexpr float kDropOverStick = 52;
  static constexpr float kGap = 12;
  static constexpr float kMargin = 8;
  // From the middle of a man to beyond his shoulder, in metres.
  static constexpr float kShoulder = 0.38F;
  static constexpr float kChest = 1.3F;

  // Where the prompt's middle goes from the screen's, in UI units.
  std::optional<Vec2> BesidePerson() const {
    const Object* person = PlayerRay::Instance->PersonInSight();
    Camera* camera = Camera::Main(GetWorld());
    if (!person || !camera) return {};
    const float side = SlaveInfoManager::Instance->slaveInfoPanel->IsShown() ? -1 : 1;
    const Vec3 shoulder = person->Position() + kUp * kChest + camera->Owner().Right() * (side * kShoulder);
    const std::optional<Vec3> pixel = camera->WorldToScreen(shoulder);
    if (!pixel) return {};
    const UiSystem& ui = GetWorld().GetSystem<UiSystem>();
    const float half = ui.ScreenSize().x / 2 / ui.PixelsPerUnit();
    const float edge = (pixel->x - ui.ScreenSize().x / 2) / ui.PixelsPerUnit() + side * kGap;
    return Vec2(side * std::min(side * edge + kWidth / 2, half - kMargin - kWidth / 2),
                side < 0 ? dropBesideCard_ : kDrop);
  }

  Ref<Widget> caption_;
  Layout home_;
  float dropBesideCard_;
};

}  // namespace

void AddLookHud(Estate& estate) {
  const art::Box layer = estate.ui.firstPersonHud.Sheet().Untouchable();

  CrosshairManager& crosshair = estate.AddManager<CrosshairManager>();
  crosshair.normalCross = art::GlyphSprite(art::Glyph::kCrosshair);
  crosshair.bigCross = art::GlyphSprite(art::Glyph::kCrosshairBig);
  crosshair.crosshairImage = layer.Icon(crosshair.normalCross, 26).At(anchor::kCenter);

  const art::Box caption = layer.Column(4).Size(380, 130).At(anchor::kCenter, {0, 100}).Content(anchor::kTop);
  caption.Owner().Add<StandsBesidePeople>(*caption, estate.world.GetServices().display.touch);
  PlayerRay::Instance->itemInfoTxt = caption.Value().TextSize(19).Centered();

  TooltipManager& prompts = estate.AddManager<TooltipManager>();
  const art::PopUp prompt = art::AddPopUp(caption, art::Notice::kPrompt);
  prompts.tooltipAnim = AddFading(prompt.plate.Named("prompt"), {0, 6}, 0.1F);
  prompts.toolTipTxt = prompt.text;
  prompts.pressSpaceTooltip = HoverTooltipManager::Instance->pressSpaceTooltip->Owner();

  CoinShowManager& price = estate.AddManager<CoinShowManager>();
  const art::Box tag = art::AddPlate(caption).Hidden();
  price.coinShow = tag;
  price.coinTxt = art::AddAmount(tag, art::Glyph::kCoin);
}

}  // namespace lanista::scenes
