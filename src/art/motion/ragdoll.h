#pragma once

#include "engine/physics/ragdoll.h"

namespace lanista::art {

// For HumanSkeleton. Hands and feet go with the forearms and shins; what the hands hold falls from them.
std::span<const RagdollPart> HumanRagdoll();

}  // namespace lanista::art
