/*
 * Fills the four pages of the gladiator's window with cells, meters, labels and buttons. Each
 * function takes an empty column and stores what it makes in the fields of a panel or sheet, so
 * those components can reach it later without a search. The training and spirit pages also add a
 * component of their own to the page's object and bind their buttons to it. The hint under the
 * gear works by itself afterwards, reading the open gladiator each frame.
 */
#include "art/items/icons.h"
#include "art/ui/blocks.h"
#include "foundation/text/text.h"
#include "gladiators/gladiator.h"
#include "gladiators/panel/brain_panel.h"
#include "gladiators/panel/gladiator_panel.h"
#include "gladiators/panel/gladiator_sheet.h"
#include "gladiators/panel/training_panel.h"
#include "player/look/player_ray.h"
#include "scenes/estate/panels/gladiator/parts.h"
#include "scenes/estate/panels/items/cells.h"

namespace lanista::scenes {
namespace {

using art::Call;
using art::Glyph;
namespace theme = art::theme;

// Children of the box it gives stand side by side; each caller adds two, the left one first.
art::Box AddHalves(const art::Box& page) { return page.Columns().Grow().Content(anchor::kFill); }

// By type, in the order of the enum.
constexpr Text kGearHints[] = {
    "A slave carries only a sword. At level 3 he chooses how to fight."_t,
    "A Dimachaerus fights with a dagger in each hand."_t,
    "A Retiarius fights with a spear and a net."_t,
    "A Murmillo fights with a sword and a shield."_t,
    "A Hoplomachus fights with a spear and a shield."_t,
    "A Gallus fights with an axe or a spear, and carries no shield."_t,
};

// Says what the open gladiator's hands may hold.
class GearHint : public Component {
 public:
  explicit GearHint(Label& label) : label_(&label) {}

  void OnFrame() override {
    // Read each frame, so the hint follows a change of gladiator or of type without an event. With
    // no gladiator the last text stays. The type's value is the index: 3 gives the line for a
    // Murmillo, so a new type needs an entry at its own place.
    const Gladiator* man = PlayerRay::Instance->_savedGladiator;
    if (man) label_->SetText(Tr(kGearHints[size_t(man->gladiatorEnum)]));
  }

