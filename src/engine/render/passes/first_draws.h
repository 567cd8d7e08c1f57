#pragma once

#include <vector>

#include "engine/render/gl/warm_up.h"
#include "engine/render/quality.h"

namespace lanista::passes {

// What the menu and then the estate draw first at a quality, each with the state and kind of target the
// passes draw it with: the driver compiles a shader for each such state. Figures posed on the CPU are drawn
// as still geometry is.
std::vector<gl::WarmUp::Job> FirstDraws(const Quality& quality, bool toWindow, bool figuresPosedOnCpu);

}  // namespace lanista::passes
