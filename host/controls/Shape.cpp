// The intrinsic shape.
//
// Implementation notes: the outline fills the box (the square and circle
// kinds the largest square centred in it); the rounded kinds use corners a
// sixth of the shorter side across. The interior is drawn first and the
// border on top, so a wide border keeps to the inside of the box.
#include "host/controls/Shape.h"

#include <algorithm>

#include "host/controls/ControlPaint.h"
#include "platform/gdi/Gdi.h"
#include "platform/user/Windows.h"

namespace host::controls {

using namespace win;

Shape::Shape() : IntrinsicControl("Shape") {
  SetCanGetFocus(false);
  SetTabStop(false);
}

void Shape::SetShapeKind(int16_t kind) { SetProperty("Shape", kind); }

void Shape::SetFillStyle(int16_t style) { SetProperty("FillStyle", style); }

void Shape::SetFillColor(uint32_t colour) { SetColorProperty("FillColor", colour); }

void Shape::SetBackStyle(int16_t style) { SetProperty("BackStyle", style); }

void Shape::SetBackColor(uint32_t colour) { SetColorProperty("BackColor", colour); }

void Shape::SetBorderColor(uint32_t colour) { SetColorProperty("BorderColor", colour); }

void Shape::SetBorderStyle(int16_t style) { SetProperty("BorderStyle", style); }

void Shape::SetBorderWidth(int width) { SetProperty("BorderWidth", static_cast<int32_t>(width)); }

RECT Shape::Outline() const {
  RECT box{0, 0, ScaleWidth(), ScaleHeight()};
  if (shape_ == kSquare || shape_ == kCircle || shape_ == kRoundedSquare) {
    const int side = std::min(box.right, box.bottom);
    const int x = (box.right - side) / 2, y = (box.bottom - side) / 2;
    box = RECT{x, y, x + side, y + side};
  }
  return box;
}

void Shape::Draw(HDC dc) {
  PaintBeneath(dc);
  const RECT box = Outline();
  HBRUSH brush = 0;
  if (fillStyle_ == kFillSolid) brush = CreateSolidBrush(ResolveColor(fillColor_));
  else if (backStyle_ == 1) brush = CreateSolidBrush(ResolveColor(backColor_));
  HPEN pen = 0;
  if (borderStyle_ == 1) {
    pen = CreatePen(PS_INSIDEFRAME, borderWidth_, ResolveColor(borderColor_));
  }
  const HGDIOBJ oldBrush = SelectObject(dc, brush != 0 ? brush : GetStockObject(NULL_BRUSH));
  const HGDIOBJ oldPen = SelectObject(dc, pen != 0 ? pen : GetStockObject(NULL_PEN));
  // Without a pen the shapes leave their right and bottom edge out; grow them back.
  const int grow = pen != 0 ? 0 : 1;
  const int corner = std::max(2, std::min(box.right - box.left, box.bottom - box.top) / 6);
  switch (shape_) {
    case kOval:
    case kCircle: Ellipse(dc, box.left, box.top, box.right + grow, box.bottom + grow); break;
    case kRoundedRectangle:
    case kRoundedSquare: RoundRect(dc, box.left, box.top, box.right + grow, box.bottom + grow, corner, corner); break;
    default: Rectangle(dc, box.left, box.top, box.right + grow, box.bottom + grow); break;
  }
  SelectObject(dc, oldPen);
  SelectObject(dc, oldBrush);
  if (pen != 0) DeleteObject(pen);
  if (brush != 0) DeleteObject(brush);
}

void Shape::OnInitProperties() { EnableWindow(hWnd(), FALSE); }  // input passes to the form

std::span<const PropertyRow> Shape::OwnProperties() const {
  using K = PropertyKind;
  static constexpr PropertyRow kRows[] = {
      Field<&Shape::shape_>("Shape", K::Long, kRectangle).Range(kRectangle, kRoundedSquare),
      Field<&Shape::fillStyle_>("FillStyle", K::Long, kFillTransparent).Range(kFillSolid, kFillTransparent),
      Field<&Shape::fillColor_>("FillColor", K::Color, 0),
      Field<&Shape::backStyle_>("BackStyle", K::Long, 0).Range(0, 1),
      Field<&Shape::backColor_>("BackColor", K::Color, 0x80000005),
      Field<&Shape::borderColor_>("BorderColor", K::Color, 0x80000008),
      Field<&Shape::borderStyle_>("BorderStyle", K::Long, 1).Range(0, 1),
      Field<&Shape::borderWidth_>("BorderWidth", K::Long, 1).Range(1, kMaxBorderWidth),
  };
  return kRows;
}

void Shape::OnPropertiesRead() { EnableWindow(hWnd(), FALSE); }

}  // namespace host::controls
