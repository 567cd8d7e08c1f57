#pragma once

namespace lanista::scenes {

struct Estate;

// The idle spots, sheds, toilet and training places.
void AddSchoolYard(Estate& estate);
// The pool of seven, all hidden. They need the yard.
void AddGladiators(Estate& estate);

}  // namespace lanista::scenes
