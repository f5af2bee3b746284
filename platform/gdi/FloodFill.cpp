// Flood fill: ExtFloodFill and FloodFill.
//
// Implementation notes: the area is 4-connected and limited to the visible
// part of the surface (the clip). FLOODFILLSURFACE takes the pixels of the
// given colour; FLOODFILLBORDER takes every pixel that is not the border
// colour. Colours are compared as the surface stores them. The fill scans
// whole runs of a row and keeps a stack of runs still to look at, so it
// never recurses and its memory is bounded by the visible area: one mark
// per pixel, and at most one stack entry per run. The area is found first
// and painted afterwards with the selected brush, so a brush of the area's
// own colour cannot make it run forever. It fails when the start point is
// outside the clip or not part of an area.
#include <algorithm>
#include <vector>

#include "platform/Rect.h"
#include "platform/gdi/BrushPainter.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/SpanMath.h"

namespace win {

namespace {

struct Run {
  int y, x0, x1;  // surface coordinates, [x0, x1)
};

}  // namespace

BOOL ExtFloodFill(HDC h, int x, int y, COLORREF colour, UINT type) {
  DeviceContext* dc = HandleTable::Instance().Lookup<DeviceContext>(h);
  if (!dc || (type != FLOODFILLBORDER && type != FLOODFILLSURFACE)) return FALSE;
  const Brush* brush = dc->Selected().brush;
  if (!brush) return FALSE;
  RasterTarget target(*dc);
  if (!target.Valid() || !target.Visible(x, y)) return FALSE;
  const Bitmap& surface = *target.Surface();
  const Pixel key = target.Convert(colour & 0x00FFFFFF);
  const bool matchSurface = type == FLOODFILLSURFACE;
  const POINT off = target.Offset();

  // The visible pixels, as a mask over the clip's bounding box.
  const std::span<const RECT> clip = target.Clip();
  const RECT bounds = BoundingBox(clip);
  const int cols = bounds.right - bounds.left;
  const int rows = bounds.bottom - bounds.top;
  // 0 outside the clip, 1 open, 2 taken.
  std::vector<unsigned char> state(static_cast<std::size_t>(cols) * rows, 0);
  for (const RECT& c : clip) {
    for (int sy = c.top; sy < c.bottom; ++sy) {
      std::fill_n(state.begin() + static_cast<std::ptrdiff_t>(sy - bounds.top) * cols + (c.left - bounds.left),
                  c.right - c.left, 1);
    }
  }
  auto cell = [&](int sx, int sy) -> unsigned char& {
    return state[static_cast<std::size_t>(sy - bounds.top) * cols + (sx - bounds.left)];
  };
  auto fillable = [&](int sx, int sy) {
    if (sx < bounds.left || sx >= bounds.right || sy < bounds.top || sy >= bounds.bottom) return false;
    if (cell(sx, sy) != 1) return false;
    const Pixel p = surface.At(sx, sy);
    return matchSurface ? p == key : p != key;
  };

  const int startX = x + off.x, startY = y + off.y;
  if (!fillable(startX, startY)) return FALSE;

  std::vector<Run> area;
  std::vector<Run> pending;
  auto takeRun = [&](int sx, int sy) {
    // Grows the run through (sx, sy) both ways and marks it taken.
    int x0 = sx, x1 = sx + 1;
    while (fillable(x0 - 1, sy)) --x0;
    while (fillable(x1, sy)) ++x1;
    for (int i = x0; i < x1; ++i) cell(i, sy) = 2;
    area.push_back(Run{sy, x0, x1});
    pending.push_back(Run{sy, x0, x1});
  };
  takeRun(startX, startY);
  while (!pending.empty()) {
    const Run run = pending.back();
    pending.pop_back();
    for (int ny : {run.y - 1, run.y + 1}) {
      for (int i = run.x0; i < run.x1; ++i) {
        if (fillable(i, ny)) takeRun(i, ny);
      }
    }
  }

  BrushPainter painter(*dc, *brush, target);
  for (const Run& r : area) painter.Span(r.y - off.y, r.x0 - off.x, r.x1 - off.x);
  return TRUE;
}

BOOL FloodFill(HDC h, int x, int y, COLORREF border) { return ExtFloodFill(h, x, y, border, FLOODFILLBORDER); }

}  // namespace win
