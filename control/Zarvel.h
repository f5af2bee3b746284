// Zarvel: the owner-drawn push button. It holds every property in a field
// of its own (except the few the host keeps: mouse pointer and icon, drop
// mode, access keys), paints its whole face into an off-screen Canvas and
// copies it to its window in one go, saves its 30 properties in the host's
// property bag and raises its events to the program's ZarvelEvents.
//
// The class spans files by concern:
//   Zarvel.cpp             construction, the event sink, the listeners
//   ZarvelProperties.cpp   the public properties and methods
//   ZarvelPersistence.cpp  defaults, the property bag, zInitialize,
//                          zTerminate, the host's notifications
//   ZarvelRefresh.cpp      the face: Refresh
//   ZarvelDump.cpp         the member dump of the error report
//
// Property writes follow one pattern: validate (closed enumerations only),
// compare with the stored value, store, run the side effect, signal
// PropertyChanged, repaint. An out-of-range value is run-time error 380
// "Invalid property value" and changes nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "control/ButtonLayout.h"
#include "control/ZarvelEnums.h"
#include "host/container/UserControl.h"
#include "platform/Types.h"

namespace host {
class DesignTimer;
class PopupMenuService;
class StdFont;
class StdPicture;
}  // namespace host

namespace zarvel {

class Canvas;
class DropDownItems;
class ThemedUI;
class ZarvelEvents;
class qvoMouseEvents;
class qvoTheme;

class Zarvel : public host::UserControl {
 public:
  // The type name the host's control factory knows the control by.
  static constexpr const char* kTypeName = "Zarvel";

  Zarvel();
  ~Zarvel() override;

  // Registers the control type with the host's control factory, so that a
  // form file can hold it. Safe to call more than once.
  static void Register();

  // Where the events go; the control does not keep the sink alive.
  void SetEvents(std::weak_ptr<ZarvelEvents> events) { events_ = std::move(events); }

  // ---- The public interface, in the order of its slots ----
  ZarvelBackStyleConstants BackStyle() const { return pBackStyle; }
  void SetBackStyle(ZarvelBackStyleConstants value);
  // Rebuilds the dropdown menu from the items and shows it, below the
  // button (to its right for the dropdown-right style); returns when it has
  // closed. Nothing happens while the items were never asked for.
  void ShowDropdown();
  // The dropdown items, made empty on the first read and kept.
  const std::shared_ptr<zarvel::DropDownItems>& DropDownItems();
  bool HotEffects() const { return pHotEffects; }
  void SetHotEffects(bool value);
  bool HotImageEffects() const { return pHotImageEffects; }
  void SetHotImageEffects(bool value);
  std::int32_t ThemeColor() const { return pThemeColor; }
  void SetThemeColor(std::int32_t value);
  ZarvelFocusStyleConstants FocusStyle() const { return pFocusStyle; }
  void SetFocusStyle(ZarvelFocusStyleConstants value);
  bool WordWrap() const { return pWordWrap; }
  void SetWordWrap(bool value);
  const std::shared_ptr<host::StdPicture>& Picture() const { return pPicture; }
  void SetPicture(std::shared_ptr<host::StdPicture> value);
  ZarvelAlignmentConstants Alignment() const { return pAlignment; }
  void SetAlignment(ZarvelAlignmentConstants value);
  ZarvelAlignmentExConstants CaptionAlignment() const { return pCaptionAlignment; }
  void SetCaptionAlignment(ZarvelAlignmentExConstants value);
  ZarvelAlignmentExConstants PictureAlignment() const { return pPictureAlignment; }
  void SetPictureAlignment(ZarvelAlignmentExConstants value);
  ZarvelBorderStyleConstants BorderStyle() const { return pBorderStyle; }
  void SetBorderStyle(ZarvelBorderStyleConstants value);
  // Held by the host.
  const std::shared_ptr<host::StdPicture>& MouseIcon() const { return UserControl::MouseIcon(); }
  void SetMouseIcon(std::shared_ptr<host::StdPicture> value);
  ZarvelMousePointerConstants MousePointer() const { return UserControl::MousePointer(); }
  void SetMousePointer(ZarvelMousePointerConstants value);
  // OLEDrag is the host's.
  ZarvelOLEDropModeConstants OLEDropMode() const { return UserControl::OLEDropMode(); }
  void SetOLEDropMode(ZarvelOLEDropModeConstants value);
  bool RightToLeft() const { return pRightToLeft; }
  void SetRightToLeft(bool value);
  // Any value is kept; only 2, 3 and 4 are dropdown styles.
  ZarvelStyleConstants Style() const { return pStyle; }
  void SetStyle(ZarvelStyleConstants value);
  ZarvelAppearanceConstants Appearance() const { return pAppearance; }
  void SetAppearance(ZarvelAppearanceConstants value);
  // Paints the whole face afresh and copies it to the window. An unexpected
  // failure is reported (procedure "Refresh") and reaches the caller as
  // run-time error 65535.
  void Refresh();
  // hDC and hWnd are the host's.
  const std::string& Caption() const { return pCaption; }
  void SetCaption(std::string value);
  bool UseMaskColor() const { return pUseMaskColor; }
  void SetUseMaskColor(bool value);
  bool UseVisualStyles() const { return pUseVisualStyles; }
  void SetUseVisualStyles(bool value);
  std::int32_t MaskColor() const { return pMaskColor; }
  void SetMaskColor(std::int32_t value);
  std::int32_t BackColor() const { return pBackColor; }
  void SetBackColor(std::int32_t value);
  std::int32_t ForeColor() const { return pForeColor; }
  void SetForeColor(std::int32_t value);
  std::int32_t HighlightColor() const { return pHighlightColor; }
  void SetHighlightColor(std::int32_t value);
  std::int32_t ShadowColor() const { return pShadowColor; }
  void SetShadowColor(std::int32_t value);
  std::int32_t HighlightDkColor() const { return pHighlightDkColor; }
  void SetHighlightDkColor(std::int32_t value);
  std::int32_t ShadowDkColor() const { return pShadowDkColor; }
  void SetShadowDkColor(std::int32_t value);
  // The About box comes later; for now this shows nothing.
  void About();
  bool Enabled() const { return pEnabled; }
  void SetEnabled(bool value);
  // The same object, shared with the caller; none is error 380.
  const std::shared_ptr<host::StdFont>& Font() const { return pFont; }
  void SetFont(std::shared_ptr<host::StdFont> value);
  // True only while a click is being reported. Writing any value reports a
  // click (ContextClick after a right-button release, else Click).
  bool Value() const { return iValue; }
  void SetValue(bool value);
  bool Pressed() const { return pPressed; }
  void SetPressed(bool value);

