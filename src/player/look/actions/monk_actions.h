#pragma once

namespace lanista {

class Object;

void OpenDungeonPanel(Object& monk);

}  // namespace lanista
