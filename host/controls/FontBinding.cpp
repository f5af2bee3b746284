// A control's font property.
#include "host/controls/FontBinding.h"

#include <cmath>
#include <cstring>

#include "host/values/RuntimeError.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/Text.h"

namespace host::controls {

class FontBinding::Relay : public FontListener {
 public:
  explicit Relay(FontBinding& owner, std::function<void()> changed) : owner_(owner), changed_(std::move(changed)) {}
  void FontChanged(StdFont&, const std::string&) override {
    owner_.Release();
    if (changed_) changed_();
  }

 private:
  FontBinding& owner_;
  std::function<void()> changed_;
};

FontBinding::FontBinding(std::function<void()> changed)
    : font_(StdFont::Create()), relay_(std::make_shared<Relay>(*this, std::move(changed))) {
  font_->AddListener(relay_);
}

FontBinding::~FontBinding() {
  font_->RemoveListener(relay_.get());
  Release();
}

void FontBinding::SetFont(std::shared_ptr<StdFont> font) {
  if (!font) Raise(err::InvalidPropertyValue);
  if (font == font_) return;
  font_->RemoveListener(relay_.get());
  font_ = std::move(font);
  font_->AddListener(relay_);
  Release();
}

void FontBinding::Release() {
  if (handle_ != 0) win::DeleteObject(handle_);
  handle_ = 0;
}

win::HFONT FontBinding::Handle() {
  if (handle_ != 0) return handle_;
  win::LOGFONTA lf;
  // Points to pixels at 96 pixels per inch; a negative height asks for the character height.
  lf.lfHeight = -static_cast<win::LONG>(std::lround(font_->SizePoints() * 96.0 / 72.0));
  lf.lfWeight = font_->Weight();
  lf.lfItalic = font_->Italic() ? 1 : 0;
  lf.lfUnderline = font_->Underline() ? 1 : 0;
  lf.lfStrikeOut = font_->Strikethrough() ? 1 : 0;
  lf.lfCharSet = static_cast<win::BYTE>(font_->Charset());
  std::strncpy(lf.lfFaceName, font_->Name().c_str(), win::LF_FACESIZE - 1);
  handle_ = win::CreateFontIndirectA(&lf);
  return handle_;
}

}  // namespace host::controls
