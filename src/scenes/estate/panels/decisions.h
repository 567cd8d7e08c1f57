#pragma once

namespace lanista::scenes {

struct Estate;

// The six stories that a morning may bring.
void AddDecisions(Estate& estate);

}  // namespace lanista::scenes
