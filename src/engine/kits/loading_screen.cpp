#include "engine/kits/loading_screen.h"

#include "engine/core/scene_director.h"
#include "engine/core/world.h"
#include "engine/ui/slider.h"

namespace lanista {
namespace {

// Building the scene is the bar's last stretch. It happens between two frames, under the last picture drawn.
constexpr float kBeforeBuilding = 0.9F;
// Keeps a quick load from being a flash.
constexpr float kFastestFill = 3;

}  // namespace

void LoadingScreen::LoadScene(int index) {
  if (scene_) return;
  scene_ = index;
  bar->SetValue(bar->Min());
  Owner().Show();
}

void LoadingScreen::OnFrame() {
  if (!scene_) return;
  if (progress_ == kBeforeBuilding) return Scenes().Load(*scene_);

  // The first frame only puts the screen up.
  if (progress_ > 0 && prepared_ < preparations.size()) preparations[prepared_++]();
  const float done = float(prepared_ + 1) / float(preparations.size() + 1);
  progress_ = MoveTowards(progress_, done * kBeforeBuilding, kFastestFill * GetWorld().RealDeltaTime());
  bar->SetValue(Lerp(bar->Min(), bar->Max(), progress_));
}

}  // namespace lanista
