/*
 * Builds the panels of the five family members and wires them to the objects that run them. Wife,
 * son, uncle and grandfather go through AddWorkerWindow, which also tells the worker which panel
 * is his; the mother-in-law has no work to start or stop and uses AddMemberWindow directly. Both
 * give back the body below the portrait and bars, and each function then adds its own figures and
 * buttons from top to bottom. Stats are dereferenced along the way, so a member must have them
 * before the panel is built.
 */
#include "art/items/icons.h"
#include "art/ui/blocks.h"
#include "engine/core/number_text.h"
#include "estate/family/familiy_stats.h"
#include "estate/family/grandfather.h"
#include "estate/family/mother_in_law.h"
#include "estate/family/son.h"
#include "estate/family/uncle.h"
#include "estate/family/wife.h"
#include "foundation/global_price_list.h"
#include "scenes/estate/estate.h"
#include "scenes/estate/panels/farm/farm_panels.h"

namespace lanista::scenes {
namespace {

using art::Call;
using art::Glyph;
using art::Resource;
using art::ResourceIcon;
using art::Role;
using Player = PlayerController;

// What differs between the heads of the panels. The panel is a pointer to a member of the player,
// not an object, so AddWorkerWindow can use the same Page to set worker.panel and to place the
// window.
struct Page {
  Player::Panel panel;
  art::Handler close;
  Role role;
  art::Caption title;
  art::Caption about;
};

// The portrait and the three bars that head every member's panel. Gives the column for the rest.
art::Box AddMemberWindow(const Estate& estate, const Page& page, FamiliyStats& stats) {
  const art::Box body =
      art::AddWindow(estate.Panel(estate.player.*page.panel), page.title, page.close, 560).body;
  const art::Box head = body.Row(14);
  art::AddMedallion(head, art::PersonIcon(page.role), 84, false);
  const art::Box bars = head.Column(5).Grow();
  // Takes the two wires by reference, so that the calls below fill the fields of stats itself.
  // Passed by value, the bars would be drawn but never reach the member.
  const auto addBar = [&bars](Glyph glyph, const art::Caption& caption, Color color, Wire<Slider>& bar,
                              Wire<Label>& percent) {
    const art::Meter meter = art::AddMeter(bars, glyph, caption, color);
    bar = meter.bar;
    percent = meter.value;
  };
  addBar(Glyph::kHeart, "Health", art::theme::kHealth, stats.healthSlider, stats.healthPercentTxt);
  addBar(Glyph::kHappiness, "Happiness", art::theme::kProgress, stats.happyniesSlider,
         stats.happyniesPercentTxt);
  addBar(Glyph::kIllness, "Illness", art::theme::kSickness, stats.illSlider, stats.illPercenTxt);
  body.Note(page.about).Centered();
  return body;
}

art::Box AddWorkerWindow(const Estate& estate, const Page& page, FamilyWorker& worker) {
  // Must be set here for code that needs the panel afterwards, as AddGrandfatherPanel does.
  worker.panel = *(estate.player.*page.panel);
  return AddMemberWindow(estate, page, *worker.stats);
}

// Takes finished handlers because the workers' methods differ in class and name: the uncle starts
// with StartWorkButton, the others with StartWork.
void AddWorkButtons(const art::Pane& body, FamilyWorker& worker, art::Handler start, art::Handler stop,
                    art::Handler take) {
  const art::Box actions = body.Actions();
  worker.startWorkBtn = actions.Primary("Start work", std::move(start), Glyph::kPlay);
  // Begins hidden beside the start button, which fits a worker who is idle; whoever starts or
  // stops the work has to swap the two.
  worker.stopWorkBtn = actions.Primary("Stop work", std::move(stop), Glyph::kPause).Hidden();
  worker.takeBtn = actions.Secondary("Collect", std::move(take), Glyph::kHand);
}

// Shares its name with art::AddAmount, and the Wire parameters set the two apart. Both fields are
// filled in place.
void AddAmount(const art::Pane& column, Wire<Slider>& slider, Wire<Label>& value) {
  const art::AmountSlider amount = art::AddAmountSlider(column, {}, false);
  slider = amount.slider;
  value = amount.value;
}

void AddProducts(const art::Pane& body, Wife& wife) {
  const art::Box tabs = body.Columns();
  const art::Box card = body.Card();
  // Every call adds one entry to each of the wife's seven lists, so they stay in step and one
  // index means the same product in all of them: milk is 0, wool 1 and eggs 2. Adding to one list
  // without the others, or reordering the calls, would shift those indices.
  const auto add = [&](const art::Caption& name, Resource product, float price, art::Handler choose) {
    const art::Choice tab = art::AddTab(tabs, name, std::move(choose), ResourceIcon(product));
    wife.productButtons.Add(tab.button);
    wife.productMarks.Add(tab.mark);
    const art::Box section = card.Column(4);
    wife.sections.Add(section);
    const art::Box figures = section.Columns();
    wife.totalTxt.Add(art::AddStat(figures.Well(), {}, "Stock").Named("totalTxt"));
    wife.basketCountTxt.Add(art::AddStat(figures.Well(), {}, "Basket").Named("basketCountTxt"));
    // The price is cut to a whole number for display, so 2.75 reads 2. The label is not handed to
    // the wife, so it keeps the figure from the time of building.
    art::AddStat(figures.Well(), Glyph::kCoin, "Price", Plain(Truncate(price)));
    const art::AmountSlider amount = art::AddAmountSlider(section, {}, false);
    wife.amountSliders.Add(amount.slider.Named("amountSlider"));
    wife.sliderValueTxt.Add(amount.value);
  };
  // Read while the panel is built, so AddDayCycle, which adds the price list, has to come first.
  const GlobalPriceList& prices = *GlobalPriceList::Instance;
  add("Milk", Resource::kMilk, prices.milkPrice, Call<&Wife::Milk>(wife));
  add("Wool", Resource::kWool, prices.woolPrice, Call<&Wife::Wool>(wife));
  add("Eggs", Resource::kEgg, prices.eggprice, Call<&Wife::Egg>(wife));
}

}  // namespace

void AddWifePanel(Estate& estate, Wife& wife) {
  const art::Box body =
      AddWorkerWindow(estate,
                      {&Player::wifePanel, Call<&Player::CloseWifePanel>(estate.player), Role::kWife, "Wife",
                       "Fill her basket, then start work: she sells it in the forum."},
                      wife);
  // Comes before the earnings and the buttons because the body stacks its parts in the order they
  // are added.
  AddProducts(body, wife);
  wife.earnedMoneyTxt = art::AddStat(body.Well(), Glyph::kCoin, "Earned");
  AddWorkButtons(body, wife, Call<&Wife::StartWork>(wife), Call<&Wife::StopWork>(wife),
                 Call<&Wife::TakeMoney>(wife));
}

// The son has no goods to measure out, so his panel needs neither a slider nor a card, just the
// sum earned and the shared work buttons.
void AddSonPanel(Estate& estate, Son& son) {
  const art::Box body = AddWorkerWindow(estate,
                                        {&Player::sonPanel, Call<&Player::CloseSonPanel>(estate.player),
                                         Role::kSon, "Son", "He plays the flute for coins in the forum."},
                                        son);
  son.earnedMoneyTxt = art::AddStat(body.Well(), Glyph::kCoin, "Earned");
  AddWorkButtons(body, son, Call<&Son::StartWork>(son), Call<&Son::StopWork>(son),
                 Call<&Son::TakeMoney>(son));
}

void AddUnclePanel(Estate& estate, Uncle& uncle) {
  const art::Box body = AddWorkerWindow(estate,
                                        {&Player::unclePanel, Call<&Player::CloseUnclePanel>(estate.player),
                                         Role::kUncle, "Uncle", "He splits logs, once the woodshed stands."},
                                        uncle);
  const art::Box card = body.Card();
  uncle.earnedWoodTxt = art::AddStat(card, ResourceIcon(Resource::kWood), "Wood");
  // The slider goes into the same card as the wood figure, above the work buttons, and its value
  // label lands in woodKgPercent.
  AddAmount(card, uncle.woodSlider, uncle.woodKgPercent);
  AddWorkButtons(body, uncle, Call<&Uncle::StartWorkButton>(uncle), Call<&Uncle::StopWork>(uncle),
                 Call<&Uncle::TakeWood>(uncle));
}

void AddGrandfatherPanel(Estate& estate, Grandfather& grandfather) {
  const art::Box body =
      AddWorkerWindow(estate,
                      {&Player::grandfatherPanel, Call<&Player::CloseGrandfatherButton>(estate.player),
                       Role::kGrandfather, "Grandfather", "He digs iron out of the mine."},
                      grandfather);
  const art::Box card = body.Card();
  grandfather.earnedIronTxt = art::AddStat(card, ResourceIcon(Resource::kIron), "Iron");
  AddAmount(card, grandfather.ironSlider, grandfather.ironSliderPercent);
  AddWorkButtons(body, grandfather, Call<&Grandfather::StartWork>(grandfather),
                 Call<&Grandfather::StopWork>(grandfather), Call<&Grandfather::TakeIron>(grandfather));
  // Uses the panel that AddWorkerWindow stored in the grandfather, so it cannot move above that
  // call. The component sits on the panel's object and points back to him.
  grandfather.panel->Add<GrandfatherPanel>().grandfather = grandfather;
}

void AddMotherPanel(Estate& estate, MotherInLaw& mother) {
  const art::Box body =
      AddMemberWindow(estate,
                      {&Player::motherPanel, Call<&Player::CloseMotherpanelButton>(estate.player),
                       Role::kMotherInLaw, "Mother-in-law", "She feeds hungry animals from her hay store."},
                      *mother.member->stats);
  // Her stats hang on mother.member, so both that link and its stats must be set before this panel
  // is built.
  const art::Box card = body.Card();
  mother.totalhayTxt = art::AddStat(card, ResourceIcon(Resource::kHay), "You own");
  AddAmount(card, mother.haySlider, mother.percentTxt);
  // Two separate figures: the hay the player owns, in the card with the slider, and what already
  // lies in her store, in the well beneath.
  mother.storagedTotalHayTxt = art::AddStat(body.Well(), Glyph::kHouse, "Hay store");
  const art::Box actions = body.Actions();
  // Unlike the work buttons, neither of this pair starts hidden, so hay can be stored and taken
  // back from the same view.
  mother.storageButton =
      actions.Primary("Store hay", Call<&MotherInLaw::StorageButton>(mother), Glyph::kDown);
  mother.takeButton =
      actions.Secondary("Take it all back", Call<&MotherInLaw::TakeButton>(mother), Glyph::kHand);
}

}  // namespace lanista::scenes
