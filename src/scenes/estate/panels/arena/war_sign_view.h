/*
 * Declares the call that sets up the war sign and its view.
 */
#pragma once

namespace lanista::scenes {

struct Estate;

void AddWarSign(const Estate& estate);

}  // namespace lanista::scenes
