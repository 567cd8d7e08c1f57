#pragma once

namespace lanista::scenes {

struct Estate;

// The quest chain and its five pages.
void AddQuests(Estate& estate);

}  // namespace lanista::scenes
