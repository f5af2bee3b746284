// Canvas: two-colour gradients. The platform's gradient fill where there is
// one, solid bands where there is not, and at an angle a sweep of one-pixel
// lines perpendicular to the gradient's direction.
//
// Implementation notes
// - Gradient-fill vertices carry 16-bit channels: a channel c goes as c * 256
//   (255 becomes 0xFF00), alpha as 1.
// - The bands are Extent / 255 pixels deep, at least 3. Bands 0 and 1 are the
//   start colour; band b from 2 on is at t = (b - 1) * depth / Extent, so the
//   far edge never quite reaches the end colour. The last band is cut at the
//   far edge.
// - The angled sweep starts from a line through the centre, long enough to
//   cross the area at any angle, turned to lie perpendicular to the gradient.
//   Steep lines are moved along x, flat ones along y: the first is laid on or
//   beyond the near edge and every next one is one pixel further on, until
//   both ends of the newest pair are beyond the far edge. The ends are made
//   one at a time and the check runs after each, so the sweep may stop on a
//   first end whose partner was never made: that end is dropped, yet it
//   still counts half a line towards the size of the colour table (half the
//   number of ends, ties to even).
// - The sweep's lines are not clipped to the area: the first and the last
//   lie on or beyond its edges. Lines wholly off the surface are skipped, as
//   they could not touch a pixel.
#include <algorithm>
#include <climits>
#include <cmath>

#include "drawing/Canvas.h"
#include "platform/gdi/Gdi.h"
#include "colour/ModColor.h"

namespace zarvel {
namespace {

using modColor::TranslateColor;

constexpr double kRadiansPerDegree = 0.017453292519943278;

struct Channels {
  std::int32_t Red = 0;
  std::int32_t Green = 0;
  std::int32_t Blue = 0;
};

Channels Split(std::int32_t color) {
  Channels c;
  modColor::SplitColor(color, c.Red, c.Green, c.Blue);
  return c;
}

std::int32_t ToRgb(double red, double green, double blue) {
  auto channel = [](double v) { return static_cast<std::int32_t>(std::clamp(std::nearbyint(v), 0.0, 255.0)); };
  return channel(red) + 256 * channel(green) + 65536 * channel(blue);
}

win::USHORT Channel16(std::int32_t channel) {
  return static_cast<win::USHORT>(modColor::ToColor16(static_cast<std::uint8_t>(channel)));
}

int Clamp32(std::int64_t v) { return static_cast<int>(std::clamp<std::int64_t>(v, INT_MIN, INT_MAX)); }

// Entry i of a table of `steps` colours between two translated colours.
std::int32_t TableEntry(std::int32_t start, std::int32_t end, std::int32_t steps, std::int64_t i) {
  if (i <= 0) return start;
  if (i >= steps - 1) return end;
  const Channels a = Split(start), b = Split(end);
  // Single precision, as the table has always been computed.
  auto step = [&](std::int32_t from, std::int32_t to) {
    return static_cast<double>(static_cast<float>(from) +
                               static_cast<float>(i) * static_cast<float>(to - from) / static_cast<float>(steps));
  };
  return ToRgb(step(a.Red, b.Red), step(a.Green, b.Green), step(a.Blue, b.Blue));
}

struct PointF {
  float x = 0;
  float y = 0;
};

// (x, y) turned about (cx, cy) by theta degrees, counter-clockwise on screen.
PointF RotatePoint(double x, double y, double cx, double cy, double theta) {
  const double t = theta * kRadiansPerDegree;
  const double dx = x - cx, dy = y - cy;
  return {static_cast<float>(cx + dx * std::cos(t) + dy * std::sin(t)),
          static_cast<float>(cy - dx * std::sin(t) + dy * std::cos(t))};
}

double ReduceDegrees(double a) { return a - std::floor(a / 360.0) * 360.0; }

// The sweep: the two rounded ends of the first line, the step from one
// line to the next and where the far edge lies on the axis of travel.
struct Sweep {
  std::int64_t X[2] = {0, 0};
  std::int64_t Y[2] = {0, 0};
  bool AlongX = true;
  int Step = 1;           // +1 right or down, -1 left or up
  std::int64_t Far = 0;   // the far edge's coordinate on that axis

