#pragma once

#include "engine/physics/ragdoll.h"

namespace lanista::art {

// For HumanSkeleton. Hands and feet go with the forearms and shins.
std::span<const RagdollPart> HumanRagdoll();

}  // namespace lanista::art
