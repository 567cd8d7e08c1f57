/*
 * Builds the two questions that can cover the gladiator's window, one for his way of fighting and
 * one for a new name. Each is a hidden scrim with a card on it. The first stores its scrim and
 * buttons in the type choice, whose methods answer the presses; the second adds its own component
 * to the scrim and gives back a function that opens it.
 */
#include "art/ui/blocks.h"
#include "foundation/text/text.h"
#include "gladiators/panel/gladiator_name_changer.h"
#include "gladiators/panel/gladiator_type_choice.h"
#include "scenes/estate/panels/gladiator/parts.h"

namespace lanista::scenes {
namespace {

using art::Call;
using art::Glyph;
using Types = GladiatorTypeChoice;

// What the narrowest label of a name can show.
constexpr int kLongestName = 12;

// The two glyphs stand side by side whether the arms go together, as sword and shield do, or are
// alternatives, as the axe and spear of a Gallus.
struct TypeLook {
  const char* name;
  Glyph first, second;
  Text arms;
};

Button& AddType(const art::Box& list, const TypeLook& look, art::Handler choose) {
  const art::Node<Button> row = art::AddListRow(list, std::move(choose)).button.Pad({10, 3}).Height(44);
  row.Icon(look.first, 28);
  row.Icon(look.second, 28);
  row.Value(look.name).TextSize(18).Grow();
  row.Text(look.arms.english).TextSize(15);
  return row;
}

}  // namespace

void AddTypeQuestion(const art::Box& over, GladiatorTypeChoice& choice) {
  const art::Box scrim = art::AddScrim(over).Hidden();
  choice.gladiatorTypePanel = scrim;
  const art::Box card = scrim.Card().At(anchor::kFill).Gap(6);
  card.Heading("Choose how he fights").Centered();
  card.Note("The choice is final. The doctore's upgrades unlock the last two.").Centered().Grow();

  // The return type must be written out: plain deduction would drop the reference and return a
  // Button by value.
  const auto add = [&](const TypeLook& look, art::Handler choose) -> Button& {
    return AddType(card, look, std::move(choose));
  };
  choice.murmilloBtn = add({"Murmillo", Glyph::kSword, Glyph::kShield, "Sword and shield"_t},
                           Call<&Types::MurmilloButton>(choice));
  choice.hoplomachusBtn = add({"Hoplomachus", Glyph::kSpear, Glyph::kShield, "Spear and shield"_t},
                              Call<&Types::HoplomachusButton>(choice));
  choice.gallusBtn =
      add({"Gallus", Glyph::kAxe, Glyph::kSpear, "Axe or spear"_t}, Call<&Types::GallusButton>(choice));
  choice.retiariusBtn = add({"Retiarius", Glyph::kSpear, Glyph::kNet, "Spear and net"_t},
                            Call<&Types::RetiraiusButton>(choice));
  choice.dimachaerusBtn = add({"Dimachaerus", Glyph::kDagger, Glyph::kDagger, "Two daggers"_t},
                              Call<&Types::DimacharusButton>(choice));
  // Hides the question and makes no choice. The handler refers to the scrim's object, as the scrim
  // handle is a local that ends with this function.
  card.Actions().Secondary("Decide later", {"LaterButton", [&question = scrim.Owner()] { question.Hide(); }});
}

std::function<void()> AddNameQuestion(const art::Box& over, Label& name) {
  const art::Box scrim = art::AddScrim(over).Named("renamePanel").Hidden();
  auto& changer = scrim.Owner().Add<GladiatorNameChanger>();
  changer.gladiatorPanelnameTxt = name;
  // High up, clear of a phone's keyboard.
  const art::Box card = scrim.Card().Width(340).Pad(14).At(anchor::kTop, {0, 10});
  card.Heading("Rename the gladiator").Centered();
  changer.nameInput = card.Field("New name", kLongestName);
  // Submitting from the field takes the same path as the Rename button; the text passed in is
  // ignored.
  changer.nameInput->onSubmit = [&changer](const std::string&) { changer.ApproveButton(); };
  const art::Box actions = card.Actions();
  actions.Secondary("Cancel", Call<&GladiatorNameChanger::CancelButon>(changer));
  changer.approvedButton = actions.Primary("Rename", Call<&GladiatorNameChanger::ApproveButton>(changer));
  // Holds the changer by reference, so it may run only while the scrim that owns it exists. The
  // question is shown before its field takes the focus.
  return [&changer] {
    changer.Owner().Show();
    changer.nameInput->Focus();
  };
}

}  // namespace lanista::scenes
