// The intrinsic label.
#include "host/controls/Label.h"

#include "host/controls/ControlPaint.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/Text.h"
#include "platform/user/DrawText.h"
#include "platform/user/SystemColors.h"

namespace host::controls {

using namespace win;

Label::Label() : IntrinsicControl("Label"), font_([this] {
                   PropertyChanged("Font");
                   Fit();
                   Refresh();
                 }) {
  SetCanGetFocus(false);
  SetForwardFocus(true);
}

void Label::SetCaption(std::string caption) { SetProperty("Caption", Variant(std::move(caption))); }

void Label::SetFont(std::shared_ptr<StdFont> font) { SetProperty("Font", PropertyTable::To(font)); }

void Label::SetBackColor(uint32_t colour) { SetColorProperty("BackColor", colour); }

void Label::SetForeColor(uint32_t colour) { SetColorProperty("ForeColor", colour); }

void Label::SetBackStyle(int16_t style) { SetProperty("BackStyle", style); }

void Label::SetAlignment(int16_t alignment) { SetProperty("Alignment", alignment); }

void Label::SetWordWrap(bool wrap) { SetProperty("WordWrap", wrap); }

void Label::SetAutoSize(bool on) { SetProperty("AutoSize", on); }

void Label::SetUseMnemonic(bool on) { SetProperty("UseMnemonic", on); }

void Label::CaptionChanged() {
  UpdateAccessKeys();
  Fit();
}

void Label::UpdateAccessKeys() { SetAccessKeys(useMnemonic_ ? CaptionAccessKeys(caption_) : std::string()); }

UINT Label::TextFormat() const {
  UINT format = alignment_ == kCenter ? DT_CENTER : alignment_ == kRightJustify ? DT_RIGHT : DT_LEFT;
  if (wordWrap_ || !autoSize_) format |= DT_WORDBREAK;
  if (!useMnemonic_) format |= DT_NOPREFIX;
  return format;
}

// With word wrap the width stays and the height follows the text; without,
// the label becomes one line as wide as its text.
void Label::Fit() {
  if (!autoSize_ || hWnd() == 0) return;
  const HDC dc = hDC();
  const HGDIOBJ oldFont = SelectObject(dc, font_.Handle());
  RECT r{0, 0, wordWrap_ ? Width() : 0, 0};
  UINT format = DT_CALCRECT | (wordWrap_ ? DT_WORDBREAK : DT_SINGLELINE);
  if (!useMnemonic_) format |= DT_NOPREFIX;
  DrawTextA(dc, caption_.c_str(), -1, &r, format);
  SelectObject(dc, oldFont);
  Move(Left(), Top(), wordWrap_ ? Width() : r.right - r.left, r.bottom - r.top);
}

void Label::Draw(HDC dc) {
  RECT area{0, 0, ScaleWidth(), ScaleHeight()};
  if (backStyle_ == kOpaque) FillSolid(dc, area, ResolveColor(backColor_));
  else PaintBeneath(dc);
  const HGDIOBJ oldFont = SelectObject(dc, font_.Handle());
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, Enabled() ? ResolveColor(foreColor_) : GetSysColor(COLOR_GRAYTEXT));
  DrawTextA(dc, caption_.c_str(), -1, &area, TextFormat());
  SelectObject(dc, oldFont);
}

// ---- Persistence ------------------------------------------------------------

void Label::OnInitProperties() {
  caption_ = Ambient().DisplayName();
  font_.SetFont(Ambient().Font()->Clone());
  UpdateAccessKeys();
}

std::span<const PropertyRow> Label::OwnProperties() const {
  using K = PropertyKind;
  static constexpr PropertyRow kRows[] = {
      Field<&Label::caption_>("Caption", K::Text).Then<&Label::CaptionChanged>(),
      Field<&Label::font_>("Font", K::Font).Then<&Label::Fit>(),
      Field<&Label::backColor_>("BackColor", K::Color, 0x8000000F),
      Field<&Label::foreColor_>("ForeColor", K::Color, 0x80000012),
      Field<&Label::backStyle_>("BackStyle", K::Long, kOpaque).Range(kTransparent, kOpaque),
      Field<&Label::alignment_>("Alignment", K::Long, kLeftJustify).Range(kLeftJustify, kCenter),
      Field<&Label::wordWrap_>("WordWrap", K::Bool).Then<&Label::Fit>(),
      Field<&Label::autoSize_>("AutoSize", K::Bool).Then<&Label::Fit>(),
      Field<&Label::useMnemonic_>("UseMnemonic", K::Bool, -1).Then<&Label::UpdateAccessKeys>(),
  };
  return kRows;
}

}  // namespace host::controls
