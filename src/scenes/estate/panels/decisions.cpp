/*
 * Builds a hidden window for each morning story and gives them all to the decision manager.
 * Stories returns the table of texts, with every answer already bound to a method of the manager.
 * AddStory turns one entry into a window and AddAnswer turns each of its answers into a button.
 * Pressing a button goes straight to the manager, so what an answer costs or brings is settled
 * there and not here.
 */
#include "scenes/estate/panels/decisions.h"

#include "art/items/icons.h"
#include "art/ui/blocks.h"
#include "estate/decisions/decision_manager.h"
#include "scenes/estate/estate.h"

namespace lanista::scenes {
namespace {

using art::Box;
using art::Resource;
using art::Role;
using Decisions = DecisionManager;

struct Answer {
  art::Handler handler;
  art::Caption words;
  // What is known to be at stake, shown beside the words.
  const char* stake = nullptr;
  // Matters only when stake is set. The beggar's "−10" names no resource and so gets the coin
  // icon, while "Ignore the letter" has no stake and shows no icon.
  Resource resource = Resource::kCoins;
};

struct Story {
  art::Caption title;
  Role teller;
  art::Caption tale;
  std::vector<Answer> answers;
};

// The stakes are mere labels: changing "−10" here alters the button, not the sum the manager
// handles. The array's size is tied to kStoryCount, so an entry too many does not compile, and the
// two must change together.
std::array<Story, Decisions::kStoryCount> Stories(Decisions& to) {
  using art::Call;
  // Copied into the answers of the beggar and of the two fists, the stories that can be turned
  // down. The other four leave no way to refuse without choosing one of their own answers.
  const Answer decline{Call<&Decisions::CloseDecisionPanel>(to), "Shut the gate"};
  return {{
      {"The beggar",
       Role::kMotherInLaw,
       "An old woman waits at your gate. \"Ten coins, master, and I will pray for your fighters.\" "
       "As she bows, something heavy clinks under her rags.",
       {{Call<&Decisions::GiveMoneyToBeggar>(to), "Give her alms", "−10"},
        {Call<&Decisions::StealHerMoney>(to), "Reach for her purse", "+20 / −20"},
        decline}},
      {"A letter from Caesar",
       Role::kGuard,
       "The grain fleet is late and the legions are hungry. Caesar asks every school for food. "
       "\"It is only a request,\" says the messenger, and writes down your name.",
       {{Call<&Decisions::DonateFood>(to), "Send the food", "−15", Resource::kFood},
        {Call<&Decisions::IgnoreTheMessage>(to), "Ignore the letter"}}},
      {"The broken axle",
       Role::kNailTrader,
       "Your men have heaved a carter's wagon out of the ditch. He has no coin to thank you with, "
       "but two crates he can spare. \"Take one. The mule will thank you too.\"",
       {{Call<&Decisions::TakeLeft>(to), "Take the left crate", "+10", Resource::kWood},
        {Call<&Decisions::TakeRight>(to), "Take the right crate", "+5", Resource::kIron}}},
      {"Two fists",
       Role::kGambler,
       "A stranger, still merry from the night, holds out both fists. \"One hides a ring. "
       "A hundred coins say Fortuna will not tell you which.\"",
       {{Call<&Decisions::Left>(to), "The left hand", "+100 / −100"},
        {Call<&Decisions::Right>(to), "The right hand", "+100 / −100"},
        decline}},
      {"The patron",
       Role::kBettor,
       "A senator who loves the games lays two purses on your table. \"Three hundred in this one, "
       "three hundred and one in that. Choose. I like to know whom I am backing.\"",
       {{Call<&Decisions::ThirdHundredCoin>(to), "Take the lighter purse", "300"},
        {Call<&Decisions::ThirdHundredOneCoin>(to), "Take the heavier purse", "301"}}},
      {"Caesar's wagons",
       Role::kGuard,
       "The legions are home in triumph, and wagons of spoils roll from school to school. "
       "At your gate the messenger unrolls an old list and runs his finger down the names.",
       {{Call<&Decisions::TakeSupport>(to), "Ask for your share"}}},
  }};
}

void AddAnswer(const art::Pane& column, const Answer& answer) {
  const art::Node<Button> button = column.Secondary(answer.words, answer.handler).MinSize(0, 42);
  // A null stake leaves the button with its words alone.
  if (answer.stake) art::AddAmount(button, art::ResourceIcon(answer.resource), answer.stake);
}

Box AddStory(const art::Pane& panel, const Story& story) {
  // The empty braces stand where other panels pass their close handler, so the way out of a story
  // is through its answers. A story without any would leave the player nothing to press.
  const art::Window window = art::AddWindow(panel, story.title, {}, 560);
  const Box scene = window.body.Card().Flowing(Flow::kRow).Gap(16).Pad(14).Content(anchor::kCenter);
  art::AddMedallion(scene, art::PersonIcon(story.teller), 120);
  scene.Text(story.tale).TextSize(17).Grow();
  for (const Answer& answer : story.answers) AddAnswer(window.body, answer);
  // Handed back hidden, since all the stories share one parent panel and would otherwise lie on
  // top of each other.
  return window.frame.Hidden();
}

}  // namespace

void AddDecisions(Estate& estate) {
  Decisions& decisions = estate.AddManager<Decisions>();
  // The windows are added in the order of the table, so a story's place in Stories is also its
  // index in panels. The temporary array lives until the loop ends.
  for (const Story& story : Stories(decisions))
    decisions.panels.Add(AddStory(estate.Panel(estate.player.decisionPanel), story));
}

}  // namespace lanista::scenes
