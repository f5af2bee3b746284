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
// - A part is worked out a row at a time into colours and coverages, then
//   mixed in as one run per row. Along a row of a plain box (no glyph),
//   every pixel level with the straight sides at all three insets has the
//   same distances as any other in its half, so one is worked out and
//   copied; the corners and edges near the ends are worked out pixel by
//   pixel. A part small enough is worked out once, whole, and kept by its
//   handle; drawing it again only mixes the kept rows in.
#include "platform/visualstyles/ThemePainter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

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

// Where a pixel centre lies against the rounded box `rect` shrunk by
// `inset` on every side (each corner's radius shrinks with it): how far it
// is past the straight part of each side (qx, qy), the radius of the
// corner of its quarter, and which half it is in. Degenerate when the
// shrunk box is empty.
struct RoundBoxTerms {
  bool degenerate = true;
  bool rightHalf = false;
  float qx = 0, qy = 0, radius = 0;
};

// The radius of the corner of (dx, dy)'s quarter, as set.
int CornerSetting(const ThemeRadii& radii, float dx, float dy) {
  return dx >= 0 ? (dy < 0 ? radii.topRight : radii.bottomRight) : (dy < 0 ? radii.topLeft : radii.bottomLeft);
}

// That radius shrunk with the inset and kept within the box.
float CornerRadius(int setting, float inset, float hx, float hy) {
  return std::min({std::max(0.0f, setting - inset), hx, hy});
}

// (dx, dy) from the centre of a box of half extents hx, hy.
RoundBoxTerms TermsFrom(float dx, float dy, float hx, float hy, float radius) {
  return RoundBoxTerms{false, dx >= 0, std::fabs(dx) - hx + radius, std::fabs(dy) - hy + radius, radius};
}

RoundBoxTerms RoundBoxTermsAt(float x, float y, const RECT& rect, const ThemeRadii& radii, float inset) {
  const float left = rect.left + inset, top = rect.top + inset;
  const float right = rect.right - inset, bottom = rect.bottom - inset;
  const float hx = (right - left) / 2, hy = (bottom - top) / 2;
  if (hx <= 0 || hy <= 0) return RoundBoxTerms{};
  const float dx = x - (left + hx), dy = y - (top + hy);
  return TermsFrom(dx, dy, hx, hy, CornerRadius(CornerSetting(radii, dx, dy), inset, hx, hy));
}

// The same box worked out once for a whole part, for the many points the
// shortcut looks at: the same sums, so the same terms.
struct RoundBoxFrame {
  bool degenerate = true;
  float centreX = 0, centreY = 0, hx = 0, hy = 0;
  float radius[2][2] = {{0, 0}, {0, 0}};  // [below the centre][right of it]
};

RoundBoxFrame RoundBoxFrameOf(const RECT& rect, const ThemeRadii& radii, float inset) {
  const float left = rect.left + inset, top = rect.top + inset;
  const float right = rect.right - inset, bottom = rect.bottom - inset;
  const float hx = (right - left) / 2, hy = (bottom - top) / 2;
  if (hx <= 0 || hy <= 0) return RoundBoxFrame{};
  RoundBoxFrame frame{false, left + hx, top + hy, hx, hy, {}};
  for (int below = 0; below < 2; ++below) {
    for (int right = 0; right < 2; ++right) {
      const int setting = CornerSetting(radii, right ? 1.0f : -1.0f, below ? 1.0f : -1.0f);
      frame.radius[below][right] = CornerRadius(setting, inset, hx, hy);
    }
  }
  return frame;
}

RoundBoxTerms RoundBoxTermsAt(const RoundBoxFrame& f, float x, float y) {
  if (f.degenerate) return RoundBoxTerms{};
  const float dx = x - f.centreX, dy = y - f.centreY;
  return TermsFrom(dx, dy, f.hx, f.hy, f.radius[dy < 0 ? 0 : 1][dx >= 0 ? 1 : 0]);
}

// hypot(a, b) for a, b >= 0. With either one zero it is exactly the
// other (hypot(x, +-0) is fabs(x)), which is every pixel outside the
// corners, so the call is left for the corners.
float Length(float a, float b) {
  if (a == 0) return b == 0 ? 0.0f : b;  // never -0, as hypot
  if (b == 0) return a;
  return std::hypot(a, b);
}

float RoundBoxDistance(const RoundBoxTerms& t) {
  if (t.degenerate) return kFar;
  return std::min(std::max(t.qx, t.qy), 0.0f) + Length(std::max(t.qx, 0.0f), std::max(t.qy, 0.0f)) - t.radius;
}

