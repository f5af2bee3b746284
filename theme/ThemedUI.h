// ThemedUI: the button's own gradient look, needing nothing from the
// platform's visual styles. From one seed colour and the control's back
// colour it derives a small palette, and it paints a face from it: a
// vertical gradient lightest at the top and bottom edges, a one-pixel
// border, optionally a softened second ring inside it (Heavy), and four
// rounded corners drawn pixel by pixel.
//
// Colours are RGB values once Initialize has run and 0 before, so an
// uninitialised face paints in black. Nothing here checks sizes: a face
// smaller than about 8 x 8 gets overlapping corner blocks, drawn in the
// order upper left, upper right, lower left, lower right.
#pragma once

#include <cstdint>
#include <string>

namespace zarvel {

class Canvas;

class ThemedUI {
 public:
  // The face (Left, Top, Width, Height); Default draws the border and the
  // corner strokes in the seed colour instead of the border colour.
  void DrawButton(Canvas& canvas, std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height,
                  bool isDefault = false, bool heavy = false) const;

  std::int32_t ThemeForeColor() const { return iThemeForeColor; }
  std::int32_t ThemeHotColor() const { return iThemeHotColor; }
  std::int32_t ThemeBackColor() const { return iThemeBackColor; }
  std::int32_t ThemeBackColorGradient() const { return iThemeBackColorGradient; }
  std::int32_t ThemeColor() const { return iThemeColor; }
  std::int32_t ThemeBorderColor() const { return iThemeBorderColor; }

  // Derives the palette from two OLE colours, system colours resolved now.
  // An unexpected failure is reported (procedure "Initialize" of
  // "ThemedUI") and reaches the caller as run-time error 65535.
  void Initialize(std::int32_t themeColor, std::int32_t backColor);

  // The corner routines round one corner inside a 4 x 4 block. (x, y) is the
  // corner's own pixel on the left and top sides, and one past the last
  // column or row on the right and bottom sides. Heavy changes nothing.
  void DrawLowerRightCorner(Canvas& canvas, std::int32_t x, std::int32_t y, bool isDefault = false,
                            bool heavy = false) const;
  void DrawUpperRightCorner(Canvas& canvas, std::int32_t x, std::int32_t y, bool isDefault = false,
                            bool heavy = false) const;
  void DrawLowerLeftCorner(Canvas& canvas, std::int32_t x, std::int32_t y, bool isDefault = false,
                           bool heavy = false) const;
  void DrawUpperLeftCorner(Canvas& canvas, std::int32_t x, std::int32_t y, bool isDefault = false,
                           bool heavy = false) const;

  // Every field in declaration order.
  std::string MemberDump() const;

  // For tests of the error report: the next Initialize on this thread fails
  // with this run-time error before it changes anything.
  static void FailNextInitialize(std::int32_t errorNumber);

 private:
  std::int32_t zBorderColor(bool isDefault) const { return isDefault ? iThemeColor : iThemeBorderColor; }
  // The softened ring and the corner blocks written straight into the
  // surface's bits; false, with nothing drawn, where the surface or the
  // context does not allow it.
  bool zFinishInOnePiece(Canvas& canvas, std::int32_t left, std::int32_t top, std::int32_t width,
                         std::int32_t height, std::int32_t borderColor) const;
  // The softened ring one pixel inside the border, pixel by pixel.
  void zSoftenRing(Canvas& canvas, std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height,
                   std::int32_t borderColor) const;

  std::int32_t iThemeHotColor = 0;
  std::int32_t iThemeColor = 0;
  std::int32_t iThemeForeColor = 0;
  std::int32_t iThemeBackColor = 0;
  std::int32_t iThemeBackColorGradient = 0;
  std::int32_t iThemeBorderColor = 0;
  std::int32_t iBackColor = 0;
};

}  // namespace zarvel
