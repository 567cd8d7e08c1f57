#include "engine/core/ref.h"

#include <cstddef>
#include <new>

#include <gtest/gtest.h>

namespace lanista {
namespace {

struct Thing : Tracked {};

// A thing that dies and is followed by another at the same address is not taken for it.
TEST(Ref, TellsItsOwnThingFromALaterOneInTheSamePlace) {
  alignas(Thing) std::byte room[sizeof(Thing)];
  Thing* first = new (room) Thing;
  const Ref<Thing> ref(first);
  const Thing other;
  EXPECT_TRUE(ref.Is(*first));
  EXPECT_FALSE(ref.Is(other));

  first->~Thing();
  Thing* second = new (room) Thing;
  ASSERT_EQ(second, first);
  EXPECT_FALSE(ref.Is(*second));
  EXPECT_EQ(ref.Get(), nullptr);
  const Ref<Thing> fresh(second);
  EXPECT_TRUE(fresh.Is(*second));
  EXPECT_FALSE(Ref<Thing>().Is(*second));
  second->~Thing();
}

}  // namespace
}  // namespace lanista