// True when the distance does not change along the row within the
// centre's half: with qx <= min(qy, 0) it works out from qy and the radius
// alone, and neither depends on x.
bool LevelWithASide(const RoundBoxTerms& t) { return t.degenerate || t.qx <= std::min(t.qy, 0.0f); }

float DistanceToRoundBox(float x, float y, const RECT& rect, const ThemeRadii& radii, float inset) {
  return RoundBoxDistance(RoundBoxTermsAt(x, y, rect, radii, inset));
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
  return std::min(std::max(qx, qy), 0.0f) + Length(std::max(qx, 0.0f), std::max(qy, 0.0f));
}

namespace {

// One recipe in one rectangle, shaded a row at a time: what each pixel of
// the row becomes (colour and coverage 0..255, 0 leaving it alone).
class RecipeShader {
 public:
  RecipeShader(const ThemeRecipe& recipe, const RECT& rect)
      : recipe_(recipe),
        rect_(rect),
        fill_((recipe.look.flags & kLookNoFill) == 0),
        border_((recipe.look.flags & kLookNoBorder) == 0),
        ring_((recipe.look.flags & kLookRing) != 0),
        top_(FromRef(recipe.look.top)),
        bottom_(FromRef(recipe.look.bottom)),
        borderColour_(FromRef(recipe.look.border)),
        ringColour_(FromRef(recipe.look.ring)),
        glyphColour_(FromRef(recipe.look.glyph)),
        height_(static_cast<float>(Height(rect))),
        frames_{RoundBoxFrameOf(rect, recipe.radii, 0), RoundBoxFrameOf(rect, recipe.radii, 1),
                RoundBoxFrameOf(rect, recipe.radii, 2)} {}

  // Pixels [x0, x1) of row y (logical) into colours[0 ..] and alphas[0 ..].
  // With `shortcuts`, a box without a glyph works out one pixel for each
  // stretch level with its sides and copies it along (see LevelWithASide);
  // without, every pixel is worked out from its distances.
  void Row(int y, int x0, int x1, Pixel* colours, std::uint8_t* alphas, bool shortcuts = true) const {
    const float cy = y + 0.5f;
    const float t = height_ > 1 ? std::clamp((cy - rect_.top - 0.5f) / (height_ - 1), 0.0f, 1.0f) : 0.0f;
    const Colour fillColour = Mix(top_, bottom_, t);
    const bool runs = shortcuts && recipe_.shape == ThemeShape::Box && recipe_.glyph == ThemeGlyph::None;
    // One pixel kept for each combination of halves the three insets see.
    struct Kept {
      bool set = false;
      Pixel colour = 0;
      std::uint8_t alpha = 0;
    } kept[8];
    for (int x = x0; x < x1; ++x) {
      const float cx = x + 0.5f;
      const std::size_t i = static_cast<std::size_t>(x - x0);
      int halves = 0;
      bool level = runs;
      for (int inset = 0; level && inset < 3; ++inset) {
        const RoundBoxTerms terms = RoundBoxTermsAt(frames_[inset], cx, cy);
        level = LevelWithASide(terms);
        if (!terms.degenerate && terms.rightHalf) halves |= 1 << inset;
      }
      if (level && kept[halves].set) {
        colours[i] = kept[halves].colour;
        alphas[i] = kept[halves].alpha;
        continue;
      }
      ShadeInto(cx, cy, fillColour, colours[i], alphas[i]);
      if (level) kept[halves] = Kept{true, colours[i], alphas[i]};
    }
  }

 private:
  // The stored colour and the coverage 0..255 of the pixel centred at (cx, cy).
  void ShadeInto(float cx, float cy, Colour fillColour, Pixel& colour, std::uint8_t& alpha) const {
    float coverage = 0;
    const Colour c = Shade(cx, cy, fillColour, coverage);
    const int a = static_cast<int>(std::lround(coverage * 255));
    alpha = static_cast<std::uint8_t>(std::clamp(a, 0, 255));
    colour = a <= 0 ? 0
                    : ToPixel(RGB(static_cast<int>(std::lround(c.r)), static_cast<int>(std::lround(c.g)),
                                  static_cast<int>(std::lround(c.b))));
  }

