#include "art/items/icons.h"

#include "art/items/portrait.h"
#include "art/people/look.h"

namespace lanista::art {
namespace {

constexpr int kIconSize = 128;

template <class Key, class Paint>
std::vector<Sprite> Sheet(Key count, Paint paint) {
  std::vector<Sprite> sprites;
  for (int i = 0; i < int(count); ++i) sprites.emplace_back([=] { return paint(Key(i)); });
  return sprites;
}

// Squashes all that is lower up to the height, which crops a picture taken from the side.
MeshPtr Above(Mesh mesh, float height) {
  for (Vertex& vertex : mesh.vertices) vertex.position.y = std::max(vertex.position.y, height);
  return std::make_shared<Mesh>(std::move(mesh));
}

// Long things lie along the diagonal, where they have most room.
PortraitView ViewOf(ItemKind kind) {
  using enum ItemKind;
  switch (kind) {
    case kArm:
      return {50, 10, 35};
    case kHelmet:
      return {35, 8};
    case kSword:
    case kAxe:
    case kSpear:
    case kDagger:
    case kSyringe:
      return {15, 0, 45};
    case kFish:
      return {10, 0, -30};
    default:
      return {20, 15};
  }
}

Bitmap PaintItem(ItemKind kind, int number) {
  MeshPtr model = ItemModel(kind, number);
  // A whole spear would be a hairline, so its icon shows the business end.
  if (kind == ItemKind::kSpear) model = Above(*model, 1.15F);
  return Portrait(*model, ViewOf(kind), kIconSize);
}

}  // namespace

Sprite ItemIcon(ItemKind kind, int number) {
  static const auto sheets = [] {
    std::array<std::vector<Sprite>, size_t(ItemKind::kCount)> all;
    for (size_t i = 0; i < all.size(); ++i) {
      all[i] = Sheet(ItemCount(ItemKind(i)), [i](int n) { return PaintItem(ItemKind(i), n); });
    }
    return all;
  }();
  return number >= 0 && number < ItemCount(kind) ? sheets[size_t(kind)][size_t(number)] : Sprite();
}

Sprite ResourceIcon(Resource resource) {
  static const auto sheet = Sheet(Resource::kCount, [](Resource r) {
    return Portrait(*ResourceModel(r), {22, 22}, kIconSize);
  });
  return sheet[size_t(resource)];
}

Sprite ThingIcon(Thing thing) {
  static const auto sheet = Sheet(Thing::kCount, [](Thing t) {
    if (t != Thing::kFishingRod) return Portrait(*ThingModel(t), {25, 25}, kIconSize);
    // Shortened, or it would be a hairline.
    const MeshPtr stubby = BuildMesh([&](const Pen& pen) {
      pen.Scaled({1, 0.35F, 1}).Stamp(*ThingModel(t));
    });
    return Portrait(*stubby, {-90, 0, 25}, kIconSize);
  });
  return sheet[size_t(thing)];
}

Sprite AnimalIcon(Animal animal) {
  static const auto sheet = Sheet(Animal::kCount, [](Animal a) {
    return Portrait(*AnimalModel(a), {50, 10}, kIconSize);
  });
  return sheet[size_t(animal)];
}

Sprite PersonIcon(Role role) {
  static const auto sheet = Sheet(Role::kCount, [](Role r) {
    return Portrait(*Above(*PersonMesh(LookOf(r, 0)), 1.38F), {18, 0}, 2 * kIconSize);
  });
  return sheet[size_t(role)];
}

}  // namespace lanista::art
