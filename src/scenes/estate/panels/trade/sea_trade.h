#pragma once

namespace lanista::scenes {

struct Estate;

// The ship officer, his panel and the ship at her berth.
void AddSeaTrade(Estate& estate);

}  // namespace lanista::scenes
