// The recipe painter.
//
// Implementation notes
// - Every pixel is sampled at its centre (x + 0.5, y + 0.5). A shape is a
//   signed distance d (negative inside); the pixel's coverage is
//   clamp(0.5 - d, 0, 1), so straight edges on pixel boundaries are exact
//   (coverage 1 on the edge row, 0 beyond it) and only curves and slants
//   are softened.
// - The border is one pixel wide: the outer shape less the same shape inset
//   by one pixel (radii shrink with it). The ring of a defaulted part is the
//   next pixel in. The fill runs a vertical gradient over the whole
//   rectangle, top colour at the top row, bottom colour at the bottom row.
// - The shape's colour is the coverage-weighted mix of border, ring and
//   fill; the glyph is laid over it; the result is mixed into the surface
//   with the total coverage, so uncovered pixels keep what they held.
#include "platform/visualstyles/ThemePainter.h"

#include <algorithm>
#include <cmath>

#include "platform/Rect.h"

namespace win {
namespace {

struct Colour {
  float r = 0, g = 0, b = 0;
};

Colour FromRef(COLORREF c) { return {float(GetRValue(c)), float(GetGValue(c)), float(GetBValue(c))}; }
Colour Mix(Colour a, Colour b, float t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }
Colour Scale(Colour a, float k) { return {a.r * k, a.g * k, a.b * k}; }
Colour Add(Colour a, Colour b) { return {a.r + b.r, a.g + b.g, a.b + b.b}; }

float Coverage(float distance) { return std::clamp(0.5f - distance, 0.0f, 1.0f); }

constexpr float kFar = 1e9f;

// The rounded box `rect` shrunk by `inset` on every side; each corner's
// radius shrinks with it.
float DistanceToRoundBox(float x, float y, const RECT& rect, const ThemeRadii& radii, float inset) {
  const float left = rect.left + inset, top = rect.top + inset;
  const float right = rect.right - inset, bottom = rect.bottom - inset;
  const float hx = (right - left) / 2, hy = (bottom - top) / 2;
  if (hx <= 0 || hy <= 0) return kFar;
  const float dx = x - (left + hx), dy = y - (top + hy);
  const int corner = dx >= 0 ? (dy < 0 ? radii.topRight : radii.bottomRight) : (dy < 0 ? radii.topLeft : radii.bottomLeft);
  const float radius = std::min({std::max(0.0f, corner - inset), hx, hy});
  const float qx = std::fabs(dx) - hx + radius, qy = std::fabs(dy) - hy + radius;
  return std::min(std::max(qx, qy), 0.0f) + std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) - radius;
}

float DistanceToShape(const ThemeRecipe& recipe, const RECT& rect, float x, float y, float inset) {
  switch (recipe.shape) {
    case ThemeShape::None: return kFar;
    case ThemeShape::Box: return DistanceToRoundBox(x, y, rect, recipe.radii, inset);
    case ThemeShape::Circle: {
      const float radius = std::min(Width(rect), Height(rect)) / 2.0f - inset;
      if (radius <= 0) return kFar;
      return std::hypot(x - (rect.left + rect.right) / 2.0f, y - (rect.top + rect.bottom) / 2.0f) - radius;
    }
    case ThemeShape::LineVert: {
      if (inset > 0) return kFar;
      const float mid = static_cast<float>(rect.left + Width(rect) / 2);
      return DistanceToBox(x, y, mid, rect.top + 2.0f, mid + 1, rect.bottom - 2.0f);
    }
    case ThemeShape::LineHorz: {
      if (inset > 0) return kFar;
      const float mid = static_cast<float>(rect.top + Height(rect) / 2);
      return DistanceToBox(x, y, rect.left + 2.0f, mid, rect.right - 2.0f, mid + 1);
    }
  }
  return kFar;
}

// The logical bounds of everything the target may write.
RECT TargetBounds(const RasterTarget& target) {
  if (target.Clip().empty()) return RECT{};
  const RECT bounds = BoundingBox(target.Clip());
  const POINT off = target.Offset();
  return RECT{bounds.left - off.x, bounds.top - off.y, bounds.right - off.x, bounds.bottom - off.y};
}

}  // namespace

