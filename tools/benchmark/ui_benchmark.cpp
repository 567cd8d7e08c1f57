/*
 * Times whole engine frames over a grid of buttons, once at rest and once with a label changing.
 * The builder fills the scene before the timed loop; each pass then steps the engine by a sixtieth
 * of a second and touches the draw list, so the compiler cannot drop the work.
 */
#include <benchmark/benchmark.h>

#include "engine/core/number_text.h"
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_system.h"

namespace lanista {
namespace {

void BuildCrowdedPanel(World& world) {
  const ButtonStyle style{.normal = {{.color = kBlack, .radius = 6, .border = 1, .borderColor = kWhite}}};
  Object& panel = world.Root().AddChild();
  panel.Add<Widget>(Layout{.flow = Flow::kGrid, .columns = 10, .gap = 2});
  // A hundred buttons with two labels each make the 300 widgets, besides the panel.
  for (int i = 0; i < 100; ++i) {
    Object& button = panel.AddChild();
    button.Add<Button>(style, Layout{.flow = Flow::kColumn, .padding = 2});
    button.AddChild().Add<Label>("Gladius");
    button.AddChild("price").Add<Label>(Plain(i * 37));
  }
}

// A frame of 300 widgets under the mouse, up to the draw list. With the argument set, a label changes in
// each.
void CrowdedPanel(benchmark::State& state) {
  Engine engine({{"Panel", BuildCrowdedPanel}}, {});
  Label& price = *engine.GetWorld().Find("price")->Get<Label>();
  engine.input.FeedMousePosition({400, 250});
  int frame = 0;
  for (auto _ : state) {
    // After 999 comes 0, so each pass sets a text unlike the one before.
    if (state.range(0)) price.SetText(Plain(++frame % 1000));
    engine.Frame(1.0F / 60);
    benchmark::DoNotOptimize(engine.GetWorld().GetSystem<UiSystem>().Draw().corners.data());
  }
}
BENCHMARK(CrowdedPanel)->ArgName("changing")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lanista
