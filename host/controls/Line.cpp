// The intrinsic line.
//
// Implementation notes: the window is the bounding box of both ends grown by
// the pen width, so that a horizontal line of width 1 at y is a window one
// pixel high whose only row is the line. Both end points are drawn.
#include "host/controls/Line.h"

#include <algorithm>

#include "host/persistence/FormDocument.h"
#include "host/controls/ControlPaint.h"
#include "platform/gdi/Gdi.h"
#include "platform/user/Windows.h"

namespace host::controls {

using namespace win;

Line::Line() : IntrinsicControl("Line") {
  SetCanGetFocus(false);
  SetTabStop(false);
}

void Line::SetEnds(int x1, int y1, int x2, int y2) {
  for (auto [name, end] : {std::pair{"X1", x1}, std::pair{"Y1", y1}, std::pair{"X2", x2}, std::pair{"Y2", y2}}) {
    PropertyTable::Convert(*FindProperty(name), Variant(static_cast<int32_t>(end)), TypeName());
  }
  x1_ = x1, y1_ = y1, x2_ = x2, y2_ = y2;
  Place();
  PropertyChanged("X1");
  PropertyChanged("Y1");
  PropertyChanged("X2");
  Changed("Y2");
}

void Line::SetBorderColor(uint32_t colour) { SetColorProperty("BorderColor", colour); }

void Line::SetBorderWidth(int width) { SetProperty("BorderWidth", static_cast<int32_t>(width)); }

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

// Ends lie where a form's controls may: the box around them always fits.
std::span<const PropertyRow> Line::OwnProperties() const {
  using K = PropertyKind;
  constexpr int32_t kMin = FormBounds::kMinPosition, kMax = FormBounds::kMaxPosition;
  static constexpr PropertyRow kRows[] = {
      Field<&Line::x1_>("X1", K::Long).Range(kMin, kMax).Then<&Line::Place>(),
      Field<&Line::y1_>("Y1", K::Long).Range(kMin, kMax).Then<&Line::Place>(),
      Field<&Line::x2_>("X2", K::Long).Range(kMin, kMax).Then<&Line::Place>(),
      Field<&Line::y2_>("Y2", K::Long).Range(kMin, kMax).Then<&Line::Place>(),
      Field<&Line::borderColor_>("BorderColor", K::Color, 0x80000008),
      Field<&Line::borderWidth_>("BorderWidth", K::Long, 1).Range(1, kMaxBorderWidth).Then<&Line::Place>(),
  };
  return kRows;
}

void Line::OnPropertiesRead() {
  Place();
  EnableWindow(hWnd(), FALSE);
}

}  // namespace host::controls
