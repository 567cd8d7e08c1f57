#pragma once

#include <string>

#include "engine/core/math.h"

namespace lanista {
class Animator;
class Widget;
}  // namespace lanista

namespace lanista::scenes {

// Makes a widget fade in while the animator's boolean is set, arriving from `away` units off.
Animator& AddFading(Widget& widget, Vec2 away = Vec2(0), float seconds = 0.2F, std::string boolean = "on");

}  // namespace lanista::scenes
