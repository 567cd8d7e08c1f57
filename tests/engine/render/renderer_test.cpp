#include "engine/render/renderer.h"

#include <algorithm>
#include <array>

#include <gtest/gtest.h>

#include "art/items/object_icon.h"
#include "art/kit/faces.h"
#include "art/kit/pen.h"
#include "engine/animation/rig.h"
#include "engine/platform/gl_window.h"
#include "engine/render/billboard.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/outline.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/passes/still_geometry.h"
#include "engine/render/passes/view.h"
#include "engine/render/point_light.h"
#include "engine/render/world_sprite.h"
#include "engine/ui/draw_list.h"
#include "support/stage.h"

namespace lanista {
namespace {

constexpr Color kRed{255, 0, 0};
constexpr Color kBlue{40, 60, 220};

MeshPtr Block(Vec3 size, Color color = kRed) {
  return art::BuildMesh([&](const art::Pen& pen) { pen.Colored(color).Grain(0).Block(size); });
}

bool IsRed(Color color) { return color.r > 110 && color.g < 60 && color.b < 60; }

// A white floor under a sun in the west, seen from the south.
void BuildYard(World& world) {
  LightingOf(world).sunDirection = {1, -1, 0};
  Object& floor = world.Root().AddChild("floor", {0, -1, 0});
  floor.Add<MeshRenderer>(Block({60, 1, 60}, kWhite), DrawAs::kStill).castsShadow = false;
  Object& eye = world.Root().AddChild("eye", {0, 4, -6});
  eye.LookAt({0, 0.5F, 0});
  eye.Add<Camera>();
}

class RendererTest : public testing::Test {
 protected:
  World& GetWorld() { return stage.GetWorld(); }
  Object& Add(Vec3 position) { return GetWorld().Root().AddChild("thing", position); }
  FrameStats Draw() { return renderer.Draw(GetWorld(), ui); }

  // Draws a frame, and reads it where the camera says the point is.
  Color Seen(Vec3 point) {
    Draw();
    const Vec3 pixel = Camera::Main(GetWorld())->WorldToScreen(point).value();
    return renderer.Picture().At(int(pixel.x), int(pixel.y));
  }
  bool IsShaded(Vec3 point) { return Seen(point).r < 200; }
  // A tower whose shadow falls east of it, among enough casters that a bake takes several frames.
  void BuildTowerAndBlocks() {
    stage.display.quality = 0;
    Add({0, 0, 0}).Add<MeshRenderer>(Block({1, 8, 1}), DrawAs::kStill);
    for (int i = 0; i < 1000; ++i)
      Add({float(i % 30), 0, -20}).Add<MeshRenderer>(Block(Vec3(1)), DrawAs::kStill);
    LightingOf(GetWorld()).sunDirection = {0.15F, -1, 0};
  }

