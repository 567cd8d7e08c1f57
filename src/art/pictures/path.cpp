/*
 * Turns short path texts into figures, which are plain lists of points, and moves, scales, turns
 * and softens them. The Path constructor hands itself to a Reader, which eats the text from the
 * front and adds to the path's figures. Curves and circles become short straight lines at once, so
 * the transforms need only map points. These return changed copies and leave the original as it
 * was.
 */
#include "art/pictures/path.h"

#include <charconv>
#include <stdexcept>

namespace lanista::art {
namespace {

using Figure = std::vector<Vec2>;

constexpr Vec2 kMiddle{Path::kSignSize / 2};
constexpr int kCurveSteps = 10;
constexpr int kCircleSteps = 48;

template <class Map>
Path Mapped(Path path, Map map) {
  for (Figure& figure : path.figures) {
    for (Vec2& point : figure) point = map(point);
  }
  return path;
}

// The points are reversed as well as flipped, so that a half drawn from top to bottom is carried
// on from bottom to top when Y joins the two.
Figure MirrorOf(const Figure& figure) {
  Figure mirror(figure.rbegin(), figure.rend());
  for (Vec2& point : mirror) point.x = Path::kSignSize - point.x;
  return mirror;
}

// Each line gives way to its points at one and three quarters. A closed triangle of 4 points
// becomes 6, plus the first again to keep it closed; an open figure loses a quarter of its line at
// either end.
Figure CutCorners(const Figure& figure) {
  Figure cut;
  for (size_t i = 1; i < figure.size(); ++i) {
    cut.push_back(Lerp(figure[i - 1], figure[i], 0.25F));
    cut.push_back(Lerp(figure[i - 1], figure[i], 0.75F));
  }
  if (figure.front() == figure.back()) cut.push_back(cut.front());
  return cut;
}

class Reader {
 public:
  Reader(std::string_view text, Path& path) : rest_(text), path_(path) {}

  void Read() {
    char command = 0;
    while (SkipBlanks()) {
      // Digits, minus and point sort before 'A', so a number here means the last command again.
      // After M it means a line: "M0 0 5 0 5 5" is one start and two lines.
      const bool repeats = rest_.front() < 'A';
      if (!repeats) {
        command = rest_.front();
        rest_.remove_prefix(1);
      }
      Obey(repeats && command == 'M' ? 'L' : command);
      // These take no numbers, so repeating one at a stray number would never move on. With the
      // command cleared, Obey fails instead.
      if (command == 'Z' || command == 'Y' || command == 'X') command = 0;
    }
  }

 private:
  void Obey(char command) {
    switch (command) {
      case 'M':
        return path_.figures.push_back({Point()});
      case 'L':
        return Last().push_back(Point());
      case 'Q':
        return Curve();
      case 'Z':
        return Last().push_back(Vec2(Last().front()));
      case 'O':
      case 'E':
      case 'R':
        return Shape(command);
      case 'Y':
        return CloseWithMirror();
      case 'X':
        return path_.figures.push_back(MirrorOf(Last()));
      case 'N':
        return Repeat(Number());
      case 'T':
        path_ = path_.Turned(Number(), kMiddle);
        return;
      default:
        Fail();
    }
  }

  void Curve() {
    // Copied, since the figure grows below. It is already the figure's last point, so the steps
    // start at 1 and end on the new one.
    const Vec2 from = Last().back();
    const Vec2 control = Point();
    const Vec2 to = Point();
    for (int step = 1; step <= kCurveSteps; ++step) {
      const float t = float(step) / kCurveSteps;
      Last().push_back(Lerp(Lerp(from, control, t), Lerp(control, to, t), t));
    }
  }

  void Shape(char kind) {
    const Vec2 at = Point();
    const Vec2 size = kind == 'O' ? Vec2(Number()) : Point();
    Append(kind == 'R' ? Path::Box(at, size) : Path::Ellipse(at, size));
  }

  void CloseWithMirror() {
    for (const Vec2 point : MirrorOf(Last())) Last().push_back(point);
    Obey('Z');
  }

  void Repeat(float times) {
    // Kept aside because Append changes what Last() is. The count includes the original: N4 adds
    // three copies, at 90, 180 and 270 degrees.
    const Path first = Path::Through(Last());
    for (float copy = 1; copy < times; ++copy) Append(first.Turned(360 * copy / times, kMiddle));
  }

  void Append(const Path& single) { path_.figures.push_back(single.figures.front()); }

  Figure& Last() {
    if (path_.figures.empty()) Fail();
    return path_.figures.back();
  }

  // Braces make the two reads run from left to right, so x is taken before y.
  Vec2 Point() { return {Number(), Number()}; }

  float Number() {
    SkipBlanks();
    float value = 0;
    // The fixed format takes no exponents, so an E straight after a number is left to be read as
    // an ellipse.
    const auto [end, error] =
        std::from_chars(rest_.data(), rest_.data() + rest_.size(), value, std::chars_format::fixed);
    if (error != std::errc()) Fail();
    rest_.remove_prefix(size_t(end - rest_.data()));
    return value;
  }

  bool SkipBlanks() {
    while (rest_.starts_with(' ')) rest_.remove_prefix(1);
    return !rest_.empty();
  }

  // Quotes the text not yet read; an unknown letter has already been taken off it.
  [[noreturn]] void Fail() const { throw std::invalid_argument("Bad path at \"" + std::string(rest_) + '"'); }

  std::string_view rest_;
  Path& path_;
};

}  // namespace

Path::Path(std::string_view text) { Reader(text, *this).Read(); }

Path Path::Through(std::vector<Vec2> points) {
  Path path;
  path.figures.push_back(std::move(points));
  return path;
}

Path Path::Ellipse(Vec2 center, Vec2 radii) {
  Figure points;
  for (int step = 0; step <= kCircleSteps; ++step) {
    // The remainder brings the last step back to angle 0, so the last point equals the first
    // exactly, as the test for a closed figure in CutCorners needs.
    const float angle = 2 * kPi * float(step % kCircleSteps) / kCircleSteps;
    points.push_back(center + radii * Vec2(std::cos(angle), std::sin(angle)));
  }
  return Through(std::move(points));
}

Path Path::Box(Vec2 corner, Vec2 size) {
  return Through({corner, corner + Vec2(size.x, 0), corner + size, corner + Vec2(0, size.y), corner});
}

Path Path::Moved(Vec2 by) const {
  return Mapped(*this, [by](Vec2 point) { return point + by; });
}

Path Path::Scaled(Vec2 by) const {
  return Mapped(*this, [by](Vec2 point) { return point * by; });
}

Path Path::Turned(float degrees, Vec2 pivot) const {
  // These are the turned axes. With Y running down, 90 degrees takes a point on the right to below
  // the pivot, which is clockwise.
  const Vec2 x{std::cos(Radians(degrees)), std::sin(Radians(degrees))};
  const Vec2 y{-x.y, x.x};
  return Mapped(*this, [=](Vec2 point) { return pivot + x * (point.x - pivot.x) + y * (point.y - pivot.y); });
}

Path Path::Softened() const {
  Path soft = *this;
  for (Figure& figure : soft.figures) figure = CutCorners(CutCorners(figure));
  return soft;
}

Rect Path::Extent() const {
  Vec2 low{INFINITY};
  Vec2 high{-INFINITY};
  for (const Figure& figure : figures) {
    for (const Vec2 point : figure) {
      low = glm::min(low, point);
      high = glm::max(high, point);
    }
  }
  return {low, high - low};
}

}  // namespace lanista::art
