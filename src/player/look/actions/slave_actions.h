#pragma once

namespace lanista {

class Object;

void ShowSlave(Object& figure);
// Refused without the money, or with a full school.
void BuySlave(Object& figure);

}  // namespace lanista
