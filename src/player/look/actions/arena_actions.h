#pragma once

namespace lanista {

class Object;

// Refused once the day's fight has been held.
void OpenBettorPanel(Object& bettor);

}  // namespace lanista
