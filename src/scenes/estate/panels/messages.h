#pragma once

namespace lanista::scenes {

struct Estate;

// Warnings, tips and tooltips.
void AddMessages(Estate& estate);

}  // namespace lanista::scenes