float DistanceToSegment(float x, float y, float ax, float ay, float bx, float by, float radius) {
  const float ex = bx - ax, ey = by - ay;
  const float wx = x - ax, wy = y - ay;
  const float length2 = ex * ex + ey * ey;
  const float t = length2 > 0 ? std::clamp((wx * ex + wy * ey) / length2, 0.0f, 1.0f) : 0.0f;
  return std::hypot(wx - ex * t, wy - ey * t) - radius;
}

float DistanceToBox(float x, float y, float left, float top, float right, float bottom) {
  const float hx = (right - left) / 2, hy = (bottom - top) / 2;
  if (hx <= 0 || hy <= 0) return kFar;
  const float qx = std::fabs(x - (left + hx)) - hx, qy = std::fabs(y - (top + hy)) - hy;
  return std::min(std::max(qx, qy), 0.0f) + std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
}

void PaintThemeRecipe(RasterTarget& target, const ThemeRecipe& recipe, const RECT& rect, const RECT& area) {
  if (!target.Valid()) return;
  const RECT todo = Intersection(area, TargetBounds(target));
  if (Empty(todo) || Empty(rect)) return;

  const ThemeLook& look = recipe.look;
  const bool fill = (look.flags & kLookNoFill) == 0;
  const bool border = (look.flags & kLookNoBorder) == 0;
  const bool ring = (look.flags & kLookRing) != 0;
  const Colour top = FromRef(look.top), bottom = FromRef(look.bottom);
  const Colour borderColour = FromRef(look.border), ringColour = FromRef(look.ring), glyphColour = FromRef(look.glyph);
  const float height = static_cast<float>(Height(rect));

  for (int y = todo.top; y < todo.bottom; ++y) {
    const float cy = y + 0.5f;
    const float t = height > 1 ? std::clamp((cy - rect.top - 0.5f) / (height - 1), 0.0f, 1.0f) : 0.0f;
    const Colour fillColour = Mix(top, bottom, t);
    for (int x = todo.left; x < todo.right; ++x) {
      const float cx = x + 0.5f;
      const float outer = Coverage(DistanceToShape(recipe, rect, cx, cy, 0));
      float alpha = 0;
      Colour colour{};
      if (outer > 0) {
        // Coverage of the bands: border [0, 1), ring [1, 2), fill inside.
        const float inner = border ? Coverage(DistanceToShape(recipe, rect, cx, cy, 1)) : outer;
        const float core = ring ? Coverage(DistanceToShape(recipe, rect, cx, cy, 2)) : inner;
        const float bandBorder = outer - inner, bandRing = inner - core, bandFill = fill ? core : 0.0f;
        alpha = bandBorder + (fill || ring ? bandRing : 0.0f) + bandFill;
        if (alpha > 0) {
          colour = Add(Add(Scale(borderColour, bandBorder), Scale(ring ? ringColour : fillColour, fill || ring ? bandRing : 0)),
                       Scale(fillColour, bandFill));
          colour = Scale(colour, 1 / alpha);
        }
      }
      if (recipe.glyph != ThemeGlyph::None) {
        const float g = Coverage(ThemeGlyphDistance(recipe.glyph, rect, cx, cy));
        if (g > 0) {
          // The glyph over what is there: straight-alpha "over".
          const float total = g + alpha * (1 - g);
          colour = Scale(Add(Scale(glyphColour, g), Scale(colour, alpha * (1 - g))), 1 / total);
          alpha = total;
        }
      }
      const int a = static_cast<int>(std::lround(alpha * 255));
      if (a <= 0) continue;
      const COLORREF c = RGB(static_cast<int>(std::lround(colour.r)), static_cast<int>(std::lround(colour.g)),
                             static_cast<int>(std::lround(colour.b)));
      target.Blend(x, y, ToPixel(c), a);
    }
  }
}

}  // namespace win
