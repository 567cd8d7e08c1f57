/*
 * Runs a gladiator's day as a state machine on myEnum. OnFrame calls the step of the current
 * state; steps choose a gait_, which ApplyGait turns into speed and animation, and errand_ holds
 * the bed, waking or toilet routine in progress. Sheds, the toilet, idle spots and training pieces
 * are marked taken with isFull, so a claim has to be cleared again. LeaveActivity does that for
 * all but the idle spot, which LeaveIdleSpot frees.
 */
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "foundation/audio_manager.h"
#include "gladiators/gladiator.h"
#include "gladiators/routine/gladiator_poop.h"
#include "gladiators/routine/gladiator_sfx.h"
#include "gladiators/routine/idle_manager.h"
#include "gladiators/routine/shed_manager.h"
#include "gladiators/routine/toilet.h"
#include "gladiators/training/training_object.h"
#include "player/ambient/ai_footsteps.h"

// A gladiator's day outside training: his idle spot, his bed and the toilet.
namespace lanista {
namespace {

using State = GladiatorEnum;

constexpr float kArrivalDistance = 0.2F;
constexpr int kLevelForAType = 3;
constexpr float kTiredStamina = 10;
constexpr Vec3 kTagStanding{0, 2.2F, 0};
constexpr Vec3 kTagLying{0, 0.85F, -0.5F};

// Per second of sleep.
constexpr float kStaminaInBed = 1.15F;
constexpr float kHealthInBed = 0.1F;
constexpr float kStaminaOnGround = 0.6F;

}  // namespace

// A state that one step sets gets its own step in the same frame, if it comes later.
void Gladiator::OnFrame() {
  // Applies the gait chosen in the frame before, as the steps below come after it.
  ApplyGait();
  if (gladiatorStats->gladiatorLevel >= kLevelForAType) timeToSelectedGladiatorType = true;

  if (myEnum == State::TrainRoad) StepTrainRoad();
  if (myEnum == State::TrainStart) StepTraining();
  if (myEnum == State::Idle) StepIdle();
  if (myEnum == State::ReadyBed) StepErrand(gladiatorHouse->shedPositions.position, &Gladiator::BedRoutine);
  if (myEnum == State::Rest) StepRest();
  if (myEnum == State::Toilet) StepErrand(toilet->toiletPos.position, &Gladiator::ToiletRoutine);

  if (myEnum != State::Rest) snoreSfx->Hide();
  if (IsAway() || IsPanelOpen()) gait_ = Gait::kStop;
  ChooseFootsteps();
}

void Gladiator::ApplyGait() {
  // In the arena his fight body does the walking.
  if (myEnum == State::Arena) return;
  myAgent->speed = gait_ == Gait::kStop ? 0 : (gait_ == Gait::kWalk ? Walk_Speed : Run_Speed);
  myAnim->SetBool("walk", gait_ == Gait::kWalk);
  myAnim->SetBool("run", gait_ == Gait::kRun);
}

void Gladiator::ChooseFootsteps() {
  const bool inArena = myEnum == State::Arena;
  myFootsteps->mySource = inArena ? *arenaSource : *gladiatorNormalSource;
  myFootsteps->walkspeed = inArena ? 1.5F : Walk_Speed;
}

// Whether he is there.
bool Gladiator::Approach(Vec3 target, Gait gait) {
  const bool arrived = Distance(Owner().Position(), target) <= kArrivalDistance;
  gait_ = arrived ? Gait::kStop : gait;
  if (!arrived) myAgent->SetDestination(target);
  return arrived;
}

void Gladiator::StepIdle() {
  if (!myIdle) TakeIdleSpot();
  const bool wasThere = std::exchange(atIdleSpot_, myIdle && Approach(myIdle->place.position, Gait::kWalk));
  if (!atIdleSpot_) return;
  if (!wasThere) Owner().SetRotation(Yaw(myIdle->place.yaw));
  // A rest request counts whenever he stands here, but tiredness only on the frame he arrives:
  // with stamina 8 on arrival he goes to bed.
  if (rest || (!wasThere && gladiatorStats->currentStamina < kTiredStamina)) GoToBed();
}

void Gladiator::GoToBed() {
  rest = false;
  gladiatorHouse = shedManager->GetGladiatorHouse();
  if (!gladiatorHouse) return LieDown();
  // Claimed before he sets out, so that it is marked taken while he runs there.
  gladiatorHouse->isFull = true;
  myEnum = State::ReadyBed;
}

// With his agent off he is in a shed, from where he cannot walk: that counts as being at the door.
void Gladiator::StepErrand(Vec3 door, Routine (Gladiator::*routine)()) {
  // A routine in progress is left to finish, so it is not started twice.
  if (IsRunning(errand_)) return;
  if (myAgent->IsEnabled() && !Approach(door, Gait::kRun)) return;
  gait_ = Gait::kStop;
  errand_ = StartRoutine((this->*routine)());
}

void Gladiator::StepRest() {
  // While he is still settling in or already waking nothing is gained, and GetUp is not called
  // again.
  if (IsRunning(errand_)) return;
  GladiatorStats& stats = *gladiatorStats;
  if (stats.currentStamina >= stats.maxStamina - 0.01F) return GetUp();
  snoreSfx->Show();
  // From 40 to 100 stamina takes about 52 seconds in bed and 100 on the ground.
  stats.currentStamina += (gladiatorHouse ? kStaminaInBed : kStaminaOnGround) * DeltaTime();
  if (gladiatorHouse) stats.currentHealth += kHealthInBed * DeltaTime();
}

void Gladiator::LieDown() {
  myEnum = State::Rest;
  rest = false;
  myAnim->SetTrigger("rest");
  SetLying(true);
}

void Gladiator::GetUp() {
  snoreSfx->Hide();
  if (IsRunning(errand_)) return;
  myAnim->SetTrigger("wakeup");
  if (gladiatorHouse) {
    // In a shed he stays in Rest until the routine ends, about 2 seconds later.
    errand_ = StartRoutine(WakeUpRoutine());
  } else {
    myEnum = State::Idle;
    SetLying(false);
  }
}

void Gladiator::SetLying(bool lying) {
  sleepCollider->SetEnabled(lying);
  normalCollider->SetEnabled(!lying);
  nameTag->SetLocalPosition(lying ? kTagLying : kTagStanding);
}

void Gladiator::WakeUp() {
  if (myEnum != State::Rest) return;
  GetUp();
  gladiatorSfx->GladiatorHurt();
}

Routine Gladiator::BedRoutine() {
  OpenDoor(*gladiatorHouse->doorAnim);
  co_await Seconds(1);
  PlaceAt(gladiatorHouse->bedPositions);
  // A disabled agent is how StepErrand, LeaveShed and LeaveActivity tell that he is inside.
  myAgent->SetEnabled(false);
  CloseDoor(*gladiatorHouse->doorAnim);
  LieDown();
}

Routine Gladiator::WakeUpRoutine() {
  co_await Seconds(1);
  OpenDoor(*gladiatorHouse->doorAnim);
  co_await Seconds(1);
  LeaveShed();
  rest = false;
  myEnum = State::Idle;
}

void Gladiator::ToiletTime() {
  if (toilet->isFull) return gladiatorPoop->WrongGeneratePoop();
  gladiatorStats->happiness += float(Random().IntInclusive(10, 19));
  if (IsPanelOpen()) return gladiatorPoop->WrongGeneratePoop();

  if (myEnum == State::Rest) {
    StopRoutine(errand_);
    myAnim->SetTrigger("wakeup");
    SetLying(false);
    // OnFrame has no step for ReadyToilet, so he waits until GoToilet is called 2.5 seconds later.
    myEnum = State::ReadyToilet;
    toilet->isFull = true;
    CallLater(&Gladiator::GoToilet, 2.5F);
  } else if (myEnum == State::Idle) {
    myEnum = State::Toilet;
    toilet->isFull = true;
  }
  if (Random().Value() > 0.75F) gladiatorPoop->WrongGeneratePoop();
}

void Gladiator::GoToilet() { myEnum = State::Toilet; }

Routine Gladiator::ToiletRoutine() {
  Animator& door = *toilet->toiletDoor;
  OpenDoor(door);
  co_await Seconds(1);
  // Must come before he is placed and his agent turned off: for a man who still holds a shed,
  // LeaveShed turns the agent on and may move him to the shed door.
  LeaveShed();
  PlaceAt(toilet->toiletHolePos);
  myAgent->SetEnabled(false);
  myAnim->SetTrigger("toilet");
  CloseDoor(door);
  co_await Seconds(2);
  gladiatorPoop->GeneratePoop();
  gladiatorSfx->Play(Clips().bigFart, 0.25F);
  co_await Seconds(5.1F);
  OpenDoor(door);
  co_await Seconds(0.7F);
  gladiatorPoop->poopTimer = 0;
  // Comes last, because StandIdle stops errand_, which is this routine. It also frees the toilet
  // and, with the agent still off, warps him out to toiletPos.
  StandIdle();
}

void Gladiator::OpenDoor(Animator& door) {
  // The check keeps the sound from playing for a door that is already open.
  if (door.GetBool("on")) return;
  door.SetBool("on", true);
  gladiatorSfx->Play(Clips().toiletOpen, 0.5F);
}

void Gladiator::CloseDoor(Animator& door) {
  if (!door.GetBool("on")) return;
  door.SetBool("on", false);
  gladiatorSfx->Play(Clips().toiletOpen, 0.5F);
  CallLater(&Gladiator::toiletclosefx, 1.1F);
}

void Gladiator::toiletclosefx() { gladiatorSfx->Play(Clips().toiletClose, 0.5F); }

// Lets go of the piece, the shed and the toilet, and leaves him on his feet somewhere he can walk from.
void Gladiator::LeaveActivity() {
  StopRoutine(errand_);
  // A GoToilet still waiting would otherwise set him to Toilet after he has left.
  CancelCall(&Gladiator::GoToilet);
  CancelCall(&Gladiator::resetanim);
  if (TrainingObject* piece = std::exchange(myTrainingObject, nullptr)) piece->isFull = false;
  LeaveShed();
  if (myEnum == State::Toilet || myEnum == State::ReadyToilet) {
    toilet->isFull = false;
    // A man fetched from bed has his agent on again after LeaveShed and stands at the shed, so he
    // is not warped here.
    if (!myAgent->IsEnabled()) myAgent->Warp(toilet->toiletPos.position);
  }
  SetLying(false);
  myAgent->SetEnabled(true);
  myAgent->ResetPath();
  gait_ = Gait::kStop;
  ApplyGait();
  atIdleSpot_ = false;
}

void Gladiator::StandIdle() {
  // LeaveActivity needs the old myEnum to know that the toilet is his, so the state changes after
  // it.
  LeaveActivity();
  myEnum = State::Idle;
  myAnim->SetTrigger("reset");
}

void Gladiator::LeaveShed() {
  // Cleared first, so a second call does nothing.
  GladiatorHouse* house = std::exchange(gladiatorHouse, nullptr);
  if (!house) return;
  house->isFull = false;
  // With his agent on he is not inside, and he stays where he is.
  if (!myAgent->IsEnabled()) PlaceAt(house->shedPositions);
  myAgent->SetEnabled(true);
  CloseDoor(*house->doorAnim);
  SetLying(false);
}

void Gladiator::TakeIdleSpot() {
  if (!myIdle) myIdle = idleManager->GetIdlePosition();
}

void Gladiator::LeaveIdleSpot() {
  if (Idle* spot = std::exchange(myIdle, nullptr)) spot->isFull = false;
}

}  // namespace lanista
