/*
 * Turns each exhibit into PNG files. Shoot chooses between flat pictures, a sheet of cells and one
 * file per view; Film stages a scene and draws its frames; Save joins the pictures into a sheet,
 * writes it and prints a line of statistics. Film leaves the statistics of its latest drawing in
 * stats_, so Save reports just the last frame drawn.
 */
#include "photographer.h"

#include <algorithm>
#include <cstdio>

#include "engine/render/png.h"

namespace lanista::gallery {
namespace {

constexpr int kStripColumns = 8;
constexpr Resolution kStripFrame{240, 300};
constexpr int kSheetWidth = 1600;
constexpr int kGap = 2;

// Starts at 1x1, so callers may divide by the width even when there are no pictures.
Resolution LargestOf(const std::vector<Bitmap>& pictures) {
  Resolution largest{1, 1};
  for (const Bitmap& one : pictures)
    largest = {std::max(largest.width, one.width), std::max(largest.height, one.height)};
  return largest;
}

Bitmap Sheet(const std::vector<Bitmap>& pictures, int columns) {
  const Resolution cell = LargestOf(pictures);
  // Rounds up: 7 pictures in 3 columns need 3 rows. Gaps lie only between cells, so a single
  // picture gives a sheet of exactly its own size.
  const int rows = std::max((int(pictures.size()) + columns - 1) / columns, 1);
  Bitmap sheet(columns * (cell.width + kGap) - kGap, rows * (cell.height + kGap) - kGap, Rgb(0x3A2A20));
  for (int i = 0; const Bitmap& picture : pictures) {
    // Must come before the next line, which moves i on.
    const int left = i % columns * (cell.width + kGap);
    const int top = i++ / columns * (cell.height + kGap);
    for (int y = 0; y < picture.height; ++y) {
      for (int x = 0; x < picture.width; ++x) {
        Color& under = sheet.At(left + x, top + y);
        under = Mix(under, picture.At(x, y).WithAlpha(1), float(picture.At(x, y).a) / 255);
      }
    }
  }
  return sheet;
}

}  // namespace

void Photographer::Shoot(const Exhibit& exhibit) {
  // Flat pictures are never drawn by the display, so old numbers would otherwise be printed for
  // them.
  stats_ = {};
  if (exhibit.pictures) {
    std::vector<Bitmap> pictures;
    for (const BitmapPtr& picture : exhibit.pictures()) pictures.push_back(*picture);
    return Save(exhibit.name, pictures, kSheetWidth / LargestOf(pictures).width);
  }
  if (!exhibit.cells.empty()) return ShootCells(exhibit);

  const Resolution size = exhibit.frames > 1 ? kStripFrame : settings_.size;
  if (exhibit.views.empty()) Save(exhibit.name, Film(exhibit, exhibit.build, nullptr, size), kStripColumns);
  for (const View& view : exhibit.views) {
    const std::string name = view.name.empty() ? exhibit.name : exhibit.name + "-" + view.name;
    Save(name, Film(exhibit, exhibit.build, &view, size), kStripColumns);
  }
}

void Photographer::ShootCells(const Exhibit& exhibit) {
  const bool strips = exhibit.frames > 1;
  // A strip takes one row per cell. Otherwise the sheet is wider than it is tall: 12 cells give
  // the root of 20.4, rounded up to 5 columns, each 1600 / 5 = 320 wide.
  const int columns = strips ? exhibit.frames : int(std::ceil(std::sqrt(float(exhibit.cells.size()) * 1.7F)));
  const int width = std::min(kSheetWidth / columns, 480);
  std::vector<Bitmap> pictures;
  for (const Build& cell : exhibit.cells) {
    const View* view = exhibit.views.empty() ? nullptr : &exhibit.views.front();
    std::ranges::move(Film(exhibit, cell, view, {width, width * 9 / 8}), std::back_inserter(pictures));
  }
  Save(exhibit.name, pictures, columns);
}

std::vector<Bitmap> Photographer::Film(const Exhibit& exhibit, const Build& build, const View* view,
                                       Resolution size) {
  Settings sized = settings_;
  sized.size = size;
  const std::unique_ptr<Engine> engine = Stage(exhibit, build, view, sized);
  std::vector<Bitmap> frames;
  for (int frame = 0; frame < exhibit.frames; ++frame) {
    // With 8 frames over 1 second the pictures fall at 0, 0.125 and so on to 0.875, so a looping
    // clip doesn't show its start twice.
    if (frame > 0) Run(*engine, exhibit.seconds / float(exhibit.frames));
    stats_ = display_.Draw(engine->GetWorld());
    frames.push_back(display_.Picture());
  }
  return frames;
}

void Photographer::Save(const std::string& name, const std::vector<Bitmap>& pictures, int columns) {
  const std::string path = settings_.folder + "/" + name + (settings_.night ? "-night.png" : ".png");
  // Never more columns than pictures, which avoids empty cells, and at least one, since the width
  // division in Shoot can give 0.
  WritePng(Sheet(pictures, std::max(std::min(columns, int(pictures.size())), 1)), path);
  std::printf("%-56s %4d calls %7d triangles %6.1f ms\n", path.c_str(), stats_.drawCalls, stats_.triangles,
              double(stats_.milliseconds));
  std::fflush(stdout);
}

}  // namespace lanista::gallery
