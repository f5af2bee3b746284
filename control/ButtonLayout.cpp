// ButtonLayout: the face's geometry.
#include "control/ButtonLayout.h"

#include "drawing/Canvas.h"
#include "host/values/ErrorNumbers.h"
#include "host/values/RuntimeError.h"

namespace zarvel {
namespace {

constexpr std::int32_t kSplitStyle = 4;
constexpr std::int32_t kDropdownRightStyle = 3;

std::int32_t Add(std::int32_t a, std::int32_t b) { return CheckedAdd(a, b); }
std::int32_t Sub(std::int32_t a, std::int32_t b) { return CheckedSub(a, b); }

std::int32_t Twice(std::int32_t a) { return Add(a, a); }

// The largest integer not above v / 2.
std::int32_t HalfDown(std::int32_t v) { return v >= 0 ? v / 2 : -((-(v + 1)) / 2) - 1; }

// The range test comes first because the remainder alone would misfile bad values: 9 % 3 is 0 and
// would pass for the left column. An alignment outside 0 to 8 is in no column.
bool InColumn(std::int32_t alignment, std::int32_t column) {
  return alignment >= 0 && alignment <= 8 && AlignmentColumn(alignment) == column;
}

}  // namespace

std::int32_t CheckedAdd(std::int32_t a, std::int32_t b) {
  std::int32_t r;
  if (__builtin_add_overflow(a, b, &r)) host::Raise(host::err::Overflow);
  return r;
}

std::int32_t CheckedSub(std::int32_t a, std::int32_t b) {
  std::int32_t r;
  if (__builtin_sub_overflow(a, b, &r)) host::Raise(host::err::Overflow);
  return r;
}

// Has to run before the other steps: it resets every value left from an earlier paint, and it puts
// Margin back to 6, so UseVisualStyles only counts when called afterwards.
void ButtonLayout::Begin(const ButtonState& state) {
  *this = ButtonLayout{};
  Pushed = state.HeldMain && !state.OutsideButton;
  DropPushed = state.HeldDrop && !state.OutsideButton;
  // Taken before Pressed sets Pushed, so Pressed and a real press add up to 2.
  Offset = (Pushed ? 1 : 0) + (state.Pressed && state.Style != kSplitStyle ? 1 : 0);
  // The conditional picks which flag is set. On a split button the Pressed property pushes the
  // drop part and leaves Offset alone; on other styles it pushes the main face.
  if (state.Pressed) (state.Style == kSplitStyle ? DropPushed : Pushed) = true;
  Margin = kMargin;
  SizeOffset = state.IsDropdown ? kArrowColumn : 0;
}

// With a dropdown, W = 100 gives columns 82 to 100. Without one SizeOffset is 0 and the rectangle
// has no width.
win::RECT ButtonLayout::DropButton(std::int32_t W, std::int32_t H) const { return {Sub(W, SizeOffset), 0, W, H}; }

void ButtonLayout::ChooseArrow(std::int32_t Style) { Character = Style == kDropdownRightStyle ? "8" : "9"; }

LayoutBox ButtonLayout::ArrowBox(const ButtonState& state, std::int32_t W, std::int32_t H,
                                 std::int32_t GlyphHeight) const {
  // The glyph follows any press, even one dragged outside.
  const std::int32_t p = state.HeldMain || state.HeldDrop || state.Pressed ? 1 : 0;
  // For H = 30 and a glyph 13 high, the top is HalfDown(17) = 8, or 9 while pressed. A glyph
  // taller than the face gets a negative top, rounded down as well.
  return {Add(Sub(W, SizeOffset), p), Add(HalfDown(Sub(H, GlyphHeight)), p), SizeOffset, GlyphHeight};
}

void ButtonLayout::PlacePicture(std::int32_t W, std::int32_t H, std::int32_t Width, std::int32_t Height,
                                std::int32_t PictureAlignment) {
  PictureWidth = Width;
  PictureHeight = Height;
  // The region ends where the arrow column starts, so the picture is aligned within the rest of
  // the face. SizeCaption reads PictureWidth, so this step precedes it.
  Canvas::GetAlignment(PictureAlignment, PictureLeft, PictureTop, PictureWidth, PictureHeight, Sub(W, SizeOffset), H,
                       0, 0, 0, Margin);
}

void ButtonLayout::SizeCaption(std::int32_t W, std::int32_t MeasuredWidth, std::int32_t CaptionAlignment,
                               std::int32_t PictureAlignment) {
  TextWidth = MeasuredWidth;
  // For W = 100, margin 6 and an arrow column of 18, this leaves 100 - (12 + 18) = 70.
  InnerWidth = Sub(W, Add(Twice(Margin), SizeOffset));
  if (PictureWidth != 0 && InColumn(CaptionAlignment, 1) && !InColumn(PictureAlignment, 1)) {
    // Only a centred caption with a picture in a side column gives up room. A 16-pixel picture
    // takes 24 of those 70 pixels, leaving 46, and the caption shifts by 12, half of what was
    // taken.
    InnerWidth = Sub(InnerWidth, Add(PictureWidth, 8));
    // The sign goes on after the halving: a 15-pixel picture gives +11 or -11.
    const std::int32_t shift = Add(HalfDown(PictureWidth), 4);
    if (InColumn(PictureAlignment, 0)) TextOffset = shift;
    if (InColumn(PictureAlignment, 2)) TextOffset = -shift;
  }
  if (TextWidth > InnerWidth) TextWidth = InnerWidth;
}

// TextWidth and TextHeight must be final by now, since the position is computed from them.
// TextOffset is left out here and added in CaptionBox.
void ButtonLayout::PlaceCaption(std::int32_t W, std::int32_t H, std::int32_t CaptionAlignment) {
  Canvas::GetAlignment(CaptionAlignment, TextLeft, TextTop, TextWidth, TextHeight, Sub(W, SizeOffset), H, 0, 0, 0,
                       Margin);
}

// Replaces the width from SizeCaption, so it must come before PlaceCaption for the wrapped size to
// affect the position.
void ButtonLayout::TakeMeasuredRegion(const win::RECT& measured) {
  Region = measured;
  TextWidth = Sub(measured.right, measured.left);
  TextHeight = Sub(measured.bottom, measured.top);
}

LayoutBox ButtonLayout::PictureBox() const {
  return {Add(PictureLeft, Offset), Add(PictureTop, Offset), PictureWidth, PictureHeight};
}

LayoutBox ButtonLayout::CaptionBox() const {
  return {Add(Add(TextLeft, Offset), TextOffset), Add(TextTop, Offset), TextWidth, TextHeight};
}

LayoutBox ButtonLayout::FocusBox(std::int32_t FocusStyle, std::int32_t Style, std::int32_t W, std::int32_t H) const {
  switch (FocusStyle) {
    case 1: {
      // A split button leaves its drop part out; the other dropdown styles
      // run the frame across the arrow column.
      const std::int32_t inner = Style == kSplitStyle ? Add(SizeOffset, Twice(Margin)) : Twice(Margin);
      // For W = 100, H = 30 and margin 6 the frame starts at 4, 4 and is 92 by 22, which leaves 4
      // pixels on each side. A split button's width drops by 18 to 74.
      return {Sub(Margin, 2), Sub(Margin, 2), Sub(Add(W, 4), inner), Sub(Add(H, 4), Twice(Margin))};
    }
    case 2: {
      const LayoutBox text = CaptionBox();
      // Built on CaptionBox, so the frame moves with the pressed caption and stands 2 pixels clear
      // of it all round.
      return {Sub(text.Left, 2), Sub(text.Top, 2), Add(TextWidth, 4), Add(TextHeight, 4)};
    }
    case 3: {
      const LayoutBox picture = PictureBox();
      return {Sub(picture.Left, 3), Sub(picture.Top, 3), Add(PictureWidth, 6), Add(PictureHeight, 6)};
    }
    default:
      return {};
  }
}

}  // namespace zarvel
