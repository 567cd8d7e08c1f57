#pragma once

#include "engine/core/object.h"

namespace lanista {

class Animator;
class AudioSource;
class Billboard;
class Camera;
class Widget;

// The arena as a stage: its two cameras, the crowd, the lights and the tournament's cells.
class ArenaManager : public Manager<ArenaManager> {
 public:
  // Switches from the player's eyes to the spectator's camera, and freezes him.
  void Watch();
  void StopWatching();

  // The camera that the lights' glow faces.
  void SetPlayerCamera() { TurnLights(*arenaPlayerCamera); }
  void ArenaEnterSetSpecCamera() { TurnLights(*arenaspecCamera); }
  // Each shuts again by itself.
  void RightCellDoorOpen();
  void LeftCellDoorOpen();
  void CloseCells();
  bool IsWatched() const { return specCamera->IsActive() || freeCamera->IsActive(); }

  void OnFirstFrame() override { SetPlayerCamera(); }
  void OnFrame() override;

  Placement arenaFrontdoor;
  Placement rightCellTournamentPos;
  Placement leftCellTournamentPos;

  Wire<Object> specCamera{this, "specCamera"};
  Wire<Object> freeCamera{this, "freeCamera"};
  Wire<Object> cameraColliders{this, "cameraColliders"};
  // Each offers the camera it is named after, while the other is on.
  Wire<Object> specCamerainfo{this, "specCamerainfo"};
  Wire<Object> freeCamerainfo{this, "freeCamerainfo"};
  Wire<Object> yourGladiatorsinfo{this, "yourGladiatorsinfo"};
  Wire<Object> arenaCivils{this, "arenaCivils"};
  // Its murmur, which swells into a roar as the fighters come out.
  Wire<AudioSource> crowdVoice{this, "crowdVoice"};
  float crowdVolume = 1;
  // What is put away while the player watches.
  Wire<Widget> estateHud{this, "estateHud"};
  WireList<Billboard> arenaLights{this, "arenaLights"};
  Wire<Camera> arenaspecCamera{this, "arenaspecCamera"};
  Wire<Camera> arenafreeCamera{this, "arenafreeCamera"};
  Wire<Camera> arenaPlayerCamera{this, "arenaPlayerCamera"};
  WireList<Animator> rightCellDoorAnim{this, "rightCellDoorAnim"};
  WireList<Animator> leftCellDoorAnim{this, "leftCellDoorAnim"};

 private:
  void TurnLights(Camera& camera);
  void SwitchCamera();
  void closeRightCell();
  void closeLeftCell();
  void Roar();
};

}  // namespace lanista
