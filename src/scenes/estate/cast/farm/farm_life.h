#pragma once

namespace lanista::scenes {

struct Estate;

// The five, each with a panel.
void AddFamily(Estate& estate);
// The pool of animals, their card, and the farmer who sells them.
void AddLivestock(Estate& estate);

}  // namespace lanista::scenes
