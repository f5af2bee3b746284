// The platform's look as data: for every (class, part) a shape, its corner
// radii, its sizes and a glyph, and for every state of the part a look
// (fill colours top and bottom, border, ring, glyph and text colours). A
// drawing request resolves to one Recipe that the painter draws.
#pragma once

#include <cstdint>
#include <span>

#include "platform/Types.h"
#include "platform/visualstyles/ThemeClasses.h"

namespace win {

enum class ThemeShape : std::uint8_t {
  None,       // glyph only
  Box,        // a rectangle with per-corner radii
  Circle,     // the largest circle centred in the rectangle
  LineVert,   // a one-pixel line down the middle (separators)
  LineHorz,   // a one-pixel line across the middle
};

enum class ThemeGlyph : std::uint8_t {
  None,
  Check,
  Mixed,
  Dot,
  ArrowUp,
  ArrowDown,
  ArrowLeft,
  ArrowRight,
  DropArrow,       // a small down arrow in the middle
  DropArrowRight,  // a small down arrow near the right edge
  Close,
  Minimize,
  Maximize,
  Restore,
  Help,
  SysMenu,
  Plus,
  Minus,
  GripperHorz,  // ridges across a horizontal thumb
  GripperVert,
  SizeGrip,
  Chevron,
  ChevronVert,
  Pin,
  Collapse,
  Expand,
  SortArrow,
  BandGripper,
  BandGripperVert,
};

struct ThemeRadii {
  std::uint8_t topLeft = 0, topRight = 0, bottomRight = 0, bottomLeft = 0;
  bool Any() const { return topLeft || topRight || bottomRight || bottomLeft; }
  bool operator==(const ThemeRadii&) const = default;
};

// Look flags.
constexpr std::uint8_t kLookNoFill = 1;    // the inside is left untouched
constexpr std::uint8_t kLookNoBorder = 2;  // the border takes the fill
constexpr std::uint8_t kLookRing = 4;      // a ring just inside the border

struct ThemeLook {
  COLORREF top, bottom, border, ring, glyph, text;
  std::uint8_t flags;
  bool operator==(const ThemeLook&) const = default;
};

struct ThemePartSizes {
  SIZE min, natural;
  bool fixed;          // drawn at its natural size whatever the rectangle
  std::int32_t margin;  // content inset on every side
};

struct ThemePartRow {
  ThemeClass cls;
  int part;
  ThemeShape shape;
  ThemeRadii radii;
  ThemeGlyph glyph;
  std::span<const ThemeLook> looks;         // state n is looks[n - 1]
  std::span<const ThemeGlyph> stateGlyphs;  // empty: every state has `glyph`
  ThemePartSizes sizes;
};

struct ThemeRecipe {
  ThemeShape shape;
  ThemeRadii radii;
  ThemeGlyph glyph;
  ThemeLook look;
  bool operator==(const ThemeRecipe&) const = default;
};

// Null when the class has no such part.
const ThemePartRow* FindThemePart(ThemeClass cls, int part);
// State 0 and states the part does not have take the part's first state.
ThemeRecipe ResolveThemeRecipe(const ThemePartRow& row, int state);
bool RecipeLeavesPixels(const ThemeRecipe& recipe);
std::span<const ThemePartRow> AllThemeParts();

}  // namespace win
