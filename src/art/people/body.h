#pragma once

#include "art/motion/skeletons.h"
#include "art/people/form.h"

namespace lanista::art {

// Each measure is 0 on an average man and about 1 at its most.
struct Physique {
  float muscle = 0;
  float fat = 0;
  bool woman = false;
};

// Armour is cut for this build.
constexpr Physique kAthlete{.muscle = 1};

// The forms of a person at rest. Arm and leg are the right ones; Pen::Mirror gives the left.
struct Body {
  explicit Body(Physique build);

  // Hangs from the waist to `hem`, wide enough for a stride.
  Form Skirt(float hem) const;

  Physique physique;
  Form trunk;
  Form arm;
  Form leg;
  Form head;
};

// A pen for each part of the body. What is drawn with one bends as that part does.
struct Limbs {
  explicit Limbs(const Pen& pen);

  Pen trunk, arm, leg, skirt, head;
  // With the origin inside the fist, +Y out of the thumb side and +Z out of the knuckles.
  Pen leftGrip, rightGrip;
};

MeshPtr BuildSkinned(const std::function<void(const Limbs&)>& draw);

// The right arm below `top`, with its hand. Fingers are worth their triangles only in front of the camera.
void DrawArm(const Pen& skin, const Body& body, float top, bool fingers = false);
// The right leg below `top`, with its foot.
void DrawLeg(const Pen& skin, const Body& body, float top);
void DrawSandal(const Pen& leather, const Body& body);

}  // namespace lanista::art