  // Every field in declaration order, for the error report.
  std::string MemberDump() const;

  // For tests of the error report: the next Refresh on this thread fails
  // with this run-time error once it has started.
  static void FailNextRefresh(std::int32_t errorNumber);

 protected:
  // The host's notifications.
  void OnInitProperties() override;
  void OnReadProperties(host::PropertyBag& bag) override;
  void OnWriteProperties(host::PropertyBag& bag) override;
  void OnResize() override;
  void OnPaint() override;
  void OnTerminate() override;
  void OnAmbientChanged(const std::string& propertyName) override;
  void OnOLECompleteDrag(std::int32_t& effect) override;
  void OnOLEDragDrop(host::DataObject& data, std::int32_t& effect, std::int16_t& button, std::int16_t& shift, float& x,
                     float& y) override;
  void OnOLEDragOver(host::DataObject& data, std::int32_t& effect, std::int16_t& button, std::int16_t& shift, float& x,
                     float& y, std::int16_t& state) override;
  void OnOLEGiveFeedback(std::int32_t& effect, bool& defaultCursors) override;
  void OnOLESetData(host::DataObject& data, std::int16_t& dataFormat) override;
  void OnOLEStartDrag(host::DataObject& data, std::int32_t& allowedEffects) override;
  void OnTimer(host::DesignTimer& timer) override;
  void OnGotFocus() override;
  void OnLostFocus() override;
  void OnMouseDown(std::int16_t& button, std::int16_t& shift, float& x, float& y) override;
  void OnMouseMove(std::int16_t& button, std::int16_t& shift, float& x, float& y) override;
  void OnMouseUp(std::int16_t& button, std::int16_t& shift, float& x, float& y) override;
  void OnClick() override;
  void OnKeyDown(std::int16_t& keyCode, std::int16_t& shift) override;
  void OnKeyPress(std::int16_t& keyAscii) override;
  void OnKeyUp(std::int16_t& keyCode, std::int16_t& shift) override;
  void OnAccessKeyPress(std::int16_t& keyAscii) override;
  void OnMenuClick(host::PopupMenuService& menu, std::int16_t index) override;

 private:
  class Listeners;
  friend class Listeners;
  friend struct ZarvelTestAccess;

