/*
 * Brings the player to a thing and turns the view on it, by placing the player there or by
 * running. Both commands pick a spot from which the look ray can hit the thing, go there, aim, and
 * check the ray, and they try again a few times when that fails. The run is steered by a Pilot,
 * which sets the input axes frame by frame along the navigation path and deals with doors and
 * obstacles.
 */
#include <algorithm>

#include "drive/command.h"
#include "drive/vantage.h"
#include "engine/navigation/nav_mesh.h"
#include "foundation/keys.h"
#include "player/body/camera_controller.h"
#include "player/body/first_person_controller.h"
#include "player/look/player_ray.h"
#include "player/panels/player_controller.h"

namespace lanista {
namespace {

// Two minutes of frames, 7200, for one whole walk with its repeated tries.
constexpr int kLongestWalk = 120 * 60;
// Someone may step into the way, or the thing itself walk on.
constexpr int kTries = 6;

// Neck, Feet and Eye go through here, so without a player they throw this error too.
FirstPersonController& Motor() {
  if (!FirstPersonController::Instance) throw DriveError("there is no player in this scene");
  return *FirstPersonController::Instance;
}

CameraController& Neck() { return *Motor().m_cameraController; }
Vec3 Feet() { return Motor().Owner().Position(); }
Vec3 Eye() { return Neck().Owner().Position(); }

Vec3 VantageOf(const Object& thing, int attempt = 0) {
  // The bare call above is there for its check: a missing player is reported before a vantage is
  // sought.
  Motor();
  const std::optional<Vec3> vantage = FindVantage(thing, attempt);
  if (!vantage) throw DriveError("the look ray cannot hit " + thing.Path() + " from anywhere one can stand");
  return *vantage;
}

bool Sees(const Object& thing) {
  const Object* seen = PlayerRay::Instance->Look();
  // A thing that the ray cannot look at counts as seen. Otherwise what the ray hits must be inside
  // the thing.
  return !CanBeLookedAt(thing) || (seen && seen->IsInside(thing));
}

void GoTo(Driver& driver, Arguments& arguments, Json& /*answer*/) {
  const Ref<Object> thing = &driver.GetShown(arguments.Word());
  for (int i = 0; i < kTries && thing; ++i) {
    // Found anew on each try, because the thing may have moved.
    const Vec3 feet = VantageOf(*thing);
    Motor().PlaceAt({feet, Heading(thing->Position() - feet)});
    // The eye and the thing can both shift during a frame, so the aim is taken again before each
    // of the four. The reference is tested each time as well, since a step may remove the thing.
    for (int frame = 0; frame < 4 && thing; ++frame) {
      if (const auto aim = FindAim(*thing, Eye())) Neck().LookAt(*aim);
      driver.Step();
    }
    if (thing && Sees(*thing)) return;
  }
  throw DriveError("it does not stay in sight");
}

// Plays the player as a person would: with the two sticks, and "interact" for a door in the way.
class Pilot {
 public:
  explicit Pilot(Driver& driver) : driver_(driver) {}
  // An axis stays held until it is set again, so all four are let go here, also when a walk ends
  // in an exception.
  ~Pilot() {
    for (const char* axis : {"Horizontal", "Vertical", "MX", "MY"}) driver_.input.HoldAxis(axis, 0);
  }

  void RunTo(Vec3 goal) {
    for (int stalled = 0; Length(Flat(goal - Feet())) > 0.25F;) {
      const Vec3 before = Feet();
      const Vec3 next = NextCorner(goal);
      const float error = Turn(Heading(next - before), 0).x;
      const bool far = Distance(before, goal) > 1.5F;
      // Turns on the spot while the view is too far off, and otherwise runs, at half speed near
      // the goal. At 30 off the heading the player still runs from 2 away, but from 1 away stops
      // to turn.
      Push(0, std::abs(error) > (far ? 45 : 15) ? 0 : (far ? 1 : 0.5F));
      // Thirty frames in a row with hardly any movement, half a second, mean that something is in
      // the way.
      stalled = Distance(before, Feet()) < 0.01F ? stalled + 1 : 0;
      if (stalled < 30) continue;
      stalled = 0;
      if (OpenDoorAhead()) continue;
      // Close to the goal there is no stepping aside; the run ends, and Walk judges whether the
      // place will do.
      if (!far) break;
      Sidestep();
    }
    Rest(12);
  }

  void LookAt(const Object& thing) {
    // Two seconds at most. The aim is found again each frame, so a moving thing is followed.
    for (int frame = 0; frame < 120; ++frame) {
      const std::optional<Vec3> aim = FindAim(thing, Eye());
      if (!aim) break;
      const Vec3 angles = ToEuler(LookRotation(*aim - Eye()));
      if (glm::length(Turn(angles.y, angles.x)) < 0.1F) break;
      Push(0, 0);
    }
    Rest(2);
  }