  std::int64_t Travel(std::int64_t entry) const {
    const std::int64_t line = entry / 2;
    const int end = static_cast<int>(entry % 2);
    return (AlongX ? X[end] : Y[end]) + line * Step;
  }
  bool Beyond(std::int64_t entry) const { return Step > 0 ? Travel(entry) > Far : Travel(entry) < 0; }
  // How many ends are made before the two newest are both beyond the far edge.
  std::int64_t Entries() const {
    std::int64_t newest = 1;
    while (!(Beyond(newest - 1) && Beyond(newest))) ++newest;
    return newest + 1;
  }
};

Sweep PlanSweep(std::int32_t width, std::int32_t height, double angle) {
  const double a = ReduceDegrees(angle);
  const double cx = std::floor(width / 2.0), cy = std::floor(height / 2.0);
  const double m = std::max(width, height);
  const double r = (std::sqrt(2.0 * m * m) + 2.0) / 2.0;
  const double turn = ReduceDegrees(a + 90.0);
  PointF p[2] = {RotatePoint(cx - r, cy, cx, cy, turn), RotatePoint(cx + r, cy, cx, cy, turn)};

  Sweep sweep;
  const bool steep = std::fabs(p[0].y - p[1].y) >= std::fabs(p[0].x - p[1].x);
  sweep.AlongX = steep;
  float shift = 0;
  if (steep) {
    // 0..90 and above 270: from the left edge rightwards; else from the right.
    const bool rightwards = a <= 90.0 || a > 270.0;
    sweep.Step = rightwards ? 1 : -1;
    sweep.Far = width;
    shift = rightwards ? 0.0f - std::max(p[0].x, p[1].x) : static_cast<float>(width) - std::min(p[0].x, p[1].x);
    for (PointF& q : p) q.x += shift;
  } else {
    // Up to 180: from the bottom edge upwards; else from the top downwards.
    const bool upwards = a <= 180.0;
    sweep.Step = upwards ? -1 : 1;
    sweep.Far = height;
    shift = upwards ? static_cast<float>(height) - std::min(p[0].y, p[1].y) : 0.0f - std::max(p[0].y, p[1].y);
    for (PointF& q : p) q.y += shift;
  }
  for (int end = 0; end < 2; ++end) {
    sweep.X[end] = static_cast<std::int64_t>(std::nearbyint(static_cast<double>(p[end].x)));
    sweep.Y[end] = static_cast<std::int64_t>(std::nearbyint(static_cast<double>(p[end].y)));
  }
  return sweep;
}

}  // namespace

std::int32_t Canvas::DrawGradient(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height,
                                  std::int32_t startColor, std::int32_t endColor, std::int32_t orientation,
                                  double angle) {
  ResolveSize(width, height);
  if (angle != 0) {
    zDrawAngledGradient(left, top, width, height, startColor, endColor, angle);
    return 0;
  }
  if (iIsOldWindows) {
    FillGradientBands(win::RECT{left, top, left + width, top + height}, startColor, endColor, orientation == 1);
    return 0;
  }
  const std::array<win::TRIVERTEX, 2> vertices = GradientVertices(left, top, width, height, startColor, endColor);
  const win::GRADIENT_RECT rectangle{0, 1};
  return win::GradientFill(pDC.Handle(), vertices.data(), 2, &rectangle, 1, static_cast<win::ULONG>(orientation));
}

std::array<win::TRIVERTEX, 2> Canvas::GradientVertices(std::int32_t left, std::int32_t top, std::int32_t width,
                                                       std::int32_t height, std::int32_t startColor,
                                                       std::int32_t endColor) {
  auto vertex = [](std::int32_t x, std::int32_t y, std::int32_t color) {
    const modColor::ColorRecord c = modColor::ColorToRGBQuad(color);
    return win::TRIVERTEX{x, y, Channel16(c.Red), Channel16(c.Green), Channel16(c.Blue), 1};
  };
  return {vertex(left, top, startColor), vertex(left + width, top + height, endColor)};
}

void Canvas::FillGradientBands(const win::RECT& area, std::int32_t startColor, std::int32_t endColor,
                               bool vertical) {
  const Channels a = Split(startColor), b = Split(endColor);
  const std::int64_t extent = vertical ? std::int64_t{area.bottom} - area.top : std::int64_t{area.right} - area.left;
  const std::int64_t depth = std::max<std::int64_t>(extent / 255, 3);
  const std::int64_t nearEdge = vertical ? area.top : area.left;
  for (std::int64_t band = 0, offset = 0; offset < extent; ++band, offset += depth) {
    std::int32_t colour = ToRgb(a.Red, a.Green, a.Blue);
    if (band >= 2) {
      const double t = static_cast<double>((band - 1) * depth) / static_cast<double>(extent);
      colour = ToRgb(a.Red + t * (b.Red - a.Red), a.Green + t * (b.Green - a.Green), a.Blue + t * (b.Blue - a.Blue));
    }
    const int from = Clamp32(nearEdge + offset), to = Clamp32(nearEdge + std::min(offset + depth, extent));
    const win::RECT r = vertical ? win::RECT{area.left, from, area.right, to} : win::RECT{from, area.top, to, area.bottom};
    win::HBRUSH brush = pDC.CreateSolidBrush(static_cast<win::COLORREF>(colour));
    if (brush == 0) continue;
    pDC.FillRect(r, brush);
    pDC.DeleteBrush(brush);
  }
}

std::vector<std::int32_t> Canvas::BuildGradientTable(std::int32_t startColor, std::int32_t endColor,
                                                     std::int32_t steps) {
  steps = std::max(steps, 2);
  std::vector<std::int32_t> table(static_cast<std::size_t>(steps));
  for (std::int32_t i = 0; i < steps; ++i) table[static_cast<std::size_t>(i)] = TableEntry(startColor, endColor, steps, i);
  return table;
}

void Canvas::zDrawAngledGradient(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height,
                                 std::int32_t startColor, std::int32_t endColor, double angle) {
  if (width == 0 || height == 0 || !std::isfinite(angle)) return;
  const std::int32_t start = TranslateColor(startColor), end = TranslateColor(endColor);
  const Sweep sweep = PlanSweep(width, height, angle);
  const std::int64_t entries = sweep.Entries();
  const std::int64_t lines = entries / 2;
  // Half the ends, ties to even: an odd count of 2k + 1 gives k or k + 1.
  const std::int64_t colours = entries % 2 == 0 ? lines : lines + (lines % 2);
  const auto steps = static_cast<std::int32_t>(std::min<std::int64_t>(std::max<std::int64_t>(colours, 2), INT_MAX));

  for (std::int64_t k = 0; k < lines; ++k) {
    const std::int64_t x0 = left + sweep.X[0] + (sweep.AlongX ? k * sweep.Step : 0);
    const std::int64_t x1 = left + sweep.X[1] + (sweep.AlongX ? k * sweep.Step : 0);
    const std::int64_t y0 = top + sweep.Y[0] + (sweep.AlongX ? 0 : k * sweep.Step);
    const std::int64_t y1 = top + sweep.Y[1] + (sweep.AlongX ? 0 : k * sweep.Step);
    if (std::max(x0, x1) < 0 || std::min(x0, x1) > pWidth || std::max(y0, y1) < 0 || std::min(y0, y1) > pHeight)
      continue;
    win::HPEN pen = pDC.CreatePen(win::PS_SOLID, 1, static_cast<win::COLORREF>(TableEntry(start, end, steps, k)));
    if (pen == 0) continue;
    win::POINT previous;
    pDC.SelectPen(pen);
    pDC.MoveToEx(Clamp32(x0), Clamp32(y0), previous);
    pDC.LineTo(Clamp32(x1), Clamp32(y1));
    pDC.DeletePen(pen);
  }
}

}  // namespace zarvel
