// The control container's base: what a control built on the host gets. The
// control's window (a child of its form), its device context and client
// size, enabled state, mouse pointer and icon, drop mode and drag start,
// access keys, focus, tooltip, change notification, the ambient properties,
// the popup-menu service, design-time timers and the automatic-redraw image.
// The notifications arrive through the virtual functions of
// UserControlNotifications, which the control overrides.
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "host/container/AmbientProperties.h"
#include "host/container/ControlSite.h"
#include "host/values/HostObject.h"
#include "host/pictures/StdPicture.h"
#include "host/container/UserControlNotifications.h"
#include "platform/Types.h"
#include "platform/user/UserTypes.h"

namespace host {

class DataObject;
class DesignTimer;
class PopupMenuService;

class UserControl : public HostObject,
                    public UserControlNotifications,
                    public std::enable_shared_from_this<UserControl> {
 public:
  // Mouse pointers (MousePointer): the standard shapes 0..15 and 99, the
  // MouseIcon picture.
  static constexpr int16_t vbDefault = 0;
  static constexpr int16_t vbCustom = 99;
  // Drop modes (OLEDropMode).
  static constexpr int16_t vbOLEDropNone = 0;
  static constexpr int16_t vbOLEDropManual = 1;

  // `typeName` is the name the control type is registered under.
  explicit UserControl(std::string typeName);
  ~UserControl() override;
  UserControl(const UserControl&) = delete;
  UserControl& operator=(const UserControl&) = delete;

  std::string TypeName() const override { return typeName_; }

  // ---- The site: how the form holds the control ----------------------------
  const std::string& Name() const { return name_; }
  // The container holding the control (its form), or null when unsited.
  std::shared_ptr<ControlSite> Parent() const { return site_.lock(); }
  // Position and size in pixels of the form's client area.
  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  void Move(int left, int top, int width, int height);
  int TabIndex() const { return tabIndex_; }
  bool TabStop() const { return tabStop_; }
  void SetTabStop(bool tabStop) { tabStop_ = tabStop; }
  bool Visible() const { return visible_; }
  void SetVisible(bool visible);

  // ---- The window -----------------------------------------------------------
  win::HWND hWnd() const { return window_; }
  // The window's device context, or the persistent image's while AutoRedraw is on.
  win::HDC hDC() const;
  // The client area in pixels.
  int ScaleWidth() const;
  int ScaleHeight() const;
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);

  // 0..15 or 99; anything else is error 380.
  int16_t MousePointer() const { return mousePointer_; }
  void SetMousePointer(int16_t pointer);
  // The shape shown for pointer 99 (an icon picture); none allowed.
  const std::shared_ptr<StdPicture>& MouseIcon() const { return mouseIcon_; }
  void SetMouseIcon(std::shared_ptr<StdPicture> icon) { mouseIcon_ = std::move(icon); }

  // 0 none, 1 manual; anything else is error 380.
  int16_t OLEDropMode() const { return oleDropMode_; }
  void SetOLEDropMode(int16_t mode);
  // Starts a drag from the control: the control's start-drag notification
  // fills the data and allowed effects; the drag then follows the mouse
  // until the button is released (a drop on a control whose drop mode is
  // manual) or Escape is pressed, and ends with the complete-drag notification.
  void OLEDrag();

  // The letters (and digits) that reach the control as access keys, upper case.
  const std::string& AccessKeys() const { return accessKeys_; }
  void SetAccessKeys(std::string keys);

  // Whether the control takes the focus; a control that forwards the focus
  // passes it on to the next one in tab order when its access key is pressed.
  bool CanGetFocus() const { return canGetFocus_; }
  void SetCanGetFocus(bool v) { canGetFocus_ = v; }
  bool ForwardFocus() const { return forwardFocus_; }
  void SetForwardFocus(bool v) { forwardFocus_ = v; }
  // A control that can be a default button: Enter and access-key letters
  // treat it as a button, and the form may show it as the default.
  bool DefaultCancel() const { return defaultCancel_; }
  void SetDefaultCancel(bool v) { defaultCancel_ = v; }

  // The text shown in a tooltip once the pointer rests on the control in
  // run mode; none when empty. Changing it counts as a property change.
  const std::string& ToolTipText() const { return toolTipText_; }
  void SetToolTipText(std::string text);

