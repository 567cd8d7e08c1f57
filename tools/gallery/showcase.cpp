/*
 * Builds one scene with a court, a camera, a circling walker with a floating bar, and a panel of
 * widgets. BuildShowcase takes the world's DisplaySettings and hands the same object down to the
 * panel, whose controls write straight into it through captured references, so it must outlive
 * them. The handlers just store the new value; applying it is left to whoever reads the settings.
 */
#include "showcase.h"

#include "art/kit/palette.h"
#include "art/kit/pen.h"
#include "art/people/people.h"
#include "art/pictures/ornaments.h"
#include "engine/animation/animator.h"
#include "engine/core/display_settings.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/outline.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_area.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "engine/ui/world_anchor.h"

namespace lanista::gallery {
namespace {

using namespace art;

constexpr Fill kWell{.color = Rgb(0x17100C), .radius = 5, .border = 1, .borderColor = kTimber};
constexpr Fill kMetal{.color = kBronze, .radius = 5};
constexpr ButtonStyle kPlate{.normal = {{.color = kWallRed, .radius = 5}}, .hover = {kMetal}};
constexpr Layout kLine{.padding = {10, 0}, .size = {0, 36}};

// Turning at a constant rate while moving at a constant speed gives a circle: with the 40 read as
// degrees, a full turn takes 9 seconds and covers 9 units, a radius of about 1.4. Scaling both by
// DeltaTime keeps the path much the same at any frame rate.
class WalksInCircles : public Component {
 public:
  void OnFrame() override {
    Owner().SetRotation(Owner().Rotation() * Yaw(40 * DeltaTime()));
    Owner().SetPosition(Owner().Position() + Owner().Forward() * DeltaTime());
  }
};

void DrawCourt(const Pen& pen) {
  pen.Colored(kSand).At({0, -1, 0}).Block({400, 1, 400});
  // The arches stand 4 apart and are 4 wide, so they meet in one arcade.
  for (const float x : {-8.0F, -4.0F, 0.0F, 4.0F, 8.0F})
    pen.Colored(kTravertine).At({x, 0, 5}).Arch({4, 4, 0.8F}, 2.4F, 3.2F);
}

void AddWalker(Object& root) {
  Object& walker = root.AddChild("walker", {0.3F, 0, 0}, 140);
  AddPerson(walker, Role::kGuard).animator.SetBool("walk", true);
  walker.Add<WalksInCircles>();
  walker.Add<Outline>();
  Object& tag = walker.AddChild("tag", {0, 2.25F, 0});
  tag.Add<WorldAnchor>();
  tag.AddChild().Add<Slider>(SliderStyle{kWell, kPlate.normal.fill}, Layout{.size = {70, 10}}).SetValue(0.7F);
}

void AddDisplayControls(Object& panel, DisplaySettings& display) {
  Dropdown& quality = panel.AddChild("quality").Add<Dropdown>(
      DropdownStyle{.box = {{kWell}}, .list = kWell, .option = {.hover = {kMetal}}}, kLine);
  quality.SetOptions({"Very low", "Low", "Medium", "High", "Very high", "Ultra"});
  quality.SetValue(display.quality);
  // Set after SetValue, so filling in the starting level can't call it.
  quality.onChanged = [&display](int level) { display.quality = level; };

  Slider& size =
      panel.AddChild("viewSize")
          .Add<Slider>(SliderStyle{kWell, kMetal, {.color = kTravertine, .radius = 11}, 8, Vec2(22)},
                       Layout{.size = {0, 36}});
  size.SetRange(0.2F, 1);
  size.SetValue(1);
  size.onChanged = [&display](float share) {
    // Worked out from the screen and not from the last viewSize, so changes don't pile up: half of
    // 1280 by 800 is 640 by 400 however often the slider moves. The casts drop any fraction.
    display.viewSize = {int(float(display.screen.width) * share), int(float(display.screen.height) * share)};
  };

  Toggle& fullScreen = panel.AddChild("fullScreen").Add<Toggle>(ToggleStyle{kWell, kMetal});
  fullScreen.Owner().AddChild().Add<Label>("Full screen");
  fullScreen.onChanged = [&display](bool on) { display.fullScreen = on; };
}

void AddPanel(Object& root, DisplaySettings& display) {
  Object& backdrop = root.AddChild("backdrop");
  backdrop.Add<Backdrop>(Rgb(0xB0B0B0), Layout{.anchor = anchor::kFill});
  backdrop.Hide();

  Object& panel = root.AddChild("panel");
  panel.Add<Widget>(
      Layout{.flow = Flow::kColumn,
             .padding = 14,
             .gap = 8,
             .size = {250, 0},
             .anchor = anchor::kRight,
             .offset = {-16, 0}},
      Fill{.color = Rgb(0x2A1D16), .radius = 8, .border = 2, .borderColor = kBronze, .shadow = 10});
  Object& heading = panel.AddChild();
  heading.Add<Widget>(Layout{.flow = Flow::kRow, .gap = 8});
  heading.AddChild().Add<Image>(LaurelSprig(false), Layout{.size = {40, 28}});
  heading.AddChild().Add<Label>("Ludus", TextStyle{.size = 24, .face = Face::kTitle}, Layout{.grow = 1});
  Image& ring = heading.AddChild().Add<Image>(Fill{.color = kBronze, .radius = 14}, Layout{.size = {28, 28}});
  ring.SetFillMode(FillMode::kRing);
  ring.SetFillAmount(0.7F);

  AddDisplayControls(panel, display);
  panel.AddChild("name").Add<InputField>(InputFieldStyle{kWell}, kLine).Owner().AddChild().Add<Label>("Name");
  Object& list = panel.AddChild("list");
  list.Add<ScrollArea>(Layout{.flow = Flow::kColumn, .size = {0, 72}});
  // Latin, Cyrillic and Chinese words, so that missing glyphs show up here.
  for (const char* word : {"Gladiator", "Гладиатор", "角斗士", "Gladyatör", "Gladiateur"})
    list.AddChild().Add<Label>(word);
  Button& blur = panel.AddChild("blur").Add<Button>(kPlate, kLine);
  blur.Owner().AddChild().Add<Label>("Blur", TextStyle{.align = anchor::kCenter});
  // Captures the backdrop object itself, a sibling of the panel under root, so the reference
  // outlasts AddPanel for as long as that object lives. Hidden at first, the backdrop comes up on
  // the first click and goes on the second.
  blur.onClick = [&backdrop] { backdrop.SetActive(!backdrop.IsActive()); };
}

}  // namespace

void BuildShowcase(World& world) {
  Object& root = world.Root();
  DisplaySettings& display = world.GetServices().display;
  display.pointerImage = PointerImage();
  // Takes over just the sun's direction and leaves the rest of the world's lighting as it was.
  LightingOf(world).sunDirection = Lighting::Day().sunDirection;
  root.AddChild("court").Add<MeshRenderer>(BuildMesh(DrawCourt), DrawAs::kStill);
  Object& eye = root.AddChild("eye", {0.3F, 1.9F, -5.5F});
  // Eye, target and walker's starting point share an x of 0.3, so the walk begins mid-picture.
  eye.LookAt({0.3F, 1.2F, 0});
  eye.Add<Camera>();
  AddWalker(root);
  AddPanel(root, display);
}

}  // namespace lanista::gallery
