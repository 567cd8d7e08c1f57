#pragma once

#include "engine/core/object.h"
#include "estate/construction/buildings.h"

namespace lanista {

class Architect;
class Button;

// The architect's panel, where buildings are ordered. It steps while the panel is closed too.
class ArchitectManager : public Component {
 public:
  // The button of a building that there is only one of.
  struct BuildButton {
    ArchitectEnums building;
    Button& button;
  };

  void ActivePanel(size_t tab);
  void Order(ArchitectEnums building);
  void OrderShed(int number);

  void OnFirstFrame() override;
  void OnFrame() override;

  // The next shed to order; one more than there are when all have been.
  int shedCount = 1;
  std::vector<BuildButton> buildButtons;
  WireList<Object> pages{this, "pages"};
  WireList<Object> activeMarks{this, "activeMarks"};
  WireList<Object> shedButtons{this, "shedButtons"};
  Wire<Object> endShedObj{this, "endShedObj"};
  Wire<Architect> architect{this, "architect"};

 private:
  bool TryOrder(ArchitectEnums building);
};

}  // namespace lanista
