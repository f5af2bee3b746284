// ButtonLayout: where everything on the button's face goes, worked out from
// the control's state and the measurements the Canvas supplies, with no
// drawing of its own, so it can be tested without pixels.
//
// The face painter calls the steps in the order it draws: Begin (pressed
// state, offset, margin, arrow column), UseVisualStyles when the platform's
// parts are drawn, then the drop part, the arrow box, the picture, the
// caption and the focus frames, each just before the element it places.
//
// Implementation notes:
// - W and H are the surface's width and height.
// - Every sum and difference is 32-bit with an overflow check: an overflow
//   is run-time error 6, which the painter reports.
// - Positions come from the nine-way alignment of the Canvas with border
//   style 0, whose inset is 2: left column M + 2, centre Int((R - 2M - w) / 2)
//   + M, right column R - M - 2 - w, with R the region width and M the margin.
#pragma once

#include <cstdint>
#include <string>

#include "platform/Types.h"

namespace zarvel {

// The state the layout reads.
struct ButtonState {
  std::int32_t Style = 0;
  bool Pressed = false;  // the Pressed property
  bool IsDropdown = false;
  bool HeldMain = false;  // iPressed
  bool HeldDrop = false;  // iDropPressed
  bool OutsideButton = false;
};

struct LayoutBox {
  std::int32_t Left = 0;
  std::int32_t Top = 0;
  std::int32_t Width = 0;
  std::int32_t Height = 0;
  bool operator==(const LayoutBox&) const = default;
};

class ButtonLayout {
 public:
  static constexpr std::int32_t kMargin = 6;
  static constexpr std::int32_t kThemedMargin = 7;
  static constexpr std::int32_t kArrowColumn = 18;
  // The arrow glyph's text format: one line, centred both ways, no prefix.
  static constexpr std::int32_t kArrowTextFlags = 0x8825;

  // Pressed state, offset, margin and the arrow column.
  void Begin(const ButtonState& state);
  // The platform's visual styles draw the face: a wider margin.
  void UseVisualStyles() { Margin = kThemedMargin; }

  // The drop part of a split button: the rightmost columns over the full height.
  win::RECT DropButton(std::int32_t W, std::int32_t H) const;
  // The arrow glyph: "8" for the dropdown-right style, else "9".
  void ChooseArrow(std::int32_t Style);
  // The arrow glyph's box for a glyph GlyphHeight high; the box moves one
  // pixel right and down while anything is held or Pressed is set.
  LayoutBox ArrowBox(const ButtonState& state, std::int32_t W, std::int32_t H, std::int32_t GlyphHeight) const;

  // The picture's size and position before Offset.
  void PlacePicture(std::int32_t W, std::int32_t H, std::int32_t Width, std::int32_t Height,
                    std::int32_t PictureAlignment);
  // The caption's width: its measured width, cut to what the face leaves,
  // and the shift away from a picture at its side.
  void SizeCaption(std::int32_t W, std::int32_t MeasuredWidth, std::int32_t CaptionAlignment,
                   std::int32_t PictureAlignment);
  // TextHeight is set by the caller (one line, or the wrapped height).
  void PlaceCaption(std::int32_t W, std::int32_t H, std::int32_t CaptionAlignment);
  // The rectangle the measuring pass of a wrapped caption left.
  void TakeMeasuredRegion(const win::RECT& measured);

  // Where the picture and the caption are painted (Offset and TextOffset applied).
  LayoutBox PictureBox() const;
  LayoutBox CaptionBox() const;
  // The box of a focus frame style (1 control, 2 text, 3 picture); any
  // other style has none (all zero).
  LayoutBox FocusBox(std::int32_t FocusStyle, std::int32_t Style, std::int32_t W, std::int32_t H) const;

  // The values, named as the painter's report lists them.
  bool Pushed = false;
  bool DropPushed = false;
  std::int32_t Offset = 0;
  std::int32_t Margin = 0;
  std::int32_t SizeOffset = 0;
  std::string Character;
  std::int32_t PictureWidth = 0;
  std::int32_t PictureHeight = 0;
  std::int32_t PictureLeft = 0;
  std::int32_t PictureTop = 0;
  std::int32_t InnerWidth = 0;
  std::int32_t TextOffset = 0;
  std::int32_t TextWidth = 0;
  std::int32_t TextHeight = 0;
  std::int32_t TextLeft = 0;
  std::int32_t TextTop = 0;
  win::RECT Region{};
};

// 32-bit sums and differences; an overflow is run-time error 6.
std::int32_t CheckedAdd(std::int32_t a, std::int32_t b);
std::int32_t CheckedSub(std::int32_t a, std::int32_t b);

// The column of a nine-way alignment: 0 left, 1 centre, 2 right.
constexpr std::int32_t AlignmentColumn(std::int32_t alignment) { return alignment % 3; }

}  // namespace zarvel