  // Properties whose write only compares, stores, signals and repaints.
  template <class T>
  void zStore(T& field, const T& value, const char* propertyName);
  [[noreturn]] static void zInvalidValue();
  void zPaintAnswer();
  void zClick(bool dropdown);
  // Keyboard and access-key clicks: a split button opens its menu only
  // from its drop part, by mouse.
  bool zDropdownRule() const;
  // Whether the client point (rounded to whole pixels) is on the drop part.
  bool zOverDropPart(float x, float y) const;
  // The tracker's reports.
  void ioeTracking_MouseHover();
  void ioeTracking_MouseLeave();
  void ioeTracking_SysColorChange();
  void mnuDropdownItem_Click(std::int16_t Index);
  void zInitializeThemedUI();
  void pFont_FontChanged(const std::string& PropertyName);
  void zInitialize();
  void zTerminate();
  void zSetDefaults();
  void zReadBag(const host::PropertyBag& bag);
  void zWriteBag(host::PropertyBag& bag) const;
  // Takes the font object and moves the change listener onto it.
  void zTakeFont(std::shared_ptr<host::StdFont> font);
  // The tracker's events come to the listeners.
  void zAttachTracker();
  // The 30 property-bag entries, in the order they are read and written.
  struct BagEntry;
  static const BagEntry kBagEntries[];
  // The face, step by step, into ioCanvas; the layout keeps the values the
  // error report lists.
  void zRefresh(ButtonLayout& L);
  enum class Look { Themed, VisualStyles, Classic };
  Look zLook() const;
  std::int32_t zDrawFace(Look look, ButtonLayout& L, std::int32_t ForeColor);
  void zDrawClassicSplit(const ButtonLayout& L);
  void zDrawClassicBorder(const ButtonLayout& L);
  void zDrawArrow(ButtonLayout& L, std::int32_t ForeColor);
  void zDrawPicture(ButtonLayout& L);
  void zDrawCaption(ButtonLayout& L, std::int32_t ForeColor);
  void zDrawFocus(const ButtonLayout& L);
  std::shared_ptr<ZarvelEvents> zEvents() const { return events_.lock(); }
  // The state the face's geometry reads.
  ButtonState zButtonState() const { return {pStyle, pPressed, iIsDropdown, iPressed, iDropPressed, iOutsideButton}; }

  // ---- Persisted property fields, in declaration order ----
  std::shared_ptr<host::StdFont> pFont;
  std::shared_ptr<zarvel::DropDownItems> pDropdownItems;
  std::int32_t pBackColor = 0;
  std::int32_t pForeColor = 0;
  std::int32_t pHighlightColor = 0;
  std::int32_t pHighlightDkColor = 0;
  std::int32_t pShadowColor = 0;
  std::int32_t pShadowDkColor = 0;
  std::int32_t pMaskColor = 0;
  std::int32_t pThemeColor = 0;
  bool pEnabled = false;
  bool pUseVisualStyles = false;
  bool pUseMaskColor = false;
  bool pRightToLeft = false;
  bool pWordWrap = false;
  bool pHotImageEffects = false;
  bool pHotEffects = false;
  bool pPressed = false;
  std::string pCaption;
  ZarvelAlignmentConstants pAlignment = 0;
  ZarvelAppearanceConstants pAppearance = 0;
  ZarvelStyleConstants pStyle = 0;
  ZarvelBorderStyleConstants pBorderStyle = 0;
  ZarvelAlignmentExConstants pCaptionAlignment = 0;
  ZarvelAlignmentExConstants pPictureAlignment = 0;
  ZarvelFocusStyleConstants pFocusStyle = 0;
  ZarvelBackStyleConstants pBackStyle = 0;
  std::shared_ptr<host::StdPicture> pPicture;

  // ---- Owned objects ----
  std::shared_ptr<qvoMouseEvents> ioeTracking;
  std::unique_ptr<Canvas> ioCanvas;
  std::unique_ptr<qvoTheme> ioTheme;
  std::unique_ptr<ThemedUI> ioThemeUI;

  // ---- Internal state ----
  bool iValue = false;
  bool iPressed = false;
  bool iHot = false;
  bool iDropPressed = false;
  bool iDropHot = false;
  bool iDefault = false;
  bool iOutsideButton = false;
  bool iInFocus = false;
  bool iIsDropdown = false;
  bool iMenuDown = false;
  bool iDisallowClick = false;
  bool iRuntime = false;
  std::int32_t iLastButton = 0;
  win::RECT iDropButton{};

  // ---- Design-time parts ----
  std::unique_ptr<host::DesignTimer> tmrDisallowClick;
  std::unique_ptr<host::PopupMenuService> mnuDropdown;

  std::shared_ptr<Listeners> listeners_;
  // How many repaints began; read by tests of the input state, not dumped.
  std::uint32_t refreshCount_ = 0;
  std::weak_ptr<ZarvelEvents> events_;
};

}  // namespace zarvel
