#pragma once

#include "art/people/people.h"

namespace lanista::art {

// A red-hot blade in tongs, in the left hand. It starts hidden.
Object& AddWorkpiece(const Figure& smith);

}  // namespace lanista::art
