#include "engine/render/gl/device.h"

#include <gtest/gtest.h>

namespace lanista::gl {
namespace {

// Each axis has its own bits and its own sign, so a slip in either turns faces the wrong way.
TEST(PackedDirectionTest, ComesBackWithinItsErrorOnEveryAxisAndSign) {
  for (const Vec3 direction : {Vec3(1, 0, 0), Vec3(0, -1, 0), Vec3(0, 0, 1), Vec3(-1, 0, 0), Vec3(0, 0, -1),
                               Normalized(Vec3(-3, 2, -1)), Normalized(Vec3(0.001F, -5, 0.3F))}) {
    const Vec3 back = UnpackedDirection(PackedDirection(direction));
    EXPECT_LE(Length(back - direction), kPackingError)
        << direction.x << " " << direction.y << " " << direction.z;
  }
}

}  // namespace
}  // namespace lanista::gl
