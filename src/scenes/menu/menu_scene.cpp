/*
 * Sets up the main menu: a school gate at a fixed hour with guards and a cheering crowd, and the
 * panel that drives it. BuildMenuScene creates the MenuPanel and fills in its animators and
 * sounds, then AddMenuScreen adds the widgets. The gate leaves, the camera and the cheering each
 * have an animator that answers to "open".
 */
#include "scenes/menu/menu_scene.h"

#include "art/motion/graphs.h"
#include "art/people/people.h"
#include "art/sound/sounds.h"
#include "art/town/daylight.h"
#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "foundation/menu/menu_panel.h"
#include "scenes/common/cameras.h"
#include "scenes/common/services.h"
#include "scenes/menu/menu_screen.h"
#include "scenes/menu/menu_set.h"

namespace lanista::scenes {
namespace {

// Hours as a decimal: 17.2 is 17:12.
constexpr float kHour = 17.2F;

Animator& AddCamera(Object& parent, const MenuSet& set) {
  Object& camera = AddCutAwayCamera(parent, set.view);
  camera.Show();
  Animator& glide = parent.AddChild().Add<Animator>(art::FadeGraph("open", 1.6F));
  glide.OnValue([&camera, outside = set.view, inside = set.enteredView](float amount) {
    // Position first, since the aim is worked out from where the camera stands. Both the
    // standpoint and the target glide, so the view turns evenly on its way in.
    camera.SetPosition(Lerp(outside.from, inside.from, amount));
    camera.LookAt(Lerp(outside.at, inside.at, amount));
  });
  return glide;
}

// The school turns out to greet its master once the gate is open.
Animator& AddWelcome(Object& parent, const MenuSet& set) {
  constexpr int kOutfits = 4;
  std::vector<Animator*> fighters;
  for (const Placement& spot : set.cheerers) {
    const int number = int(fighters.size());
    const art::Fighter fighter = art::AddFighter(parent.AddChild("Cheerer", spot), number);
    const art::Wardrobe& gear = fighter.wardrobe;
    const auto wear = [number](const std::vector<Object*>& looks) {
      looks.front()->Hide();
      // Spreads four outfits over a list from its second look to its last, leaving out the first.
      // With nine looks, fighters 0 to 3 get 1, 3, 5 and 8, and fighter 4 starts again at 1. A
      // list needs at least two looks.
      looks[1 + size_t(number % kOutfits) * (looks.size() - 2) / (kOutfits - 1)]->Show();
    };
    for (const auto* looks : {&gear.arms, &gear.chests, &gear.legs, &gear.helmets, &gear.sword, &gear.shield})
      wear(*looks);
    // Speeds from 0.85 to 1.15 keep the crowd out of step. As there are seven speeds and four
    // outfits, a pair recurs only after 28 fighters.
    fighter.animator.SetSpeed(0.85F + 0.05F * float(number % 7));
    fighters.push_back(&fighter.animator);
  }

  Object& voices = parent.AddChild("Cheers");
  AudioSource& crowd =
      voices.Add<AudioSource>(AudioSource::Settings{.volume = 0, .loop = art::GetSounds().crowd});
  Animator& cheer = voices.Add<Animator>(art::FadeGraph("open", 1));
  // The list is captured by copy because the local one ends with this function.
  cheer.OnValue([fighters, &crowd, cheering = false](float amount) mutable {
    crowd.settings.volume = 0.3F * amount;
    // Stores the new state and compares it with the old, so the triggers go out only when the
    // value crosses 0.5: once from 0.4 to 0.6, and not again at 0.7.
    if (std::exchange(cheering, amount > 0.5F) == (amount > 0.5F)) return;
    for (Animator* fighter : fighters) {
      fighter->SetTrigger(cheering ? "fight" : "reset");
      if (cheering) fighter->SetTrigger("victory");
    }
  });
  return cheer;
}

}  // namespace

void BuildMenuScene(World& world) {
  const art::Pane screen = AddServices(world);
  Object& stage = world.Root().AddChild("Stage");
  const MenuSet set = BuildMenuSet(stage);
  LightingOf(world) = art::LightingAt(kHour);
  for (size_t i = 0; i < set.guards.size(); ++i)
    art::AddPerson(stage.AddChild("Guard", set.guards[i]), art::Role::kGuard, int(i));
  set.sign->Add<Animator>(art::SwayGraph("", {3, 0, 0}, Vec3(0), 3.5F));

  Object& object = world.Root().AddChild("MenuPanel");
  MenuPanel& menu = object.Add<MenuPanel>();
  for (const Hinge& hinge : {set.gate.left, set.gate.right}) {
    menu.door.Add(hinge.leaf->Add<Animator>(art::SwingGraph("open", {0, hinge.openYaw, 0}, 0.8F)));
  }
  menu.cam = AddCamera(stage, set);
  menu.cheerAnim = AddWelcome(stage, set);
  menu.doorOpen = art::GetSounds().doorOpen;
  menu.doorShut = art::GetSounds().doorShut;
  menu.mainSource = object.Add<AudioSource>();
  // A second source on the same object, so the music loops at its own volume apart from the
  // one-off sounds.
  object.Add<AudioSource>(AudioSource::Settings{.volume = 0.5F, .loop = art::GetSounds().menuMusic});

  AddMenuScreen(menu, screen);
  AddSaveNotice(screen);
}

}  // namespace lanista::scenes