  // Asks for the keyboard focus; ignored while the control cannot take it.
  void SetFocus();
  bool HasFocus() const;

  // Tells the container that a property changed: the form counts as changed
  // and the property as needing saving. While the control is being given
  // its properties (InitProperties, ReadProperties) nothing has changed yet.
  void PropertyChanged(const std::string& propertyName);
  bool PropertyNeedsSaving(const std::string& propertyName) const;
  void ClearChangedProperties() { changedProperties_.clear(); }

  const AmbientProperties& Ambient() const { return ambient_; }

  // While on, drawing on hDC goes into a persistent image of the client
  // area, which repaints the window; switching it on starts the image white.
  bool AutoRedraw() const { return autoRedraw_; }
  void SetAutoRedraw(bool on);
  // Repaints the window now: from the image while AutoRedraw is on, else
  // through the paint notification.
  void Refresh();

  // Shows the menu modally at (x, y) in client pixels, its visible entries
  // in index order, `defaultIndex` (when loaded and visible) drawn bold.
  // The chosen entry is reported through the menu-click notification
  // before this returns. Answers the chosen index, or -1 when the menu was
  // dismissed or had nothing to show.
  int PopupMenu(PopupMenuService& menu, float x, float y, int defaultIndex = -1);

 private:
  friend class ControlSite;
  friend class DesignTimer;

  static win::LRESULT WindowProcedure(win::HWND h, win::UINT msg, win::WPARAM wParam, win::LPARAM lParam);
  win::LRESULT HandleMessage(win::UINT msg, win::WPARAM wParam, win::LPARAM lParam);
  bool HandleMouse(win::UINT msg, win::WPARAM wParam, win::LPARAM lParam);
  bool HandleKey(win::UINT msg, win::WPARAM wParam, win::LPARAM lParam);
  void HandlePaint();
  void HandleSize();
  bool HandleSetCursor();
  // The tooltip: the pointer is watched while it is over the control.
  void TrackPointer();
  void HandleHover();
  void HandleLeave();
  bool PointOverWindow(win::LPARAM clientPoint) const;
  void HandleTimer(win::UINT_PTR id);

  // Siting, called by the site.
  void Site(const std::shared_ptr<ControlSite>& site, std::string name, win::HWND parentWindow);
  void SetTabIndexValue(int index) { tabIndex_ = index; }
  void SetName(std::string name) { name_ = std::move(name); }
  AmbientProperties& MutableAmbient() { return ambient_; }
  // After the property notification: notifications flow from here on.
  void MarkReady();
  void RenewWindowDC();
  bool Ready() const { return ready_ && window_ != 0; }
  // Terminate, then the window goes.
  void Unsite();

  void CreateImage();
  void DestroyImage();

  void AddTimer(DesignTimer* timer);
  void RemoveTimer(DesignTimer* timer);
  win::UINT_PTR NextTimerId() { return nextTimerId_++; }

  std::string typeName_;
  std::string name_;
  std::weak_ptr<ControlSite> site_;
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  int tabIndex_ = 0;
  bool tabStop_ = true;
  bool visible_ = true;

  win::HWND window_ = 0;
  win::HDC windowDC_ = 0;
  bool enabled_ = true;
  int16_t mousePointer_ = vbDefault;
  std::shared_ptr<StdPicture> mouseIcon_;
  int16_t oleDropMode_ = vbOLEDropNone;
  std::string accessKeys_;
  std::string toolTipText_;
  bool trackingPointer_ = false;
  bool canGetFocus_ = true;
  bool forwardFocus_ = false;
  bool defaultCancel_ = false;
  std::set<std::string> changedProperties_;
  AmbientProperties ambient_;
  bool ready_ = false;
  bool leftPressed_ = false;  // a left press began over the control: its release may click

  bool autoRedraw_ = false;
  win::HDC imageDC_ = 0;
  win::HBITMAP imageBitmap_ = 0;
  win::HGDIOBJ imageOldBitmap_ = 0;

  std::vector<DesignTimer*> timers_;
  win::UINT_PTR nextTimerId_ = 1;
};

}  // namespace host
