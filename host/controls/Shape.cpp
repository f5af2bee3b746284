// The intrinsic shape.
//
// Implementation notes: the outline fills the box (the square and circle
// kinds the largest square centred in it); the rounded kinds use corners a
// sixth of the shorter side across. The interior is drawn first and the
// border on top, so a wide border keeps to the inside of the box.
#include "host/controls/Shape.h"

#include <algorithm>

#include "host/values/RuntimeError.h"
#include "host/controls/BagValues.h"
#include "host/controls/ControlPaint.h"
#include "platform/gdi/Gdi.h"
#include "platform/user/Windows.h"

namespace host::controls {

using namespace win;

namespace {
void CheckRange(int value, int low, int high) {
  if (value < low || value > high) Raise(err::InvalidPropertyValue, "Shape");
}
}  // namespace

Shape::Shape() : IntrinsicControl("Shape") {
  SetCanGetFocus(false);
  SetTabStop(false);
}

void Shape::SetShapeKind(int16_t kind) {
  CheckRange(kind, kRectangle, kRoundedSquare);
  Store(shape_, kind, "Shape");
}

void Shape::SetFillStyle(int16_t style) {
  CheckRange(style, kFillSolid, kFillTransparent);
  Store(fillStyle_, style, "FillStyle");
}

void Shape::SetFillColor(uint32_t colour) {
  Store(fillColor_, colour, "FillColor");
}

void Shape::SetBackStyle(int16_t style) {
  CheckRange(style, 0, 1);
  Store(backStyle_, style, "BackStyle");
}

void Shape::SetBackColor(uint32_t colour) {
  Store(backColor_, colour, "BackColor");
}

void Shape::SetBorderColor(uint32_t colour) {
  Store(borderColor_, colour, "BorderColor");
}

void Shape::SetBorderStyle(int16_t style) {
  CheckRange(style, 0, 1);
  Store(borderStyle_, style, "BorderStyle");
}

void Shape::SetBorderWidth(int width) {
  CheckRange(width, 1, kMaxBorderWidth);
  Store(borderWidth_, width, "BorderWidth");
}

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

void Shape::OnReadProperties(PropertyBag& bag) {
  shape_ = static_cast<int16_t>(ReadRange(bag, "Shape", kRectangle, kRectangle, kRoundedSquare));
  fillStyle_ = static_cast<int16_t>(ReadRange(bag, "FillStyle", kFillTransparent, kFillSolid, kFillTransparent));
  fillColor_ = ReadColor(bag, "FillColor", 0);
  backStyle_ = static_cast<int16_t>(ReadRange(bag, "BackStyle", 0, 0, 1));
  backColor_ = ReadColor(bag, "BackColor", 0x80000005);
  borderColor_ = ReadColor(bag, "BorderColor", 0x80000008);
  borderStyle_ = static_cast<int16_t>(ReadRange(bag, "BorderStyle", 1, 0, 1));
  borderWidth_ = ReadRange(bag, "BorderWidth", 1, 1, kMaxBorderWidth);
  ReadCommon(bag);
  EnableWindow(hWnd(), FALSE);
}

void Shape::OnWriteProperties(PropertyBag& bag) {
  WriteLong(bag, "Shape", shape_, kRectangle);
  WriteLong(bag, "FillStyle", fillStyle_, kFillTransparent);
  WriteColor(bag, "FillColor", fillColor_, 0);
  WriteLong(bag, "BackStyle", backStyle_, 0);
  WriteColor(bag, "BackColor", backColor_, 0x80000005);
  WriteColor(bag, "BorderColor", borderColor_, 0x80000008);
  WriteLong(bag, "BorderStyle", borderStyle_, 1);
  WriteLong(bag, "BorderWidth", borderWidth_, 1);
  WriteCommon(bag);
}

}  // namespace host::controls
