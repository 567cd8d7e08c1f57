#pragma once

namespace lanista::scenes {

struct Estate;

// The monk at the crypt, and his panel.
void AddExpeditions(Estate& estate);

}  // namespace lanista::scenes
