#pragma once

#include "scenes/estate/places/marks.h"

namespace lanista::scenes {

// A hidden camera with ears of its own, which takes over while its object is shown.
Object& AddCutAwayCamera(Object& parent, const Viewpoint& view, float fieldOfView = 50);

}  // namespace lanista::scenes
