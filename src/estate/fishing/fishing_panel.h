#pragma once

#include "engine/core/object.h"
#include "foundation/items/item_manager.h"

namespace lanista {

class Image;
class Label;
class Slider;

// One of the five letters to be typed. It takes a single answer.
class LetterBox : public Component {
 public:
  void SetKey(char letter);
  void PressedKey(char letter);

  char myKey = 0;
  bool keyisTrue = false;
  Wire<Object> redObj{this, "redObj"};
  Wire<Object> failedObj{this, "failedObj"};
  Wire<Label> keyTxt{this, "keyTxt"};
};

// A stretch of the catch slider that the fish must be held in. Its object is the visible zone.
class FishArea : public Component {
 public:
  FishArea(float min, float max) : fishAreaMin(min), fishAreaMax(max) {}

  float fishAreaMin;
  float fishAreaMax;
};

// A try at fishing: wait for the bite, reel the fish into the zone, type five letters.
class FishingPanel : public Manager<FishingPanel> {
 public:
  static constexpr std::string_view alphabets = "ABCDEFGRTYUPOHJKLNMVZ";

  enum class Step : uint8_t { kWaiting, kReeling, kLetters, kCatching, kCaught, kMissed };

  static constexpr int kCastEnergy = 15;

  // Shows the panel, unless the cast is refused.
  void CastFromShore();
  Step CurrentStep() const { return step_; }

  void OnEnabled() override;
  void OnDisabled() override;
  void OnFrame() override;

  WireList<LetterBox> key{this, "key"};
  Wire<Object> blackFish{this, "blackFish"};
  Wire<Object> redFish{this, "redFish"};
  Wire<Object> keyPanel{this, "keyPanel"};
  Wire<Object> tryAgainPanel{this, "tryAgainPanel"};
  Wire<Object> prizePanel{this, "prizePanel"};
  Wire<Object> castAgain{this, "castAgain"};
  Wire<Slider> timerSlider{this, "timerSlider"};
  Wire<Slider> catchSlider{this, "catchSlider"};
  Wire<Image> prizeImage{this, "prizeImage"};
  Wire<Label> prizeTxt{this, "prizeTxt"};
  Wire<Label> catchTimerTxt{this, "catchTimerTxt"};
  WireList<FishArea> fishAreas{this, "fishAreas"};
  FishArea* openFishArea = nullptr;
  ItemList lowItems, midItems, highItems;

 private:
  bool HasEnergy() const;
  bool HasRoom() const;
  bool HasWorm() const;
  void FishingStart();
  void Enter(Step step);
  void AwaitBite();
  void Reel();
  void TakeLetters();
  void Miss(int mostExperience);
  void WearRod();
  void FishingCompleted();

  Step step_ = Step::kMissed;
  // From the last right letter until the fish is in the bag, where it needs a cell of its own.
  bool catchOnTheWay_ = false;
  size_t keyNext_ = 0;
  // The seconds left of each timed step.
  float biteTimer_ = 0;
  float redTimerValue_ = 0;
  float fishingTimer_ = 0;
};

}  // namespace lanista