  float Seconds() const { return float(frames_) * Driver::kFrameSeconds; }

 private:
  Vec3 NextCorner(Vec3 goal) const {
    for (const NavPoint& corner : NavMesh::Of(driver_.GetWorld()).FindPath(Feet(), goal).corners) {
      // Passes over corners at the player's feet, which give no useful direction. When none is
      // farther off, the goal itself is next.
      if (Length(Flat(corner.position - Feet())) > 0.5F) return corner.position;
    }
    return goal;
  }

  // Gives how far the view still is from that yaw and pitch.
  Vec2 Turn(float yaw, float pitch) {
    constexpr float kEagerness = 14;
    const Vec3 now = ToEuler(Neck().m_pitchTranform->Rotation());
    // The two differences are taken in opposite order, because a push on "MY" lowers the pitch
    // angle while one on "MX" raises the yaw.
    const Vec2 error(DeltaAngle(now.y, yaw), DeltaAngle(pitch, now.x));
    // The push shrinks with the error, so the view slows as it arrives. Dividing by the
    // sensitivities makes the turn equally quick at any setting, and is why Walk refuses a setting
    // of 0.
    const Vec2 axes =
        error * kEagerness / (Neck().sensitivity * 0.1F * driver_.store.Get(keys::kSensitivity));
    driver_.input.HoldAxis("MX", axes.x);
    driver_.input.HoldAxis("MY", axes.y);
    return error;
  }

  void Push(float right, float forward) {
    if (PlayerController::Instance->freezed) throw DriveError("the player is frozen");
    // The count is not reset between tries, so the limit covers the walk as a whole.
    if (++frames_ > kLongestWalk)
      throw DriveError("stuck at " + ToLine({ToJson(Feet().x), ToJson(Feet().y), ToJson(Feet().z)}));
    driver_.input.HoldAxis("Horizontal", right);
    driver_.input.HoldAxis("Vertical", forward);
    driver_.Step();
  }

  void Rest(int frames, float right = 0) {
    driver_.input.HoldAxis("MX", 0);
    driver_.input.HoldAxis("MY", 0);
    while (frames-- > 0) Push(right, 0);
  }

  // Round someone who stands in the path: to each side in turn, and wider every time.
  void Sidestep() {
    // The first time gives 20 frames to the right, the second 25 to the left, and so on up to 70
    // at the eleventh; the twelfth starts again at 15.
    const int frames = 15 + 5 * (++sidesteps_ % 12);
    const float side = sidesteps_ % 2 ? 1 : -1;
    // If neither side has helped, this is a nook, such as the one behind an open gate.
    for (int frame = 0; sidesteps_ > 2 && frame < frames; ++frame) Push(0, -1);
    Rest(frames, side);
    for (int frame = 0; frame < frames; ++frame) Push(0, 0.5F);
  }

  bool OpenDoorAhead() {
    const auto hit = SphereCast(driver_.GetWorld(), Feet() + kUp * 0.6F, 0.2F, Motor().Owner().Forward(), 1);
    // Whatever else is hit, such as a person or a wall, is left to Sidestep.
    if (!hit || !hit->collider->Tag().ends_with("door")) return false;
    LookAt(hit->collider->Owner());
    driver_.Do("press interact");
    // Out of the way of a leaf that opens outward.
    for (int frame = 0; frame < 25; ++frame) Push(0, -1);
    Rest(50);
    return true;
  }

  Driver& driver_;
  int frames_ = 0;
  int sidesteps_ = 0;
};

void Walk(Driver& driver, Arguments& arguments, Json& answer) {
  const Ref<Object> thing = &driver.GetShown(arguments.Word());
  // Written as a negation so that a value that is not a number is refused too.
  if (!(driver.store.Get(keys::kSensitivity) > 0)) throw DriveError("the view cannot turn while `sens` is 0");
  Pilot pilot(driver);
  for (int i = 0; i < kTries && thing; ++i) {
    // Passes the number of the try on, so that a later one can ask for another vantage.
    const Vec3 goal = VantageOf(*thing, i);
    pilot.RunTo(goal);
    if (!thing) break;
    pilot.LookAt(*thing);
    answer["seconds"] = ToJson(pilot.Seconds());
    // Seeing the thing from afar is not enough: the player must also have come within 2 of the
    // goal.
    if (thing && Sees(*thing) && Distance(Feet(), goal) < 2) return;
  }
  throw DriveError("it does not stay in sight");
}

}  // namespace

std::vector<Command> TravelCommands() {
  return {{"goto THING", "puts the player within reach of it, looking at it", GoTo},
          {"walk THING", "the same at a run, by the axes alone, opening doors on the way", Walk}};
}

}  // namespace lanista
