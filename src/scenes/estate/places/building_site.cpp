/*
 * Prepares plots that go from vacant through construction to a building, with an object for each
 * stage made at the start. StakeOut makes the three and sees that the plot's marks vanish when
 * either later stage appears; BuildMarketCart calls it and then fills the empty building object.
 */
#include "scenes/estate/places/building_site.h"

#include "art/buildings/carpentry.h"
#include "art/buildings/fixtures.h"
#include "scenes/estate/places/furnishing.h"

namespace lanista::scenes {
namespace {

// Anything lower is joiner's work and needs neither stakes nor a scaffold.
constexpr float kScaffoldHeight = 2;

// Works one way: hiding its own object again does not bring the other back. It keeps a reference,
// so the other object must outlive it.
class HidesWhenShown : public Component {
 public:
  explicit HidesWhenShown(Object& other) : other_(other) {}
  void OnEnabled() override { other_.Hide(); }

 private:
  Object& other_;
};

}  // namespace

BuildingSite StakeOut(const art::Site& site, const std::string& name, Vec3 size) {
  const BuildingSite plot{.building = &site.Child(name + "Obj"),
                          .construction = &site.Child(name + "BuildingReady"),
                          .vacant = &site.Child(name + "Plot"),
                          .builder = site.Spot({-size.x * 0.3F, 0, size.z / 2 + 0.75F}, 180)};
  for (Object* stage : {plot.building, plot.construction}) {
    // Hidden before the component is added, so that adding it cannot enable it and hide the vacant
    // plot at once.
    stage->Hide();
    stage->Add<HidesWhenShown>(*plot.vacant);
  }
  const art::Pen marks = art::Site(*plot.vacant).Draw();
  const art::Pen work = art::Site(*plot.construction).Draw();
  // A height of exactly 2 already gets stakes and a scaffold.
  if (size.y < kScaffoldHeight) {
    art::DrawChalkedPlot(marks, {size.x, size.z});
    art::DrawTrestles(work);
  } else {
    art::DrawStakedPlot(marks, {size.x, size.z});
    art::DrawConstructionSite(work, size);
  }
  return plot;
}

MarketCart BuildMarketCart(Object& parent, Placement plot) {
  const art::Site site(parent.AddChild("MarketCartSite", plot));
  MarketCart market{StakeOut(site, "marketCart", {3, art::kMarketCartSize.y, 1.8F})};
  market.cart =
      &Furnish(art::Site(*market.building), "MarketCart", art::kMarketCartSize + kUp, art::DrawMarketCart);
  market.customer = site.Spot({0, 0, 1.9F}, 180);
  return market;
}

}  // namespace lanista::scenes
