/*
 * Fills two exhibits with plain widgets: a row of panels, one for each entry of kLanguages, and an
 * overlay of labels and bars pinned to points in the world, with a joystick and a tooltip. Put
 * builds most of the tree, one child object for each widget, and both scenes draw on the styles at
 * the top. Neither scene adds a camera, so both are seen through the view they're listed with.
 */
#include "engine/kits/touch_controls.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_area.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "engine/ui/world_anchor.h"
#include "exhibit.h"

// The bare toolkit, in a plain style of its own.
namespace lanista::gallery {
namespace {

constexpr Color kInk = Rgb(0xF0E2C0);
constexpr Color kBronze = Rgb(0xB5803A);
constexpr Color kRed = Rgb(0x9E3528);
constexpr TextStyle kBody{.size = 15, .color = kInk};
// Filled by position: two colours, radius, border width, border colour, shadow. It depends on the
// order of Fill's members, as do the normal and chosen fills of kButton.
constexpr Fill kPanel{Rgb(0x3A291F), Rgb(0x2A1D16), 10, 2, kBronze, 10};
constexpr Fill kWell{.color = Rgb(0x18100C), .radius = 5, .border = 1, .borderColor = Rgb(0x6E4A2E)};
constexpr Fill kBar{.color = kBronze, .radius = 4};
constexpr ButtonStyle kButton{.normal = {{kRed, kRed.Shaded(0.7F), 6, 1, kBronze}},
                              .chosen = {{kBronze, kBronze.Shaded(0.7F), 6, 1, kInk}},
                              .disabled = {{.color = Rgb(0x4A4038), .radius = 6}, Rgb(0x909090)}};
constexpr Layout kField{.padding = {8, 4}, .minSize = {0, 36}};

struct Words {
  const char* title;
  const char* story;
  const char* buy;
  const char* name;
};

// Three scripts: Latin letters with accents from several languages, Cyrillic, and Chinese, which
// has no spaces to break lines at. BuildOverlay counts on three entries with its i % 3.
constexpr Words kLanguages[] = {
    {"Ludus Magnus", "Twój gladiator odpoczywa. Größere Rüstung, daha güçlü kılıç, coração e señal.",
     "Kaufen", "Spartacus"},
    {"Школа", "Недостаточно материалов: купите дерево, гвозди и железо на рынке.", "Приобрести", "Спартак"},
    {"角斗士学校", "你的角斗士正在休息。材料不足，请到市场购买木材、钉子和铁。", "购买", "斯巴达克斯"}};

// Gives the new widget an object of its own under parent and returns the component, so calls can
// be chained or nested. Args can't be deduced from a bare {...}, which is why callers write out
// Layout{...} or Fill{...}.
template <class T, class... Args>
T& Put(Component& parent, Args&&... args) {
  return parent.Owner().AddChild().Add<T>(std::forward<Args>(args)...);
}

Bitmap PaintTarget() {
  Bitmap picture(128, 128);
  for (int i = 0; i < 128 * 128; ++i) {
    const float distance = glm::length(Vec2(i % 128, i / 128) - 63.5F);
    // Bands 16 wide alternate, ink at the centre and red from 16. Alpha drops from 1 at distance
    // 62 to 0 at 63, so the rim is half clear at 62.5 and looks smooth; further in or out the
    // value passes 1 or 0 and relies on WithAlpha to limit it.
    picture.pixels[i] = (int(distance / 16) % 2 == 0 ? kInk : kRed).WithAlpha(63 - distance);
  }
  return picture;
}

void AddButtons(Widget& panel, const Words& words) {
  Widget& row = Put<Widget>(panel, Layout{.flow = Flow::kRow, .gap = 4, .content = anchor::kFill});
  // One button for each look in kButton: 0 is normal, 1 chosen, 2 disabled.
  for (int look = 0; look < 3; ++look) {
    Button& button = Put<Button>(row, kButton, Layout{.padding = 3, .minSize = {0, 36}});
    Put<Label>(button, words.buy, TextStyle{16, kInk, Face::kBold, anchor::kCenter, kBlack});
    button.SetChosen(look == 1);
    button.SetInteractable(look != 2);
  }
}

void AddImages(Widget& panel) {
  const Sprite target(PaintTarget);
  const Layout icon{.size = {32, 32}};
  Widget& row = Put<Widget>(panel, Layout{.flow = Flow::kRow, .gap = 5});
  // The same sprite and the same 0.7 in each mode, so the ways of filling can be compared.
  for (const FillMode mode : {FillMode::kFromLeft, FillMode::kFromBottom, FillMode::kRing}) {
    Image& image = Put<Image>(row, target, icon);
    image.SetFillMode(mode);
    image.SetFillAmount(0.7F);
  }
  Image& ring = Put<Image>(row, Fill{.border = 5, .borderColor = kBronze}, icon);
  ring.SetFillMode(FillMode::kRing);
  ring.SetFillAmount(0.4F);
  Put<Image>(row, Sprite(PaintTarget, {60, 10}), icon);
  Put<Label>(row, "XII", kBody).Owner().SetLocalRotation(Euler(0, 0, 25));
}

void AddPanel(Widget& parent, const Words& words) {
  Widget& panel = Put<Widget>(parent, Layout{.flow = Flow::kColumn, .padding = 10, .gap = 5}, kPanel);
  Put<Label>(panel, words.title, TextStyle{24, kInk, Face::kTitle, anchor::kCenter, kBlack});
  Put<Label>(panel, words.story, kBody);
  AddButtons(panel, words);
  Put<Slider>(panel, SliderStyle{kWell, kBar, {.color = kInk, .radius = 12, .shadow = 3}, 10, {22, 22}})
      .SetValue(0.6F);
  Toggle& toggle = Put<Toggle>(panel, ToggleStyle{kWell, kBar});
  Put<Label>(toggle, words.name, kBody);
  toggle.SetOn(true);
  Put<Dropdown>(panel, DropdownStyle{kButton, kBody, kWell, kButton}, kField)
      .SetOptions({words.name, words.buy});
  Put<InputField>(panel, InputFieldStyle{.normal = kWell, .text = kBody}, kField).SetText(words.name);
  AddImages(panel);

  ScrollArea& list =
      Put<ScrollArea>(panel, Layout{.flow = Flow::kColumn, .padding = {6, 2, 10, 2}, .size = {0, 56}});
  list.SetFill(kWell);
  // The same story three ways: held to 16 high, then left to its own height at size 12, then at
  // body size.
  Put<Label>(list, words.story, TextStyle{12, kInk}, Layout{.size = {0, 16}});
  Put<Label>(list, words.story, TextStyle{12, kInk});
  Put<Label>(list, words.story, kBody);
}

void BuildPanels(World& world) {
  Widget& screen = world.Root().AddChild().Add<Backdrop>(Rgb(0xB0A8A0));
  Widget& row =
      Put<Widget>(screen, Layout{.flow = Flow::kRow, .padding = 12, .gap = 12, .content = anchor::kFill});
  for (const Words& words : kLanguages) AddPanel(row, words);
}

void BuildOverlay(World& world) {
  for (int i = 0; i < 4; ++i) {
    // The four anchors stand at z 0, 4, 8 and 12 with x at -2, -1, 2 and 7, so they show at
    // growing distances from the camera without lining up.
    Widget& anchor = world.Root()
                         .AddChild("", Vec3(float(i * i) - 2, 1.5F, float(i) * 4))
                         .Add<WorldAnchor>(WorldAnchorStyle{}, Layout{.flow = Flow::kColumn});
    Put<Label>(anchor, kLanguages[i % 3].name, TextStyle{16, kInk, Face::kBold, anchor::kCenter, kBlack});
    Put<Slider>(anchor, SliderStyle{kWell, {.color = kRed, .radius = 4}}, Layout{.size = {80, 10}})
        .SetValue(0.7F);
  }
  Widget& screen = world.Root().AddChild().Add<Widget>(Layout{.padding = 24});
  const Fill glass{.color = kBlack.WithAlpha(0.3F), .border = 2, .borderColor = kInk.WithAlpha(0.6F)};
  Put<Joystick>(screen, "x", "y", JoystickStyle{glass, kBar}, Layout{.anchor = anchor::kBottomLeft});
  Widget& tooltip = Put<Widget>(screen, Layout{.padding = 10, .maxSize = {200, 0}}, kPanel);
  Put<Label>(tooltip, kLanguages[0].story, kBody);
  // A point far outside the default 1280 by 800 screen, to show where PlaceAt puts a tooltip asked
  // to go past the edge.
  tooltip.PlaceAt(Vec2(1e4F));
}

const Wing kWidgets([](Exhibits& all) {
  const View view{"front", {0, 1.7F, -4}, {0, 1.2F, 0}};
  all.push_back({.name = "widgets-panels", .build = BuildPanels, .views = {view}, .floor = true});
  all.push_back({.name = "widgets-overlay", .build = BuildOverlay, .views = {view}, .floor = true});
});

}  // namespace
}  // namespace lanista::gallery
