// The intrinsic push button.
//
// Implementation notes: the face is the platform's push-button frame over
// the whole client area; with the default frame on, a one-pixel black
// outline takes the outermost ring and the frame sits inside it. The focus
// rectangle is four pixels inside the edge; a sunk face moves the caption
// one pixel right and down.
#include "host/controls/CommandButton.h"

#include "host/controls/ControlPaint.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/Text.h"
#include "platform/user/DrawText.h"
#include "platform/user/SystemColors.h"
#include "platform/user/UiDrawing.h"
#include "platform/VirtualKeys.h"

namespace host::controls {

using namespace win;

CommandButton::CommandButton() : IntrinsicControl("CommandButton"), font_([this] {
                                   PropertyChanged("Font");
                                   Refresh();
                                 }) {
  SetDefaultCancel(true);
}

void CommandButton::SetCaption(std::string caption) { SetProperty("Caption", Variant(std::move(caption))); }

void CommandButton::SetFont(std::shared_ptr<StdFont> font) { SetProperty("Font", PropertyTable::To(font)); }

void CommandButton::SetBackColor(uint32_t colour) { SetColorProperty("BackColor", colour); }

void CommandButton::UpdateAccessKeys() { SetAccessKeys(CaptionAccessKeys(caption_)); }

void CommandButton::Draw(HDC dc) {
  RECT face{0, 0, ScaleWidth(), ScaleHeight()};
  if (Ambient().DisplayAsDefault()) {
    const HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
    const HGDIOBJ oldPen = SelectObject(dc, GetStockObject(BLACK_PEN));
    Rectangle(dc, face.left, face.top, face.right, face.bottom);  // the default frame
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
    InflateRect(&face, -1, -1);
  }
  FillSolid(dc, face, ResolveColor(backColor_));
  RECT frame = face;
  DrawFrameControl(dc, &frame, DFC_BUTTON, DFCS_BUTTONPUSH | (LooksPressed() ? DFCS_PUSHED : 0));
  RECT text = face;
  if (LooksPressed()) OffsetRect(&text, 1, 1);
  const HGDIOBJ oldFont = SelectObject(dc, font_.Handle());
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, Enabled() ? GetSysColor(COLOR_BTNTEXT) : GetSysColor(COLOR_GRAYTEXT));
  DrawTextA(dc, caption_.c_str(), -1, &text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  SelectObject(dc, oldFont);
  if (HasFocus()) {
    RECT focus = face;
    InflateRect(&focus, -3, -3);
    DrawFocusRect(dc, &focus);
  }
}

void CommandButton::OnAmbientChanged(const std::string& propertyName) {
  if (propertyName == AmbientProperties::kDisplayAsDefault) Refresh();
}

void CommandButton::OnMouseDown(int16_t& button, int16_t&, float&, float&) {
  if (button != 1) return;
  pressed_ = true;
  outside_ = false;
  Refresh();
}

void CommandButton::OnMouseMove(int16_t&, int16_t&, float& x, float& y) {
  if (!pressed_) return;
  const bool outside = x < 0 || y < 0 || x >= static_cast<float>(ScaleWidth()) || y >= static_cast<float>(ScaleHeight());
  if (outside == outside_) return;
  outside_ = outside;
  Refresh();
}

void CommandButton::OnMouseUp(int16_t& button, int16_t&, float&, float&) {
  if (button != 1 || !pressed_) return;
  pressed_ = false;
  Refresh();
}

void CommandButton::OnKeyDown(int16_t& keyCode, int16_t&) {
  if (keyCode != VK_SPACE || pressed_) return;
  pressed_ = true;
  outside_ = false;
  Refresh();
}

void CommandButton::OnKeyUp(int16_t& keyCode, int16_t&) {
  if (keyCode != VK_SPACE || !pressed_) return;
  pressed_ = false;
  Refresh();
  IntrinsicControl::OnClick();
}

void CommandButton::OnAccessKeyPress(int16_t&) { IntrinsicControl::OnClick(); }

void CommandButton::OnLostFocus() {
  pressed_ = false;
  Refresh();
}

void CommandButton::OnInitProperties() {
  caption_ = Ambient().DisplayName();
  font_.SetFont(Ambient().Font()->Clone());
  UpdateAccessKeys();
}

std::span<const PropertyRow> CommandButton::OwnProperties() const {
  using K = PropertyKind;
  static constexpr PropertyRow kRows[] = {
      Field<&CommandButton::caption_>("Caption", K::Text).Then<&CommandButton::UpdateAccessKeys>(),
      Field<&CommandButton::font_>("Font", K::Font),
      Field<&CommandButton::backColor_>("BackColor", K::Color, 0x8000000F),
  };
  return kRows;
}

}  // namespace host::controls
