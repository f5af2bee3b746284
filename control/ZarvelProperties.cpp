// Zarvel: the public properties and methods. Each write validates (closed
// enumerations only), compares, stores, runs its side effect, signals the
// change and repaints, in the order the property needs.
#include "control/Zarvel.h"

#include "about/frmAbout.h"
#include "control/modZarvel.h"
#include "drawing/Canvas.h"
#include "host/values/ErrorNumbers.h"
#include "host/values/RuntimeError.h"
#include "host/values/StdFont.h"
#include "items/DropDownItems.h"
#include "theme/ThemedUI.h"
#include "theme/qvoTheme.h"

namespace zarvel {
namespace {

bool InRange(std::int32_t value, std::int32_t low, std::int32_t high) { return value >= low && value <= high; }

}  // namespace

template <class T>
void Zarvel::zStore(T& field, const T& value, const char* propertyName) {
  if (field == value) return;
  field = value;
  PropertyChanged(propertyName);
  Refresh();
}

void Zarvel::zInvalidValue() { host::Raise(host::err::InvalidPropertyValue); }

void Zarvel::SetBackStyle(ZarvelBackStyleConstants value) {
  if (!InRange(value, 0, 1)) zInvalidValue();
  // The face is always opaque: the value is only kept and saved.
  pBackStyle = value;
}

const std::shared_ptr<zarvel::DropDownItems>& Zarvel::DropDownItems() {
  if (!pDropdownItems) pDropdownItems = zarvel::DropDownItems::Create();
  return pDropdownItems;
}

void Zarvel::SetHotEffects(bool value) { zStore(pHotEffects, value, "HotEffects"); }
void Zarvel::SetHotImageEffects(bool value) { zStore(pHotImageEffects, value, "HotImageEffects"); }

void Zarvel::SetThemeColor(std::int32_t value) {
  if (pThemeColor == value) return;
  pThemeColor = value;
  PropertyChanged("ThemeColor");
  zInitializeThemedUI();
  Refresh();
}

void Zarvel::SetFocusStyle(ZarvelFocusStyleConstants value) {
  if (!InRange(value, 0, 3)) zInvalidValue();
  zStore(pFocusStyle, value, "FocusStyle");
}

void Zarvel::SetWordWrap(bool value) { zStore(pWordWrap, value, "WordWrap"); }

void Zarvel::SetPicture(std::shared_ptr<host::StdPicture> value) {
  pPicture = std::move(value);
  PropertyChanged("Picture");
  Refresh();
}

void Zarvel::SetAlignment(ZarvelAlignmentConstants value) {
  if (!InRange(value, 0, 2)) zInvalidValue();
  zStore(pAlignment, value, "Alignment");
}

void Zarvel::SetCaptionAlignment(ZarvelAlignmentExConstants value) {
  if (!InRange(value, 0, 8)) zInvalidValue();
  zStore(pCaptionAlignment, value, "CaptionAlignment");
}

void Zarvel::SetPictureAlignment(ZarvelAlignmentExConstants value) {
  if (!InRange(value, 0, 8)) zInvalidValue();
  zStore(pPictureAlignment, value, "PictureAlignment");
}

void Zarvel::SetBorderStyle(ZarvelBorderStyleConstants value) {
  if (!InRange(value, 0, 5)) zInvalidValue();
  zStore(pBorderStyle, value, "BorderStyle");
}

void Zarvel::SetMouseIcon(std::shared_ptr<host::StdPicture> value) {
  UserControl::SetMouseIcon(std::move(value));
  PropertyChanged("MouseIcon");
}

void Zarvel::SetMousePointer(ZarvelMousePointerConstants value) {
  if (!InRange(value, 0, 15) && value != zvMousePointerCustom) zInvalidValue();
  if (value == UserControl::MousePointer()) return;
  UserControl::SetMousePointer(static_cast<std::int16_t>(value));
  PropertyChanged("MousePointer");
}

void Zarvel::SetOLEDropMode(ZarvelOLEDropModeConstants value) {
  if (!InRange(value, 0, 1)) zInvalidValue();
  if (value == UserControl::OLEDropMode()) return;
  UserControl::SetOLEDropMode(static_cast<std::int16_t>(value));
  PropertyChanged("OLEDropMode");
}

void Zarvel::SetRightToLeft(bool value) { zStore(pRightToLeft, value, "RightToLeft"); }

void Zarvel::SetStyle(ZarvelStyleConstants value) {
  if (pStyle == value) return;
  pStyle = value;
  PropertyChanged("Style");
  iIsDropdown = value >= zvStyleDropdown && value <= zvStyleSplitDropdown;
  Refresh();
}

void Zarvel::SetAppearance(ZarvelAppearanceConstants value) {
  if (!InRange(value, 0, 1)) zInvalidValue();
  if (pAppearance == value) return;
  pAppearance = value;
  PropertyChanged("Appearance");
  OnResize();
}

void Zarvel::SetCaption(std::string value) {
  if (pCaption == value) return;  // case-sensitive
  pCaption = std::move(value);
  PropertyChanged("Caption");
  SetAccessKeys(modZarvel::GetAccessKeys(pCaption));
  Refresh();
}

void Zarvel::SetUseMaskColor(bool value) { zStore(pUseMaskColor, value, "UseMaskColor"); }

void Zarvel::SetUseVisualStyles(bool value) {
  if (pUseVisualStyles == value) return;
  pUseVisualStyles = value;
  if (!ioTheme) host::Raise(host::err::ObjectNotSet);
  ioTheme->SetAllowThemes(value);
  PropertyChanged("UseVisualStyles");
  Refresh();
}

void Zarvel::SetMaskColor(std::int32_t value) { zStore(pMaskColor, value, "MaskColor"); }

void Zarvel::SetBackColor(std::int32_t value) {
  if (pBackColor == value) return;
  pBackColor = value;
  zInitializeThemedUI();
  PropertyChanged("BackColor");
  Refresh();
}

void Zarvel::SetForeColor(std::int32_t value) { zStore(pForeColor, value, "ForeColor"); }
void Zarvel::SetHighlightColor(std::int32_t value) { zStore(pHighlightColor, value, "HighlightColor"); }
void Zarvel::SetShadowColor(std::int32_t value) { zStore(pShadowColor, value, "ShadowColor"); }
void Zarvel::SetHighlightDkColor(std::int32_t value) { zStore(pHighlightDkColor, value, "HighlightDkColor"); }
void Zarvel::SetShadowDkColor(std::int32_t value) { zStore(pShadowDkColor, value, "ShadowDkColor"); }

// A box of its own each time, with no owner: the caller waits until it is closed.
void Zarvel::About() { frmAbout::Create()->Show(); }

void Zarvel::SetEnabled(bool value) {
  if (pEnabled == value) return;
  pEnabled = value;
  if (iRuntime) UserControl::SetEnabled(value);
  PropertyChanged("Enabled");
  Refresh();
}

void Zarvel::SetFont(std::shared_ptr<host::StdFont> value) {
  if (!value) zInvalidValue();
  zTakeFont(std::move(value));
  if (!ioCanvas) host::Raise(host::err::ObjectNotSet);
  ioCanvas->CreateFont(pFont);
  PropertyChanged("Font");
  Refresh();
}

void Zarvel::SetValue(bool) { zClick(false); }

void Zarvel::SetPressed(bool value) { zStore(pPressed, value, "Pressed"); }

void Zarvel::zInitializeThemedUI() {
  try {
    if (ioThemeUI) ioThemeUI->Initialize(pThemeColor, pBackColor);
  } catch (...) {
    // The themed look keeps its last palette.
  }
}

void Zarvel::pFont_FontChanged(const std::string&) {
  if (ioCanvas) ioCanvas->CreateFont(pFont);
  PropertyChanged("Font");
  Refresh();
}

}  // namespace zarvel