  // The colour at the pixel centre (cx, cy) and, in `alpha`, its coverage.
  Colour Shade(float cx, float cy, Colour fillColour, float& alpha) const {
    const float outer = Coverage(DistanceToShape(recipe_, rect_, cx, cy, 0));
    alpha = 0;
    Colour colour{};
    if (outer > 0) {
      // Coverage of the bands: border [0, 1), ring [1, 2), fill inside.
      const float inner = border_ ? Coverage(DistanceToShape(recipe_, rect_, cx, cy, 1)) : outer;
      const float core = ring_ ? Coverage(DistanceToShape(recipe_, rect_, cx, cy, 2)) : inner;
      const float bandBorder = outer - inner, bandRing = inner - core, bandFill = fill_ ? core : 0.0f;
      alpha = bandBorder + (fill_ || ring_ ? bandRing : 0.0f) + bandFill;
      if (alpha > 0) {
        colour = Add(Add(Scale(borderColour_, bandBorder),
                         Scale(ring_ ? ringColour_ : fillColour, fill_ || ring_ ? bandRing : 0)),
                     Scale(fillColour, bandFill));
        colour = Scale(colour, 1 / alpha);
      }
    }
    if (recipe_.glyph != ThemeGlyph::None) {
      const float g = Coverage(ThemeGlyphDistance(recipe_.glyph, rect_, cx, cy));
      if (g > 0) {
        // The glyph over what is there: straight-alpha "over".
        const float total = g + alpha * (1 - g);
        colour = Scale(Add(Scale(glyphColour_, g), Scale(colour, alpha * (1 - g))), 1 / total);
        alpha = total;
      }
    }
    return colour;
  }

  const ThemeRecipe& recipe_;
  RECT rect_;
  bool fill_, border_, ring_;
  Colour top_, bottom_, borderColour_, ringColour_, glyphColour_;
  float height_;
  RoundBoxFrame frames_[3];  // the box at insets 0, 1 and 2, for the shortcut's test
};

// The part of `area` the target may write, or an empty rectangle.
RECT AreaToPaint(const RasterTarget& target, const RECT& rect, const RECT& area) {
  if (!target.Valid() || Empty(rect)) return RECT{};
  return Intersection(area, TargetBounds(target));
}

ThemePartImage ShadeWholePart(const ThemeRecipe& recipe, const RECT& rect) {
  ThemePartImage image;
  image.width = static_cast<int>(Width(rect));
  image.height = static_cast<int>(Height(rect));
  const std::size_t count = static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height);
  image.colours.resize(count);
  image.alphas.resize(count);
  const RecipeShader shader(recipe, rect);
  for (int row = 0; row < image.height; ++row) {
    const std::size_t at = static_cast<std::size_t>(row) * static_cast<std::size_t>(image.width);
    shader.Row(static_cast<int>(rect.top) + row, static_cast<int>(rect.left), static_cast<int>(rect.right),
               image.colours.data() + at, image.alphas.data() + at);
  }
  return image;
}

void PaintRecipeRows(RasterTarget& target, const ThemeRecipe& recipe, const RECT& rect, const RECT& area,
                     bool shortcuts) {
  const RECT todo = AreaToPaint(target, rect, area);
  if (Empty(todo)) return;
  const RecipeShader shader(recipe, rect);
  const int width = static_cast<int>(Width(todo));
  std::vector<Pixel> colours(static_cast<std::size_t>(width));
  std::vector<std::uint8_t> alphas(static_cast<std::size_t>(width));
  for (int y = todo.top; y < todo.bottom; ++y) {
    shader.Row(y, todo.left, todo.right, colours.data(), alphas.data(), shortcuts);
    target.BlendRun(y, todo.left, width, colours.data(), alphas.data());
  }
}

}  // namespace

void PaintThemeRecipe(RasterTarget& target, const ThemeRecipe& recipe, const RECT& rect, const RECT& area) {
  PaintRecipeRows(target, recipe, rect, area, true);
}

void PaintThemeRecipeEachPixel(RasterTarget& target, const ThemeRecipe& recipe, const RECT& rect, const RECT& area) {
  PaintRecipeRows(target, recipe, rect, area, false);
}

void PaintThemePart(RasterTarget& target, ThemePartCache& cache, const ThemeRecipe& recipe, const RECT& rect,
                    const RECT& area) {
  if (!ThemePartCache::Keeps(rect)) {
    PaintThemeRecipe(target, recipe, rect, area);
    return;
  }
  const RECT todo = AreaToPaint(target, rect, area);
  if (Empty(todo)) return;
  const ThemePartImage* image = cache.Find(recipe, rect);
  if (!image) image = &cache.Store(recipe, rect, ShadeWholePart(recipe, rect));
  const int width = static_cast<int>(Width(todo));
  for (int y = todo.top; y < todo.bottom; ++y) {
    const std::size_t at = static_cast<std::size_t>(y - rect.top) * static_cast<std::size_t>(image->width) +
                           static_cast<std::size_t>(todo.left - rect.left);
    target.BlendRun(y, todo.left, width, image->colours.data() + at, image->alphas.data() + at);
  }
}

}  // namespace win
