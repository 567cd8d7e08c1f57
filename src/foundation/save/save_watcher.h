#pragma once

#include "engine/core/component.h"

namespace lanista {

class Label;

// Tells the player when the saved game could not be read or written.
class SaveWatcher : public Component {
 public:
  void OnFrame() override;

  Wire<Object> saveNotice{this, "saveNotice"};
  Wire<Label> saveNoticeTxt{this, "saveNoticeTxt"};
};

}  // namespace lanista