 private:
  Ref<Label> label_;
};

// Laid out as a man who faces the player.
void AddGearCells(const art::Box& well, GladiatorPanel& panel) {
  constexpr float kSize = 62;
  panel.helmetSlot = AddGearCell(well.Actions(), GearCell::kHelmet, kSize);
  const art::Box trunk = well.Actions();
  // His right hand is at the player's left, hence the sword before the armour and the shield after
  // it.
  panel.swordSlot = AddGearCell(trunk, GearCell::kRightHand, kSize);
  panel.armorSlot = AddGearCell(trunk, GearCell::kArmour, kSize);
  panel.shieldSlot = AddGearCell(trunk, GearCell::kLeftHand, kSize);
  const art::Box limbs = well.Actions();
  panel.armSlot = AddGearCell(limbs, GearCell::kArm, kSize);
  panel.legSlot = AddGearCell(limbs, GearCell::kLeg, kSize);
  const art::Node<Label> hint = well.Note().Named("gearHint").Centered().Grow();
  // The component sits on the label's own object and rewrites that label.
  hint.Owner().Add<GearHint>(*hint);
}

void AddCondition(const art::Box& card, GladiatorSheet& sheet) {
  // Gives the label beside the caption, and the meter under both.
  const auto add = [&card](Glyph glyph, const art::Caption& caption, Color color) {
    const art::Box block = card.Column(4).Grow().Content({Align::kAuto, Align::kCenter});
    const art::Node<Label> word = art::AddStat(block, glyph, caption, "").TextSize(14);
    return std::pair(word, art::AddMeter(block, {}, {}, color));
  };
  // Health and stamina drop the label beside the caption, which stays empty; happiness and courage
  // below wire theirs.
  const art::Meter health = add(Glyph::kHeart, "Health", theme::kHealth).second;
  sheet.healthSlider = health.bar;
  sheet.healthPercent = health.value;
  const art::Meter stamina = add(Glyph::kStamina, "Stamina", theme::kStamina).second;
  sheet.staminaSlider = stamina.bar;
  sheet.staminaPercent = stamina.value;
  const auto [mood, happiness] = add(Glyph::kHappiness, "Happiness", theme::kProgress);
  sheet.happniesValue = mood;
  sheet.happinessSlider = happiness.bar;
  sheet.happinessPercent = happiness.value;
  const auto [nerve, courage] = add(Glyph::kCourage, "Courage", theme::kWater);
  sheet.courageValue = nerve;
  sheet.courageSlider = courage.bar;
}

// Gives the part that fills.
Image& AddRing(const art::Pane& pane, Glyph glyph) {
  constexpr float kSize = 62;
  // Half of 62 as the radius turns the square into a circle, and the border of 6 draws the ring.
  const auto band = [](Color color) { return Fill{.radius = kSize / 2, .border = 6, .borderColor = color}; };
  const art::Box dial = pane.Stack().Size(kSize, kSize).Filled(band(theme::kInk));
  // Lies over the dark band at the same size, so the dark one shows wherever this ring is not
  // filled.
  Image& ring = dial.Add<Image>(band(theme::kProgress), Layout{.size = Vec2(kSize)});
  ring.SetFillMode(FillMode::kRing);
  dial.Icon(glyph, 34).At(anchor::kCenter);
  return ring;
}

struct Discipline {
  MainStat stat;
  Text name;
  Glyph glyph;
};

// The order here is the order of the buttons and of the lists filled in FillTrainingPage.
constexpr Discipline kDisciplines[] = {{MainStat::kAgility, "Agility"_t, Glyph::kAgility},
                                       {MainStat::kDefense, "Defense"_t, Glyph::kDefense},
                                       {MainStat::kStrength, "Strength"_t, Glyph::kStrength},
                                       {MainStat::kVitality, "Vitality"_t, Glyph::kVitality}};

}  // namespace

void FillCharacterPage(const art::Box& page, GladiatorPanel& panel, GladiatorSheet& sheet) {
  const art::Box halves = AddHalves(page);
  AddGearCells(halves.Well().Gap(6), panel);
  AddCondition(halves.Card(), sheet);
}

void FillStatsPage(const art::Box& page, GladiatorSheet& sheet) {
  const art::Box halves = AddHalves(page);
  const art::Box attack = halves.Card().Gap(15);
  art::AddSection(attack, "Attack");
  sheet.damageBonus = art::AddStat(attack, Glyph::kSwords, "Damage");
  sheet.criticBonus = art::AddStat(attack, Glyph::kCritical, "Critical");
  sheet.poisonBonus = art::AddStat(attack, Glyph::kPoison, "Poisoning");
  sheet.stunBonus = art::AddStat(attack, Glyph::kStun, "Stun");
  sheet.lifeStealBonus = art::AddStat(attack, Glyph::kLifeSteal, "Life steal");

  const art::Box guard = halves.Card().Gap(15);
  art::AddSection(guard, "Protection");
  sheet.healthBonus = art::AddStat(guard, Glyph::kHeart, "Health");
  sheet.defenseBonus = art::AddStat(guard, Glyph::kDefense, "Defense");
  sheet.swordDefenseBonus = art::AddStat(guard, Glyph::kSword, "Against swords");
  sheet.daggerDefenseBonus = art::AddStat(guard, Glyph::kDagger, "Against daggers");
  sheet.spearDefenseBonus = art::AddStat(guard, Glyph::kSpear, "Against spears");
  // The field called heavy is the one shown for axes.
  sheet.heavyDefense = art::AddStat(guard, Glyph::kAxe, "Against axes");
}

void FillTrainingPage(const art::Box& page, GladiatorPanel& panel, GladiatorSheet& sheet) {
  // Lives on the page's object, not in this function, so the handlers below can go on using it
  // after the return.
  auto& training = page.Owner().Add<TrainingPanel>();
  panel.trainingPanel = training;
  const art::Box choices = page.Columns(6).Grow().Content(anchor::kFill);
  // Each pass adds one entry to four lists, three in the training panel and one in the sheet, so
  // entries at the same place belong together: the second of each is Defense. Leaving one out for
  // a single discipline would shift those that follow.
  for (const auto& [stat, name, glyph] : kDisciplines) {
    const art::Choice choice = art::AddChoice(choices, Call<&TrainingPanel::SelectTraining>(training, stat));
    // Built from the English name, so Agility gives AgilityButton whatever language is shown.
    training.statButton.Add(choice.button.Named(std::string(name.english) + "Button"));
    training.statUp.Add(choice.mark);
    sheet.upperring.Add(AddRing(choice.button, glyph));
    choice.button.Text(name.english).TextSize(15).Centered();
    training.statTxt.Add(choice.button.Value().Named("value").TextSize(22));
  }
  page.Note("Training costs stamina. A full ring adds a point.").Centered();

  const art::Box length = page.Well().Row();
  length.Icon(Glyph::kHourglass, 26);
  training.trainingTimeSlider = length.Slide(1, 4).Grow();
  training.trainingHourtxt = length.Value().Width(90).Centered();

  const art::Box actions = page.Actions();
  training.trainButton =
      actions.Primary("Train", Call<&TrainingPanel::TrainButton>(training), Glyph::kStrength);
  // Starts hidden, so the row first offers Train and Rest.
  training.finishTrainButton =
      actions.Primary("End training", Call<&TrainingPanel::EndTrainButton>(training), Glyph::kPause).Hidden();
  training.restButton = actions.Secondary("Rest", Call<&TrainingPanel::RestButton>(training), Glyph::kSleep);
}

void FillBrainPage(const art::Box& page) {
  auto& brain = page.Owner().Add<BrainPanel>();
  const art::Box halves = AddHalves(page);

  const art::Box potion = halves.Card();
  art::AddSection(potion, "Potion");
  const PotionCell cell = AddPotionCell(potion.Actions(), 84);
  brain.potionSlot = cell.slot;
  brain.lootLocked = cell.lock;
  potion.Text("One potion a day, from your bag. It works until the night.").Centered().Grow();
  // The fixed height keeps the line's place while it has no text.
  brain.potionItemInfo = potion.Value().Colored(art::theme::kGood).Centered().Height(theme::kTouch);

  const art::Box wine = halves.Card();
  const Sprite amphora = art::ResourceIcon(art::Resource::kWine);
  art::AddSection(wine, "Wine");
  art::AddMedallion(wine.Actions(), amphora, 84);
  wine.Text("Wine makes him happier. Each time he wants twice as much.").Centered().Grow();
  // The amount is placed inside the button, so the price in wine shows on the thing that is
  // pressed.
  brain.wineTxt =
      art::AddAmount(wine.Secondary("Give wine", Call<&BrainPanel::GiveWineButton>(brain)), amphora);
}

}  // namespace lanista::scenes
