/*
 * Steers the architect by his state: without a building in hand he heads for his resting place,
 * otherwise for the site, where a gauge fills until the building is shown. ArchitectManager starts
 * a job by setting myEnum, and Finish sets it back to idle.
 */
#include "estate/construction/architect.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "estate/staff/work_gauge.h"
#include "player/ambient/walker.h"

namespace lanista {

void Architect::Fired() {
  if (HasContractEnded() && IsIdle()) Staff::Fired();
}

void Architect::HammerSfx() { mySource->PlayOneShot(hammerClips); }

void Architect::ArchitectLoads() {
  for (size_t i = 0; i < kBuildingPlans.size(); ++i) {
    if (Store().Get(kBuildingPlans[i].key) == kOrdered) sites.at(i).obj->Show();
  }
}

void Architect::GoAboutWork() {
  if (IsIdle()) {
    HeadFor(idlePos);
    return;
  }
  const Site& site = sites.at(IndexOf(myEnum));
  // If he is moved 0.3 or more away from the site, he walks back, and arriving starts the gauge
  // and the animation anew.
  if (atSite_ && Distance(Owner().Position(), site.buildPos.position) < 0.3F) return Build(site);
  atSite_ = HeadFor(site.buildPos);
  if (!atSite_) return;
  walker->anim->SetTrigger("build");
  buildGauge->Start();
  site.buildingReady->Show();
  Build(site);
}

void Architect::Build(const Site& site) {
  if (buildGauge->Advance(PlanOf(myEnum).speed)) Finish(site);
}

void Architect::Finish(const Site& site) {
  site.buildingReady->Hide();
  site.obj->Show();
  walker->anim->SetTrigger("buildfinish");
  myEnum = ArchitectEnums::Idle;
  atSite_ = false;
  // Fired does nothing while he is building, so a dismissal that came due during the work is tried
  // again here.
  CallLater(&Architect::Fired, 1);
}

}  // namespace lanista
