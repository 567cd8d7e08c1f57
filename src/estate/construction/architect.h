#pragma once

#include "engine/audio/audio_clip.h"
#include "estate/construction/buildings.h"
#include "estate/staff/staff_member.h"

namespace lanista {

class AudioSource;
class WorkGauge;

// Walks to the site of the building that his state names, and raises it.
class Architect : public Staff<ArchitectEnums, Workman> {
 public:
  struct Site {
    Placement buildPos;
    // The scaffold, and the building. Both are hidden at first.
    Object* buildingReady;
    Object* obj;
  };

  Architect() : Staff("architect") {}

  // He finishes the building in hand first.
  void Fired() override;
  void HammerSfx();
  // Shows every building that was ordered, whether or not he had finished it.
  void ArchitectLoads();
  Object& Building(ArchitectEnums building) const { return *sites.at(IndexOf(building)).obj; }

  // One for each plan.
  std::vector<Site> sites;
  SoundPtr hammerClips;
  Wire<WorkGauge> buildGauge{this, "buildGauge"};
  Wire<AudioSource> mySource{this, "mySource"};

 private:
  void GoAboutWork() override;
  void Build(const Site& site);
  void Finish(const Site& site);

  bool atSite_ = false;
};

}  // namespace lanista
