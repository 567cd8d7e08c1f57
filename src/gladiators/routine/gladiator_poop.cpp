/*
 * Counts up to 100 at a rate drawn on the first frame, then sends him to a built toilet or leaves
 * a mess.
 */
#include "gladiators/routine/gladiator_poop.h"

#include "engine/core/random.h"
#include "gladiators/gladiator.h"
#include "gladiators/routine/gladiator_sfx.h"
#include "gladiators/routine/toilet.h"

namespace lanista {

// At 0.1 a second it takes 1000 seconds to fill, at 0.4 it takes 250.
void GladiatorPoop::OnFirstFrame() { gladiatorPoopUpper = Random().Range(0.1F, 0.4F); }

void GladiatorPoop::OnFrame() {
  poopTimer += gladiatorPoopUpper * DeltaTime();
  if (poopTimer < 100) return;
  poopTimer = 0;
  if (myGladiator->toilet->IsBuilt()) {
    myGladiator->ToiletTime();
  } else {
    WrongGeneratePoop();
  }
}

void GladiatorPoop::GeneratePoop() { gladiatorPoop(messes->AddChild("Mess", poopPos->Position())); }

void GladiatorPoop::WrongGeneratePoop() {
  GeneratePoop();
  myGladiator->gladiatorSfx->Play(Random().Pick(farts), 0.3F);
}

}  // namespace lanista
