// Draws one resolved recipe: the shape's border, fill, ring and glyph, each
// with antialiased coverage, mixed into the context's pixels through the
// raster target (so the context's clip applies), and only inside `area`.
#pragma once

#include "platform/Rect.h"
#include "platform/gdi/RasterTarget.h"
#include "platform/visualstyles/ThemePartCache.h"
#include "platform/visualstyles/ThemeRecipes.h"

namespace win {

// `rect` is where the part goes, `area` the part of it that may change
// (both logical).
void PaintThemeRecipe(RasterTarget& target, const ThemeRecipe& recipe, const RECT& rect, const RECT& area);
// The same pixels with every pixel worked out from its distances, taking
// no shortcut along the straight sides: the reference the shortcuts are
// held to.
void PaintThemeRecipeEachPixel(RasterTarget& target, const ThemeRecipe& recipe, const RECT& rect, const RECT& area);
// The same pixels, taken from the cache's image of the part in `rect` (made
// and kept on a miss); parts too large to keep are drawn as above.
void PaintThemePart(RasterTarget& target, ThemePartCache& cache, const ThemeRecipe& recipe, const RECT& rect,
                    const RECT& area);

// Signed distance from the point (x, y) to the glyph's outline drawn in
// `rect`: negative inside. Large for ThemeGlyph::None.
float ThemeGlyphDistance(ThemeGlyph glyph, const RECT& rect, float x, float y);

// Shared distance helpers (negative inside).
float DistanceToSegment(float x, float y, float ax, float ay, float bx, float by, float radius);
// The box [left, right) x [top, bottom) with square corners.
float DistanceToBox(float x, float y, float left, float top, float right, float bottom);

}  // namespace win
