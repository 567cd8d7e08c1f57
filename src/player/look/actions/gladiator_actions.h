#pragma once

namespace lanista {

class Object;

// Refused while he is on his way to the toilet or to bed.
void OpenGladiatorPanel(Object& body);

}  // namespace lanista
