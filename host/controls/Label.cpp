// The intrinsic label.
#include "host/controls/Label.h"

#include "host/values/RuntimeError.h"
#include "host/controls/BagValues.h"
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

void Label::SetCaption(std::string caption) {
  if (caption == caption_) return;
  caption_ = std::move(caption);
  UpdateAccessKeys();
  Fit();
  Changed("Caption");
}

void Label::SetFont(std::shared_ptr<StdFont> font) {
  font_.SetFont(std::move(font));
  Fit();
  Changed("Font");
}

void Label::SetBackColor(uint32_t colour) {
  Store(backColor_, colour, "BackColor");
}

void Label::SetForeColor(uint32_t colour) {
  Store(foreColor_, colour, "ForeColor");
}

void Label::SetBackStyle(int16_t style) {
  if (style != kTransparent && style != kOpaque) Raise(err::InvalidPropertyValue, "Label");
  Store(backStyle_, style, "BackStyle");
}

void Label::SetAlignment(int16_t alignment) {
  if (alignment < kLeftJustify || alignment > kCenter) Raise(err::InvalidPropertyValue, "Label");
  Store(alignment_, alignment, "Alignment");
}

void Label::SetWordWrap(bool wrap) {
  if (wrap == wordWrap_) return;
  wordWrap_ = wrap;
  Fit();
  Changed("WordWrap");
}

void Label::SetAutoSize(bool on) {
  if (on == autoSize_) return;
  autoSize_ = on;
  Fit();
  Changed("AutoSize");
}

void Label::SetUseMnemonic(bool on) {
  if (on == useMnemonic_) return;
  useMnemonic_ = on;
  UpdateAccessKeys();
  Changed("UseMnemonic");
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

void Label::OnReadProperties(PropertyBag& bag) {
  caption_ = ReadText(bag, "Caption", "");
  font_.SetFont(ReadFont(bag, "Font", Ambient().Font()->Clone()));
  backColor_ = ReadColor(bag, "BackColor", 0x8000000F);
  foreColor_ = ReadColor(bag, "ForeColor", 0x80000012);
  backStyle_ = static_cast<int16_t>(ReadRange(bag, "BackStyle", kOpaque, kTransparent, kOpaque));
  alignment_ = static_cast<int16_t>(ReadRange(bag, "Alignment", kLeftJustify, kLeftJustify, kCenter));
  wordWrap_ = ReadBool(bag, "WordWrap", false);
  autoSize_ = ReadBool(bag, "AutoSize", false);
  useMnemonic_ = ReadBool(bag, "UseMnemonic", true);
  ReadCommon(bag);
  UpdateAccessKeys();
}

void Label::OnWriteProperties(PropertyBag& bag) {
  WriteText(bag, "Caption", caption_, "");
  WriteFont(bag, "Font", font_.Font(), Ambient().Font());
  WriteColor(bag, "BackColor", backColor_, 0x8000000F);
  WriteColor(bag, "ForeColor", foreColor_, 0x80000012);
  WriteLong(bag, "BackStyle", backStyle_, kOpaque);
  WriteLong(bag, "Alignment", alignment_, kLeftJustify);
  WriteBool(bag, "WordWrap", wordWrap_, false);
  WriteBool(bag, "AutoSize", autoSize_, false);
  WriteBool(bag, "UseMnemonic", useMnemonic_, true);
  WriteCommon(bag);
}

}  // namespace host::controls
