#include "scenes/estate/panels/look_hud.h"

#include "art/ui/blocks.h"
#include "art/ui/hud.h"
#include "engine/animation/animator.h"
#include "foundation/messages/hover_tooltip.h"
#include "foundation/messages/message_managers.h"
#include "player/look/coin_show_manager.h"
#include "player/look/player_ray.h"
#include "scenes/common/fading.h"
#include "scenes/estate/estate.h"

namespace lanista::scenes {

void AddLookHud(Estate& estate) {
  const art::Box layer = estate.ui.firstPersonHud.Sheet().Untouchable();

  CrosshairManager& crosshair = estate.AddManager<CrosshairManager>();
  crosshair.normalCross = art::GlyphSprite(art::Glyph::kCrosshair);
  crosshair.bigCross = art::GlyphSprite(art::Glyph::kCrosshairBig);
  crosshair.crosshairImage = layer.Icon(crosshair.normalCross, 26).At(anchor::kCenter);

  const art::Box caption = layer.Column(4).Size(380, 130).At(anchor::kCenter, {0, 100}).Content(anchor::kTop);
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
