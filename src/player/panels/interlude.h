#pragma once

#include "engine/core/object.h"

namespace lanista {

// Its object is shown while something plays out by itself, such as a throw of the die. Escape and the bag
// wait for its end: closing either would set the player free in the middle of it.
class Interlude : public Manager<Interlude> {
 public:
  void Begin() { SetPlaying(true); }
  void End() { SetPlaying(false); }

  // The way out that other cameras offer.
  Wire<Object> cutAwayControls{this, "cutAwayControls"};

 private:
  void SetPlaying(bool playing) {
    Owner().SetActive(playing);
    cutAwayControls->SetActive(!playing);
  }
};

}  // namespace lanista
