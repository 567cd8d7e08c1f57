#pragma once

#include <string>

#include "scenes/estate/places/marks.h"

namespace lanista::art {
class Site;
}

namespace lanista::scenes {

// A plot for one of the architect's buildings. Paths already go round walls that are still hidden.
struct BuildingSite {
  // Hidden until it is built.
  Object* building = nullptr;
  // The scaffold, hidden until work starts.
  Object* construction = nullptr;
  // What marks out the empty plot. It hides itself when either of the two is shown.
  Object* vacant = nullptr;
  // Where the architect hammers, facing his work.
  Placement builder;
};

// Makes a plot with an empty building object, named `name` + "Obj", for the caller to fill.
BuildingSite StakeOut(const art::Site& site, const std::string& name, Vec3 size);

struct MarketCart : BuildingSite {
  // Under `building`, with the mesh and the collider, for a tag and an outline.
  Object* cart = nullptr;
  Placement customer;
};

// Takes a plot of 3.5 by 2.5 m that is served from its front.
MarketCart BuildMarketCart(Object& parent, Placement plot);

}  // namespace lanista::scenes
