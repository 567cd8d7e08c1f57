#pragma once

namespace lanista::scenes {

struct Estate;

// The six who can be hired, with their contracts and the panels of the four who walk to their work.
void AddStaff(Estate& estate);

}  // namespace lanista::scenes