  GlWindow window{GlWindow::Kind::kOffscreen, "", {16, 16}};
  Renderer renderer{Renderer::Output::kMemory};
  Stage stage{BuildYard, {.screen = {320, 200}}};
  UiDrawList ui;
};

TEST_F(RendererTest, AStillThingAndItsShadowComeAndGoAtEveryQuality) {
  Object& post = Add({-1, 0, 0});
  post.Add<MeshRenderer>(Block({1, 2, 1}), DrawAs::kStill);
  for (int quality = 0; quality < DisplaySettings::kQualityLevels; ++quality) {
    SCOPED_TRACE(quality);
    stage.display.quality = quality;
    post.Show();
    EXPECT_TRUE(IsRed(Seen({-1, 2, 0})));
    EXPECT_TRUE(IsShaded({0.7F, 0, 0}));
    EXPECT_FALSE(IsShaded({-3, 0, 0}));
    post.Hide();
    EXPECT_FALSE(IsRed(Seen({-1, 2, 0})));
    EXPECT_FALSE(IsShaded({0.7F, 0, 0}));
  }
}

TEST_F(RendererTest, AStillThingMayYetBeMovedOrMirrored) {
  Object& post = Add({-2, 0, 0});
  post.Add<MeshRenderer>(Block({1, 1, 1}), DrawAs::kStill);
  const Color top = Seen({-2, 1, 0});
  post.SetPosition({2, 0, 0});
  post.SetLocalScale({-1, 1, 1});
  EXPECT_FALSE(IsRed(Seen({-2, 1, 0})));
  EXPECT_EQ(Seen({2, 1, 0}), top);
}

// A still mesh that its renderer alone holds is kept on the GPU only, and is drawn as before when it is
// tinted and when so many more join it that all is merged afresh.
// Ground is drawn what lies on top first; each face must still be turned the right way.
TEST_F(RendererTest, PavingShowsOverItsBedAndTheBedOverTheGroundBeneath) {
  const MeshPtr paving = art::BuildMesh([](const art::Pen& pen) {
    art::Level(pen.At({0, 0.01F, 0}).Colored(kBlue).Grain(0), {4, 4});
    art::Level(pen.At({0, 0.02F, 0}).Colored(kRed).Grain(0), {2, 2});
  });
  Add({0, 0, 0}).Add<MeshRenderer>(paving, DrawAs::kStill).castsShadow = false;
  for (int quality : {0, DisplaySettings::kQualityLevels - 1}) {
    SCOPED_TRACE(quality);
    stage.display.quality = quality;
    EXPECT_TRUE(IsRed(Seen({0, 0.02F, 0})));
    const Color bed = Seen({1.6F, 0.01F, 1.6F});
    EXPECT_TRUE(bed.b > 150 && bed.r < 90) << int(bed.r) << " " << int(bed.b);
    const Color ground = Seen({3, 0, 3});
    EXPECT_TRUE(ground.r > 150 && ground.g > 150) << int(ground.r) << " " << int(ground.g);
  }
}

TEST_F(RendererTest, AStillMeshHeldByItsRendererAloneLivesOnTheGpuAndOutlastsAFreshMerge) {
  MeshRenderer& post = Add({-2, 0, 0}).Add<MeshRenderer>(Block({1, 1, 1}), DrawAs::kStill);
  const MeshPtr shared = Block({1, 1, 1});
  Add({2, 0, 0}).Add<MeshRenderer>(shared, DrawAs::kStill);
  const Color top = Seen({-2, 1, 0});
  ASSERT_TRUE(IsRed(top));
  EXPECT_TRUE(post.mesh->vertices.empty());
  EXPECT_FALSE(shared->vertices.empty());

  post.tint = {128, 128, 128};
  EXPECT_LT(Seen({-2, 1, 0}).r, top.r - 60);
  post.tint = kWhite;
  EXPECT_EQ(Seen({-2, 1, 0}), top);

  for (int i = 0; i < 20; ++i) Add({float(i) * 2, 0, -30}).Add<MeshRenderer>(Block(Vec3(1)), DrawAs::kStill);
  EXPECT_EQ(Seen({-2, 1, 0}), top);
  EXPECT_EQ(Seen({2, 1, 0}), top);
}

// An icon of a building is painted from its vertices when first shown, long after its merge.
TEST_F(RendererTest, AnIconOfAStillThingIsPaintedAfterItHasBeenMerged) {
  Object& hut = Add({0, 0, 0});
  hut.AddChild("wall").Add<MeshRenderer>(Block({1, 1, 1}), DrawAs::kStill);
  const Sprite icon = art::ObjectIcon(hut);
  ASSERT_TRUE(IsRed(Seen({0, 1, 0})));
  const Bitmap& picture = *icon.Pixels();
  EXPECT_GT(std::ranges::count_if(picture.pixels, [](Color pixel) { return pixel.a > 0 && pixel.r > 100; }),
            int(picture.pixels.size() / 20));
}

// A saved game shows its buildings a moment after the scene starts; the first merge has room for them.
TEST_F(RendererTest, WhatASceneStartsWithHiddenIsShownWithoutMergingAllAfresh) {
  // Held here too, so that no merge lets go of its vertices.
  const MeshPtr block = Block({1, 1, 1});
  Object& shed = Add({2, 0, 0});
  shed.Add<MeshRenderer>(block, DrawAs::kStill);
  shed.Hide();
  gl::Device device;
  const passes::View view(*Camera::Main(GetWorld()), Quality::Level(0));
  const auto generationsAfterShowing = [&](std::span<MeshRenderer* const> all) {
    passes::StillGeometry stills(device);
    stills.Clear(all);
    stills.Update(GetWorld().GetSystem<RenderScene>().Live<MeshRenderer>(), view);
    const uint32_t first = stills.Generation();
    shed.Show();
    stills.Update(GetWorld().GetSystem<RenderScene>().Live<MeshRenderer>(), view);
    shed.Hide();
    EXPECT_EQ(stills.PieceCount(), 2);
    return stills.Generation() - first;
  };
  EXPECT_EQ(generationsAfterShowing(GetWorld().Root().GetInChildren<MeshRenderer>()), 0);
  EXPECT_EQ(generationsAfterShowing({}), 1);

  ASSERT_FALSE(IsRed(Seen({2, 1, 0})));
  shed.Show();
  EXPECT_TRUE(IsRed(Seen({2, 1, 0})));
}

TEST_F(RendererTest, FarShadowsFollowTheSunASliceAtATime) {
  BuildTowerAndBlocks();
  Draw();
  const int settled = Draw().triangles;

  LightingOf(GetWorld()).sunDirection = {0.4F, -1, 0};
  EXPECT_FALSE(IsShaded({3, 0, 0}));
  for (int frame = 0; frame < 8; ++frame) EXPECT_LE(Draw().triangles, settled + 1500);
  EXPECT_TRUE(IsShaded({3, 0, 0}));
  EXPECT_EQ(Draw().triangles, settled);
}

// Baked at once, the far map is drawn over the one in use; a bake in slices still has the other to go to.
TEST_F(RendererTest, FarShadowsCaughtUpWithInOneFrameThenFollowTheSunInSlices) {
  BuildTowerAndBlocks();
  Draw();
  LightingOf(GetWorld()).sunDirection = {0.4F, -1, 0};
  Draw();
  renderer.CatchUp();
  EXPECT_TRUE(IsShaded({3, 0, 0}));
  LightingOf(GetWorld()).sunDirection = {-0.4F, -1, 0};
  for (int frame = 0; frame < 8; ++frame) Draw();
  EXPECT_FALSE(IsShaded({3, 0, 0}));
  EXPECT_TRUE(IsShaded({-3, 0, 0}));
}

TEST_F(RendererTest, ARoofKeepsTheSkysLightFromTheFloorWithLampsInSightOrNone) {
  LightingOf(GetWorld()).sunStrength = 0;
  // In sight, so that the floor is drawn as lamps light it, yet too small to reach either spot.
  Object& lamp = Add({0, 1.5F, -1.7F});
  lamp.Add<PointLight>().range = 0.5F;
  std::array<Color, 2> open;
  for (const bool lamps : {false, true}) {
    lamp.SetActive(lamps);
    open[lamps] = Seen({-3, 0, 2});
  }
  Add({3, 5, 2}).Add<MeshRenderer>(Block({4, 0.2F, 4}), DrawAs::kStill);
  for (const bool lamps : {false, true}) {
    SCOPED_TRACE(lamps);
    lamp.SetActive(lamps);
    EXPECT_LT(Seen({3, 0, 2}).b, open[lamps].b * 0.85F);
    EXPECT_EQ(Seen({-3, 0, 2}), open[lamps]);
    EXPECT_EQ(Seen({3, 0, -2}), open[lamps]);
  }
}

TEST_F(RendererTest, AFigureAndItsShadowFollowItsBones) {
  static const Skeleton kOneBone{.bones = {{}}};
  Object& figure = Add({-3, 0, 0});
  Rig& rig = figure.Add<Rig>(kOneBone);
  figure.Add<SkinnedMesh>(Block({1, 2, 1}));
  EXPECT_TRUE(IsRed(Seen({-3, 2, 0})));
  rig.OverrideBone(0, {0, 0, 0}, kNoRotation);
  EXPECT_FALSE(IsRed(Seen({-3, 2, 0})));
  EXPECT_TRUE(IsRed(Seen({0, 2, 0})));
  EXPECT_TRUE(IsShaded({2, 0, 0}));
}

// Where the driver shades vertices on the CPU, figures are posed there once a frame instead, and the faces
// they turn away are left out. They must come out as their bones place them on the GPU, in the shadow pass
// too, blended vertices and a stretched, mirrored figure included.
TEST_F(RendererTest, AFigurePosedOnTheCpuLooksAsItsBonesPoseIt) {
  static const Skeleton kArm{.bones = {{}, {.parent = 0, .rest = {0, 1, 0}}}};
  // Enough slabs that posing it is shared out among threads.
  Mesh arm = *art::BuildMesh([](const art::Pen& pen) {
    for (int slab = 0; slab < 64; ++slab)
      pen.At({0, float(slab) / 32, 0}).Colored(kRed).Grain(0).Block({0.7F, 1.0F / 32, 0.7F});
  });
  ASSERT_GT(arm.vertices.size(), 1200U);
  for (Vertex& vertex : arm.vertices) {
    vertex.bones = {0, 1};
    vertex.blend = uint8_t(vertex.position.y * 80);
  }
  Object& figure = Add({0, 0, 0});
  figure.SetLocalScale({-1.8F, 0.7F, 1.2F});
  Rig& rig = figure.Add<Rig>(kArm);
  figure.Add<SkinnedMesh>(std::make_shared<const Mesh>(std::move(arm)));
  rig.SetPoseSource([](Pose& pose) {
    pose[0].rotation = Euler(0, 35, 10);
    pose[1].rotation = Euler(20, 0, 55);
    pose[1].shift = {0, 0.3F, 0};
  });
  for (const int quality : {0, 3}) {
    SCOPED_TRACE(quality);
    stage.display.quality = quality;
    std::array<Bitmap, 2> pictures;
    std::array<int, 2> triangles{};
    for (const bool onCpu : {false, true}) {
      renderer.PoseFiguresOnCpu(onCpu);
      rig.MarkPoseStale();
      triangles[size_t(onCpu)] = Draw().triangles;
      pictures[size_t(onCpu)] = renderer.Picture();
    }
    // Posed on the CPU, the faces turned away are not even sent.
    EXPECT_LT(triangles[1], triangles[0]);
    const auto& [onGpu, onCpu] = pictures;
    EXPECT_GT(std::ranges::count_if(onGpu.pixels, IsRed), 400);
    // Rounding may move a pixel at an edge, and a few faces by a shade; a face turned wrong changes many.
    size_t off = 0;
    size_t moved = 0;
    for (size_t pixel = 0; pixel < onGpu.pixels.size(); ++pixel) {
      const Color a = onGpu.pixels[pixel];
      const Color b = onCpu.pixels[pixel];
      const int most = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
      off += most > 0;
      moved += most > 4;
    }
    EXPECT_LE(off, 100U);
    EXPECT_LE(moved, 6U);
  }
}

// Each spectator hops by its own seat and place, a mirrored bay of them too, whichever draws the crowd.
TEST_F(RendererTest, TheCrowdPosedOnTheCpuHopsAsItsShaderHopsIt) {
  const MeshPtr rows = art::BuildMesh([](const art::Pen& pen) {
    for (int seat = 0; seat < 8; ++seat) {
      const art::Pen spot =
          pen.At({float(seat % 4) * 0.6F - 0.9F, 0, float(seat / 4) * 0.7F}).Turned(25.0F * float(seat));
      spot.OnBone(seat).Colored(kRed).Grain(0).Block({0.35F, 0.8F, 0.25F});
    }
  });
  for (const Vec3 scale : {Vec3(1), Vec3(-1, 1, 1)}) {
    Object& bay = Add({scale.x * 1.4F, 0, 0.5F});
    bay.SetLocalScale(scale);
    bay.Add<MeshRenderer>(rows, DrawAs::kCrowd).castsShadow = false;
  }
  for (const int quality : {0, 3}) {
    SCOPED_TRACE(quality);
    stage.display.quality = quality;
    std::array<Bitmap, 3> pictures;
    std::array<FrameStats, 2> stats;
    for (const bool onCpu : {false, true}) {
      renderer.PoseFiguresOnCpu(onCpu);
      stats[size_t(onCpu)] = Draw();
      pictures[size_t(onCpu)] = renderer.Picture();
    }
    // All of the crowd goes in one call, without the faces turned away.
    EXPECT_LT(stats[1].triangles, stats[0].triangles);
    EXPECT_LT(stats[1].drawCalls, stats[0].drawCalls);
    GetWorld().Step(0.1F);
    Draw();
    pictures[2] = renderer.Picture();
    const auto differing = [](const Bitmap& a, const Bitmap& b, int by) {
      size_t count = 0;
      for (size_t pixel = 0; pixel < a.pixels.size(); ++pixel) {
        const Color x = a.pixels[pixel];
        const Color y = b.pixels[pixel];
        count += std::max({std::abs(x.r - y.r), std::abs(x.g - y.g), std::abs(x.b - y.b)}) > by;
      }
      return count;
    };
    EXPECT_GT(std::ranges::count_if(pictures[0].pixels, IsRed), 1000);
    // A hop a moment later moves many pixels; rounding only a few, by a shade.
    EXPECT_GT(differing(pictures[1], pictures[2], 4), 60U);
    EXPECT_LE(differing(pictures[0], pictures[1], 0), 100U);
    EXPECT_LE(differing(pictures[0], pictures[1], 4), 6U);
  }
}

// Drawn once, what the figure is dressed in lives on the GPU alone; dressed anew, it is merged whole.
TEST_F(RendererTest, AFigureOnTheGpuLetsGoOfItsVerticesAndIsDressedAgainWhole) {
  renderer.PoseFiguresOnCpu(false);
  static const Skeleton kOneBone{.bones = {{}}};
  Object& figure = Add({-3, 0, 0});
  Rig& rig = figure.Add<Rig>(kOneBone);
  figure.Add<SkinnedMesh>([] { return Block({1, 2, 1}); });
  const MeshPtr worn = Block({1, 0.5F, 1}, kBlue);
  Object& hat = figure.AddChild("hat", {0, 2, 0});
  hat.Add<SkinnedMesh>(worn);
  ASSERT_TRUE(IsRed(Seen({-3, 2, 0})));
  const MeshPtr dressed = rig.MergedMesh();
  const Bounds body = rig.RestBounds(0);
  EXPECT_TRUE(dressed->vertices.empty());
  EXPECT_FALSE(worn->vertices.empty());
  EXPECT_FALSE(body.IsEmpty());
  EXPECT_TRUE(IsRed(Seen({-3, 2, 0})));
  EXPECT_EQ(rig.RestBounds(0).max, body.max);

  hat.Hide();
  ASSERT_TRUE(IsRed(Seen({-3, 2, 0})));
  // Worn alone, the body is its maker's own mesh, which a cache may hand to another figure.
  const MeshPtr alone = rig.MergedMesh();
  EXPECT_FALSE(alone->vertices.empty());
  hat.Show();
  EXPECT_EQ(rig.MergedMesh()->vertices.size(), 24 + worn->vertices.size());
  EXPECT_TRUE(IsRed(Seen({-3, 2, 0})));
  rig.OverrideBone(0, {0, 0, 0}, kNoRotation);
  EXPECT_FALSE(IsRed(Seen({-3, 2, 0})));
  EXPECT_TRUE(IsRed(Seen({0, 2, 0})));
}

// Posed on the CPU, a figure keeps only a compact copy of what posing reads, and draws the same from it. A
// merge of its own lets go of its vertices; a part worn alone keeps its mesh, which its maker may share.
TEST_F(RendererTest, AFigurePosedOnTheCpuLetsGoOfTheVerticesOfItsOwnMergeAlone) {
  renderer.PoseFiguresOnCpu(true);
  static const Skeleton kOneBone{.bones = {{}}};
  // Its vertices stored back to front, so that posing must number its triangles afresh.
  const auto body = [] {
    Mesh mesh = *Block({1, 2, 1});
    std::ranges::reverse(mesh.vertices);
    for (std::vector<uint32_t>& level : mesh.indices) {
      for (uint32_t& index : level) index = uint32_t(mesh.vertices.size()) - 1 - index;
    }
    return std::make_shared<const Mesh>(std::move(mesh));
  };
  const MeshPtr held = body();
  std::weak_ptr<const Mesh> made;
  int makings = 0;
  Object& figure = Add({-3, 0, 0});
  Rig& rig = figure.Add<Rig>(kOneBone);
  figure.Add<SkinnedMesh>([&] {
    ++makings;
    const MeshPtr mesh = body();
    made = mesh;
    return mesh;
  });
  Object& twin = Add({-3, 0, 0});
  Rig& twinRig = twin.Add<Rig>(kOneBone);
  twin.Add<SkinnedMesh>([&] { return held; });
  const MeshPtr worn = Block({1, 0.5F, 1}, kBlue);
  Object& hat = figure.AddChild("hat", {0, 2, 0});
  hat.Add<SkinnedMesh>(worn);
  hat.Hide();

  // The two are drawn alike, one from its own numbering and one from the shared mesh's.
  std::array<Bitmap, 2> pictures;
  for (const bool alone : {false, true}) {
    twin.SetActive(!alone);
    figure.SetActive(alone);
    ASSERT_TRUE(IsRed(Seen({-3, 1.9F, 0})));
    EXPECT_TRUE(IsShaded({-1.5F, 0, 0}));
    pictures[size_t(alone)] = renderer.Picture();
    if (!alone) {
      EXPECT_EQ(twinRig.MergedMesh(), held);
    }
  }
  EXPECT_EQ(pictures[0].pixels, pictures[1].pixels);
  // A part worn alone keeps its vertices, as its maker may hand the mesh to others from a cache.
  EXPECT_FALSE(held->vertices.empty());
  EXPECT_FALSE(made.expired());
  EXPECT_EQ(rig.MergedMesh(), made.lock());
  EXPECT_FALSE(rig.MergedMesh()->vertices.empty());
  EXPECT_EQ(rig.RestBounds(0).max, held->bounds.max);

  hat.Show();
  EXPECT_TRUE(IsRed(Seen({-3, 1.9F, 0})));
  EXPECT_GT(Seen({-3, 2.5F, 0}).b, 150);
  EXPECT_EQ(makings, 1);
  EXPECT_TRUE(rig.MergedMesh()->vertices.empty());
  EXPECT_FALSE(worn->vertices.empty());
  EXPECT_EQ(rig.RestBounds(0).max, held->bounds.max);
  hat.Hide();
  for (const int quality : {0, 3}) {
    stage.display.quality = quality;
    EXPECT_TRUE(IsRed(Seen({-3, 1.9F, 0}))) << quality;
  }
  EXPECT_EQ(makings, 2);
  rig.OverrideBone(0, {0, 0, 0}, kNoRotation);
  EXPECT_FALSE(IsRed(Seen({-3, 1.9F, 0})));
  EXPECT_TRUE(IsRed(Seen({0, 1.9F, 0})));
}

// A maker that hands out one mesh from a cache it holds weakly, as the herds' does, makes it once for all.
TEST_F(RendererTest, FiguresPosedOnTheCpuShareTheMeshTheirMakerShares) {
  renderer.PoseFiguresOnCpu(true);
  static const Skeleton kOneBone{.bones = {{}}};
  std::weak_ptr<const Mesh> cached;
  int makings = 0;
  const auto make = [&] {
    if (MeshPtr mesh = cached.lock()) return mesh;
    ++makings;
    MeshPtr mesh = Block({0.5F, 1, 0.5F});
    cached = mesh;
    return mesh;
  };
  for (const float x : {-3.0F, -1.0F, 1.0F, 3.0F}) {
    Object& figure = Add({x, 0, 0});
    figure.Add<Rig>(kOneBone);
    figure.Add<SkinnedMesh>(make);
  }
  for (const float x : {-3.0F, -1.0F, 1.0F, 3.0F}) EXPECT_TRUE(IsRed(Seen({x, 0.5F, 0}))) << x;
  Draw();
  EXPECT_EQ(makings, 1);
}

// Its box allows for any pose, and reaches past the eye from just behind it.
TEST_F(RendererTest, AFigureBehindTheEyeCostsNothingUntilItsPoseBringsItIntoSight) {
  static const Skeleton kOneBone{.bones = {{}}};
  stage.display.quality = 0;
  Draw();
  const int bare = Draw().triangles;
  Object& figure = Add({0, 3.5F, -7.5F});
  Rig& rig = figure.Add<Rig>(kOneBone);
  figure.Add<SkinnedMesh>(Block(Vec3(0.5F)));
  EXPECT_EQ(Draw().triangles, bare);
  rig.OverrideBone(0, {0, 0.5F, 0}, kNoRotation);
  EXPECT_TRUE(IsRed(Seen({0, 0.75F, -0.25F})));
}

TEST_F(RendererTest, RepeatsShareACallAndWhatIsOutOfSightCostsNothing) {
  stage.display.quality = 0;
  const MeshPtr mesh = Block(Vec3(0.5F));
  Add({0, 0, 0}).Add<MeshRenderer>(mesh);
  Draw();
  const FrameStats one = Draw();
  for (float i = 0; i < 50; ++i) {
    Add({i * 0.05F, 0, 0}).Add<MeshRenderer>(mesh);
    Add({i * 0.05F, 0, -12}).Add<MeshRenderer>(mesh);
  }
  const FrameStats many = Draw();
  EXPECT_EQ(many.drawCalls, one.drawCalls);
  EXPECT_EQ(many.triangles, one.triangles + 50 * int(mesh->indices[0].size() / 3));
}

// A long still thing is culled a few faces at a time: of a row of blocks mostly out of sight, hardly more is
// drawn than of the three in the middle, which are all in sight.
TEST_F(RendererTest, OfALongStillThingOnlyThePartInSightIsDrawn) {
  stage.display.quality = 0;
  const auto row = [](float reach) {
    return art::BuildMesh([&](const art::Pen& pen) {
      for (float x = -reach; x <= reach; x += 4) pen.At({x, 0, 0}).Grain(0).Block(Vec3(1));
    });
  };
  Draw();
  const int bare = Draw().triangles;
  Object& middle = Add({0, 0, 0});
  middle.Add<MeshRenderer>(row(4), DrawAs::kStill);
  Draw();
  const int inSight = Draw().triangles - bare;
  middle.Hide();
  Add({0, 0, 0}).Add<MeshRenderer>(row(40), DrawAs::kStill);
  Draw();
  const int drawn = Draw().triangles - bare;
  EXPECT_GT(drawn, 0);
  EXPECT_LE(drawn, inSight + 4);
}

// Of a box seen from above a corner, three sides face the eye, however it is placed or mirrored.
TEST_F(RendererTest, OfAStillThingOnlyTheFacesTowardTheEyeAreDrawn) {
  stage.display.quality = 0;
  Draw();
  const int bare = Draw().triangles;
  struct Case {
    Vec3 position;
    Vec3 scale;
  };
  for (const Case& one :
       {Case{{-3, 0, 0}, {1, 1, 1}}, Case{{3, 0, 0}, {-1, 1, 1}}, Case{{2, 0, 2}, {1, 1, -1}}}) {
    SCOPED_TRACE(one.position.x);
    Object& box = Add(one.position);
    box.SetLocalScale(one.scale);
    box.Add<MeshRenderer>(Block(Vec3(1)), DrawAs::kStill).castsShadow = false;
    Draw();
    EXPECT_EQ(Draw().triangles - bare, 6);
    EXPECT_TRUE(IsRed(Seen(one.position + Vec3(0, 1, 0))));
    box.Hide();
  }
}

TEST_F(RendererTest, WhatAWallHidesIsNotDrawnUntilItPeepsOut) {
  stage.display.quality = 0;
  Add({-2, 0, -2}).Add<MeshRenderer>(Block({4, 5, 0.2F}, kWhite), DrawAs::kStill);
  Draw();
  const int bare = Draw().triangles;
  Object& thing = Add({-1.5F, 0, 1});
  thing.Add<MeshRenderer>(Block(Vec3(1)));
  EXPECT_EQ(Draw().triangles, bare);
  thing.SetPosition({-0.44F, 0, 1});
  Draw();
  EXPECT_TRUE(std::ranges::any_of(renderer.Picture().pixels, IsRed));
}

TEST_F(RendererTest, TheLiveCameraOfHighestPriorityDrawsItsOwnLayers) {
  Object& thing = Add({0, 0, 0});
  thing.Add<MeshRenderer>(Block(Vec3(2)));
  thing.SetLayer(Layer::kFirstFree);
  Object& sign = Add({0, 0, 0});
  sign.Add<Billboard>();
  Camera& other = Add({8, 1, 0}).Add<Camera>();
  other.Owner().LookAt({0, 1, 0});
  other.priority = 1;
  other.layers = MaskOf(Layer::kDefault);
  stage.RunFrames(1);
  EXPECT_FALSE(IsRed(Seen({0, 1, 0})));
  EXPECT_LT(Distance(sign.Forward(), kRight), 0.01F);
  EXPECT_FALSE(other.WorldToScreen({9, 1, 0}));
  other.Owner().Hide();
  EXPECT_TRUE(IsRed(Seen({0, 1, 0})));
}

TEST_F(RendererTest, AnOverlayShowsThroughAWallAndCostsNothingOutOfSight) {
  Add({0, 0, -2}).Add<MeshRenderer>(Block({4, 4, 0.2F}, kWhite));
  Object& hands = Add({0, 0, 0});
  hands.AddChild().Add<MeshRenderer>(Block(Vec3(1)));
  EXPECT_FALSE(IsRed(Seen({0, 1, 0})));
  hands.Add<Overlay>();
  EXPECT_TRUE(IsRed(Seen({0, 1, 0})));
  const int inSight = Draw().triangles;
  hands.SetPosition({0, 4, -9});
  EXPECT_LT(Draw().triangles, inSight);
  hands.SetPosition({0, 0, 0});
  EXPECT_EQ(Draw().triangles, inSight);
}

TEST_F(RendererTest, AnOutlineRingsWhatIsUnderItWhileEnabledAndInSight) {
  stage.display.screen = {800, 500};
  Object& stall = Add({0, 0, 0});
  stall.AddChild().Add<MeshRenderer>(Block(Vec3(2), kBlack), DrawAs::kStill);
  Outline& outline = stall.Add<Outline>();
  outline.color = kRed;
  const auto redPixels = [&] { return Draw(), std::ranges::count_if(renderer.Picture().pixels, IsRed); };
  EXPECT_GT(redPixels(), 500);
  EXPECT_FALSE(IsRed(Seen({0, 2, 0})));
  outline.SetEnabled(false);
  EXPECT_EQ(redPixels(), 0);

  outline.SetEnabled(true);
  Add({0, 0, -3}).Add<MeshRenderer>(Block({8, 8, 0.5F}, kWhite), DrawAs::kStill);
  // With and without samples to resolve.
  for (const int quality : {0, 3}) {
    stage.display.quality = quality;
    EXPECT_EQ(redPixels(), 0) << quality;
  }
}

// The nearer fire lights the wide floor under it; the farther one at least a post beside it.
TEST_F(RendererTest, FiresLightTheNightWithinTheirRangeAtEveryQuality) {
  LightingOf(GetWorld()) = Lighting::Night();
  Object& post = Add({3, 0, 2});
  post.Add<MeshRenderer>(Block({0.5F, 2, 0.5F}, kWhite), DrawAs::kStill);
  Object& nearer = Add({-2, 1, 0});
  Object& farther = Add({3, 1, 0.5F});
  nearer.Add<PointLight>().range = 4;
  farther.Add<PointLight>().range = 4;
  for (int quality = 0; quality < DisplaySettings::kQualityLevels; ++quality) {
    SCOPED_TRACE(quality);
    stage.display.quality = quality;
    nearer.Hide();
    farther.Hide();
    const Color dark = Seen({-2, 0, 0});
    const Color beyond = Seen({-2, 0, 5});
    const Color unlitPost = Seen({3, 0.5F, 1.75F});
    nearer.Show();
    farther.Show();
    EXPECT_GT(Seen({-2, 0, 0}).r, dark.r + 60);
    EXPECT_NEAR(Seen({-2, 0, 5}).r, beyond.r, 1);
    EXPECT_GT(Seen({3, 0.5F, 1.75F}).r, unlitPost.r + 40);
  }
}

TEST_F(RendererTest, WithFewLampsToSpendThoseByWhatIsLookedAtComeFirst) {
  LightingOf(GetWorld()) = Lighting::Night();
  stage.display.quality = 0;
  for (const Vec3 behind : {Vec3(-1.5F, 4, -7), Vec3(1.5F, 4, -7), Vec3(-1.5F, 5, -7), Vec3(1.5F, 5, -7)})
    Add(behind).Add<PointLight>().range = 3;
  const Color dark = Seen({0, 0, 0});
  Add({0, 1, 0}).Add<PointLight>().range = 3;
  EXPECT_GT(Seen({0, 0, 0}).r, dark.r + 60);
}

TEST_F(RendererTest, ABurstPassesWithoutTouchingTheGamesChance) {
  Rng before = stage.random;
  Add({0, 1, 0}).Add<ParticleEmitter>(Particles::kBlood, ParticleEmitter::kBursts, 4).Burst();
  stage.RunFrames(1);
  EXPECT_TRUE(IsRed(Seen({0, 1.1F, 0})));
  stage.Run(2);
  Draw();
  EXPECT_TRUE(std::ranges::none_of(renderer.Picture().pixels, IsRed));
  EXPECT_EQ(stage.random.Next(), before.Next());
}

TEST_F(RendererTest, APosterReadsTheRightWayRoundAndFollowsItsPixels) {
  const auto picture = std::make_shared<Bitmap>(16, 16, kWhite);
  Object& poster = GetWorld().Root().AddChild("poster", {0, 2, 0}, 180);
  poster.Add<WorldSprite>(picture, Vec2(4));
  EXPECT_FALSE(IsRed(Seen({-1, 3, 0})));
  for (int i = 0; i < 64; ++i) picture->At(i % 8, i / 8) = kRed;
  ++picture->revision;
  EXPECT_TRUE(IsRed(Seen({-1, 3, 0})));
  EXPECT_FALSE(IsRed(Seen({1, 3, 0})));
  EXPECT_FALSE(IsRed(Seen({-1, 1, 0})));
}

TEST_F(RendererTest, TheUiStaysSharpAndClippedOverASmallView) {
  stage.display.viewSize = {40, 25};
  ui.corners = {{{-500, -500}, {}, kRed}, {{2000, -500}, {}, kRed}, {{-500, 2000}, {}, kRed}};
  ui.batches = {{.clip = {{11, 21}, {30, 1}}, .cornerCount = 3}};
  Draw();
  const Bitmap picture = renderer.Picture();
  EXPECT_EQ(picture.width, 320);
  EXPECT_EQ(picture.At(11, 21), kRed);
  EXPECT_EQ(std::ranges::count(picture.pixels, kRed), 30);
}

// Two triangles of one colour, in the batch that was added last.
void AddSquare(UiDrawList& list, Rect rect, Color color) {
  const auto at = [&](float x, float y) {
    return UiDrawList::Corner{rect.position + rect.size * Vec2(x, y), Vec2(x, y), color};
  };
  list.corners.insert(list.corners.end(), {at(0, 0), at(1, 0), at(1, 1), at(0, 0), at(1, 1), at(0, 1)});
  list.batches.back().cornerCount += 6;
}

TEST_F(RendererTest, AUiDrawnAgainAndAgainShowsWhatEachFrameAsks) {
  constexpr Color kGreen{0, 255, 0};
  constexpr Color kBlue{0, 0, 255};
  const Color glass = Color{255, 255, 255, 128};
  const auto picture = std::make_shared<Bitmap>(4, 4, kBlue);
  // Behind what moves, what moves, and in front of it, over two batches.
  const auto build = [&](float moved, Color ticking) {
    ui = {};
    ui.batches.push_back({.clip = {{0, 0}, {320, 200}}});
    AddSquare(ui, {{10, 10}, {20, 20}}, ticking);
    AddSquare(ui, {{10, 150}, {40, 40}}, glass);
    AddSquare(ui, {{60 + moved, 60}, {20, 20}}, kGreen);
    ui.batches.push_back({.texture = picture, .clip = {{0, 0}, {320, 200}}, .firstCorner = 18});
    AddSquare(ui, {{200, 100}, {20, 20}}, kWhite);
  };
  build(0, kRed);
  Draw();
  const Color glassAtFirst = renderer.Picture().At(30, 170);
  for (int frame = 0; frame < 7; ++frame) {
    SCOPED_TRACE(frame);
    // Still for a few frames, then moving; and once, something behind it changes as well.
    const float moved = frame < 3 ? 0.0F : float(frame) * 25;
    const Color ticking = frame < 5 ? kRed : kBlue;
    build(moved, ticking);
    Draw();
    const Bitmap seen = renderer.Picture();
    EXPECT_EQ(seen.At(20, 20), ticking);
    EXPECT_EQ(seen.At(int(70 + moved), 70), kGreen);
    if (moved > 0) {
      EXPECT_NE(seen.At(70, 70), kGreen);
    }
    EXPECT_EQ(seen.At(210, 110), kBlue);
    for (int channel = 0; channel < 3; ++channel) {
      const auto of = [&](Color color) {
        return int(std::array{color.r, color.g, color.b}[size_t(channel)]);
      };
      EXPECT_NEAR(of(seen.At(30, 170)), of(glassAtFirst), 2);
    }
  }
  // The same list as the last frame's, with a texture that has changed under it.
  for (Color& pixel : picture->pixels) pixel = kGreen;
  ++picture->revision;
  build(150, kBlue);
  Draw();
  EXPECT_EQ(renderer.Picture().At(210, 110), kGreen);
  EXPECT_EQ(renderer.Picture().At(20, 20), kBlue);
}

TEST_F(RendererTest, AUiThatStaysTheSameIsShownFromALayerEvenAfterAnEmptyOne) {
  Draw();
  ui.batches.push_back({.clip = {{0, 0}, {320, 200}}});
  for (int i = 0; i < 50; ++i) AddSquare(ui, {{40, 40}, {10, 10}}, kRed);
  const int fresh = Draw().triangles;
  Draw();
  EXPECT_LT(Draw().triangles, fresh - 90);
  EXPECT_EQ(renderer.Picture().At(45, 45), kRed);
}

// The helpers' contexts come and go beside the game's, which must stay the one drawn with.
TEST_F(RendererTest, HelpersCompilingTheFirstDrawsLeaveTheGamesContextToDrawWith) {
  Add({-1, 0, 0}).Add<MeshRenderer>(Block({1, 2, 1}), DrawAs::kStill);
  Renderer helped(Renderer::Output::kMemory, window.HelperContexts(2));
  const auto seen = [&](Vec3 point) {
    helped.Draw(GetWorld(), ui);
    const Vec3 pixel = Camera::Main(GetWorld())->WorldToScreen(point).value();
    return helped.Picture().At(int(pixel.x), int(pixel.y));
  };
  EXPECT_TRUE(IsRed(seen({-1, 2, 0})));
  EXPECT_LT(seen({0.7F, 0, 0}).r, 200);
  EXPECT_GE(seen({-3, 0, 0}).r, 200);
}

TEST_F(RendererTest, ASceneChangeLeavesNothingOnTheGpu) {
  Draw();
  const size_t bare = renderer.ResidentCount();
  Add({0, 0, 0}).Add<MeshRenderer>(Block(Vec3(1)));
  Add({1, 0, 0}).Add<MeshRenderer>(Block(Vec3(1)), DrawAs::kStill);
  Draw();
  EXPECT_EQ(renderer.ResidentCount(), bare + 2);
  stage.scenes.Load(0);
  stage.RunFrames(1);
  Draw();
  EXPECT_EQ(renderer.ResidentCount(), bare);
}

}  // namespace
}  // namespace lanista
