#pragma once

#include <array>
#include <vector>

#include "engine/core/object.h"

namespace lanista {

class Animator;

// The market's cages, each showing one of its figures a day. Nothing of it is stored.
class SlaveManager : public Manager<SlaveManager> {
 public:
  static constexpr size_t kCages = 8;

  // Puts a new slave into every cage, and shuts the doors.
  void RandomSlaveOpen();
  // Cages count from 1.
  void OpenCage(int number);
  bool HasAffordableSlave() const;

  void OnFirstFrame() override { RandomSlaveOpen(); }

  std::array<std::vector<Object*>, kCages> slaveGroup;
  WireList<Animator> cage{this, "cage"};
};

}  // namespace lanista
