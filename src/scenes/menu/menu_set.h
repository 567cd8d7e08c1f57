#pragma once

#include <vector>

#include "scenes/estate/places/marks.h"

namespace lanista::scenes {

// The school's gate seen from the road, with the whole school behind it. Its fires are lit; it looks best in
// the light of late afternoon or dusk.
struct MenuSet {
  Object* root = nullptr;
  // Shut at first; the leaves swing away from the camera.
  DoubleDoor gate;
  // The gate stands right of the middle, which leaves the left of the screen to the buttons.
  Viewpoint view;
  // Under the arch and looking over the yard, for when the doors have opened.
  Viewpoint enteredView;
  // The school's arms on a board by the road. Its origin is the rail that it hangs from.
  Object* sign = nullptr;
  // Either side of the gate, outside.
  std::vector<Placement> guards;
  // Two rows in the yard that face the way in, for gladiators who cheer.
  std::vector<Placement> cheerers;
};

MenuSet BuildMenuSet(Object& parent);

}  // namespace lanista::scenes
