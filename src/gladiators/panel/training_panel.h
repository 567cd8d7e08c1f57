#pragma once

#include <optional>

#include "engine/core/object.h"
#include "gladiators/main_stat.h"

namespace lanista {

class Button;
class Gladiator;
class Label;
class Slider;

// The training tab. The chosen stat and hours carry over from one gladiator to the next.
class TrainingPanel : public Component {
 public:
  void TrainingPanelOn();

  void SelectTraining(MainStat stat);
  void TrainButton();
  void EndTrainButton();
  void RestButton();

  void OnFrame() override;

  std::optional<MainStat> selectedtrainingValue;

  // These three are in the order of kMainStats.
  WireList<Button> statButton{this, "statButton"};
  WireList<Label> statTxt{this, "statTxt"};
  WireList<Object> statUp{this, "statUp"};
  Wire<Object> trainButton{this, "trainButton"};
  Wire<Object> finishTrainButton{this, "finishTrainButton"};
  Wire<Object> restButton{this, "restButton"};
  Wire<Slider> trainingTimeSlider{this, "trainingTimeSlider"};
  Wire<Label> trainingHourtxt{this, "trainingHourtxt"};

 private:
  int SelectedHour() const;
  bool ShowsStatsOf(const Gladiator& man) const;
};

}  // namespace lanista
