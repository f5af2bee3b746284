// The intrinsic line.
//
// Implementation notes: the window is the bounding box of both ends grown by
// the pen width, so that a horizontal line of width 1 at y is a window one
// pixel high whose only row is the line. Both end points are drawn.
#include "host/controls/Line.h"

#include <algorithm>

#include "host/persistence/FormDocument.h"
#include "host/values/RuntimeError.h"
#include "host/controls/BagValues.h"
#include "host/controls/ControlPaint.h"
#include "platform/gdi/Gdi.h"
#include "platform/user/Windows.h"

namespace host::controls {

using namespace win;

namespace {
// Ends lie where a form's controls may: the box around them always fits.
int32_t ReadEnd(const PropertyBag& bag, const char* name) {
  return ReadRange(bag, name, 0, FormBounds::kMinPosition, FormBounds::kMaxPosition);
}
}  // namespace

Line::Line() : IntrinsicControl("Line") {
  SetCanGetFocus(false);
  SetTabStop(false);
}

void Line::SetEnds(int x1, int y1, int x2, int y2) {
  for (int end : {x1, y1, x2, y2}) {
    if (end < FormBounds::kMinPosition || end > FormBounds::kMaxPosition) Raise(err::InvalidPropertyValue, "Line");
  }
  x1_ = x1, y1_ = y1, x2_ = x2, y2_ = y2;
  Place();
  PropertyChanged("X1");
  PropertyChanged("Y1");
  PropertyChanged("X2");
  Changed("Y2");
}

void Line::SetBorderColor(uint32_t colour) {
  Store(borderColor_, colour, "BorderColor");
}

void Line::SetBorderWidth(int width) {
  if (width < 1 || width > kMaxBorderWidth) Raise(err::InvalidPropertyValue, "Line");
  if (width == borderWidth_) return;
  borderWidth_ = width;
  Place();
  Changed("BorderWidth");
}

void Line::Place() {
  const int grow = borderWidth_ / 2;
  const int left = std::min(x1_, x2_) - grow, top = std::min(y1_, y2_) - grow;
  Move(left, top, std::abs(x2_ - x1_) + borderWidth_, std::abs(y2_ - y1_) + borderWidth_);
}

void Line::Draw(HDC dc) {
  PaintBeneath(dc);
  const HPEN pen = CreatePen(PS_SOLID, borderWidth_, ResolveColor(borderColor_));
  const HGDIOBJ oldPen = SelectObject(dc, pen);
  const int ox = Left(), oy = Top();
  MoveToEx(dc, x1_ - ox, y1_ - oy, nullptr);
  LineTo(dc, x2_ - ox, y2_ - oy);
  SetPixel(dc, x2_ - ox, y2_ - oy, ResolveColor(borderColor_));  // the pen leaves the last point out
  SelectObject(dc, oldPen);
  DeleteObject(pen);
}

void Line::OnInitProperties() {
  // A new line runs along the top of the box it was given.
  x1_ = Left(), y1_ = Top(), x2_ = Left() + std::max(0, Width() - 1), y2_ = Top();
  Place();
  EnableWindow(hWnd(), FALSE);  // input passes to the form
}

void Line::OnReadProperties(PropertyBag& bag) {
  x1_ = ReadEnd(bag, "X1");
  y1_ = ReadEnd(bag, "Y1");
  x2_ = ReadEnd(bag, "X2");
  y2_ = ReadEnd(bag, "Y2");
  borderColor_ = ReadColor(bag, "BorderColor", 0x80000008);
  borderWidth_ = ReadRange(bag, "BorderWidth", 1, 1, kMaxBorderWidth);
  ReadCommon(bag);
  Place();
  EnableWindow(hWnd(), FALSE);
}

void Line::OnWriteProperties(PropertyBag& bag) {
  WriteLong(bag, "X1", x1_, 0);
  WriteLong(bag, "Y1", y1_, 0);
  WriteLong(bag, "X2", x2_, 0);
  WriteLong(bag, "Y2", y2_, 0);
  WriteColor(bag, "BorderColor", borderColor_, 0x80000008);
  WriteLong(bag, "BorderWidth", borderWidth_, 1);
  WriteCommon(bag);
}

}  // namespace host::controls
