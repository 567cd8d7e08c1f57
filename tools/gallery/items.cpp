/*
 * Lays out the game's icons as flat sheets, without any scene. Each exhibit holds a function, so
 * its icons are fetched only when that sheet is made.
 */
#include "art/items/icons.h"
#include "exhibit.h"

namespace lanista::gallery {
namespace {

using namespace art;

std::vector<BitmapPtr> ItemIcons(ItemKind first, ItemKind last) {
  std::vector<BitmapPtr> icons;
  for (ItemKind kind = first; kind <= last; kind = ItemKind(int(kind) + 1)) {
    // Kinds up to kNet are numbered from 1 and later kinds from 0. The outer loop needs the kinds
    // between first and last to have consecutive values.
    for (int number = kind <= ItemKind::kNet ? 1 : 0; number < ItemCount(kind); ++number) {
      icons.push_back(ItemIcon(kind, number).Pixels());
    }
  }
  return icons;
}

// Works for any enum that counts from 0 and ends in kCount.
template <class Key>
std::vector<BitmapPtr> Icons(Sprite (*icon)(Key)) {
  std::vector<BitmapPtr> icons;
  for (int i = 0; i < int(Key::kCount); ++i) icons.push_back(icon(Key(i)).Pixels());
  return icons;
}

const Wing kItems([](Exhibits& all) {
  all.push_back({.name = "icons-gear", .pictures = [] { return ItemIcons(ItemKind::kArm, ItemKind::kNet); }});
  all.push_back(
      {.name = "icons-items", .pictures = [] { return ItemIcons(ItemKind::kPotion, ItemKind::kMedicine); }});
  all.push_back({.name = "icons-resources", .pictures = [] { return Icons(ResourceIcon); }});
  all.push_back({.name = "icons-things", .pictures = [] { return Icons(ThingIcon); }});
  all.push_back({.name = "icons-animals", .pictures = [] { return Icons(AnimalIcon); }});
  all.push_back({.name = "icons-faces", .pictures = [] { return Icons(PersonIcon); }});
});

}  // namespace
}  // namespace lanista::gallery
