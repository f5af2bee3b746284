// The control container's base: the window, its class and procedure, the
// site, the properties the host holds for the control, and the
// automatic-redraw image.
#include "host/container/UserControl.h"

#include <algorithm>
#include <cctype>

#include "host/container/DesignTimer.h"
#include "host/container/HostWindowClass.h"
#include "host/values/RuntimeError.h"
#include "host/container/UserControlToolTip.h"
#include "host/container/WindowObjects.h"
#include "platform/gdi/Gdi.h"
#include "platform/system/DebugOutput.h"
#include "platform/system/OleColor.h"
#include "platform/user/Windows.h"

namespace host {

using namespace win;

namespace {

// Joins a control object to its child window. Site creates the window and enters it in
// LiveControls, WindowProcedure finds the control there, and HandleMessage passes each message to
// its handler. Site, MarkReady and Unsite come in that order: outside the ready span messages get
// the default treatment, apart from the device context renewed on WM_SIZE. Properties set before
// siting wait in fields that Site turns into window styles and position. With automatic redraw a
// memory image takes the drawing, and painting copies it to the window.
constexpr const char* kClassName = "ZarvelUserControl";

// A window without a live control is answered by the defaults.
using LiveControls = WindowObjects<UserControl>;

}  // namespace

UserControl::UserControl(std::string typeName) : typeName_(std::move(typeName)) {}

UserControl::~UserControl() {
  // The derived parts are gone: nothing may reach them through the window.
  ready_ = false;
  // A timer may outlive the control. Without this its destructor would call RemoveTimer on an
  // object that no longer exists.
  for (DesignTimer* timer : timers_) timer->OwnerGone();
  if (window_ != 0) {
    UserControlToolTip::Hide(window_);
    // The entry goes before DestroyWindow, so messages sent during the destruction no longer reach
    // this half-destroyed object.
    LiveControls::Remove(window_);
    DestroyImage();
    if (windowDC_ != 0) ReleaseDC(window_, windowDC_);
    DestroyWindow(window_);
  }
}

void UserControl::Site(const std::shared_ptr<ControlSite>& site, std::string name, HWND parentWindow) {
  // The static local registers the procedure once, and all controls share it.
  static const WNDPROC procedure = RegisterWindowProcedure(&UserControl::WindowProcedure);
  EnsureWindowClass(kClassName, procedure);
  site_ = site;
  name_ = std::move(name);
  DWORD style = WS_CHILD | WS_CLIPSIBLINGS;
  // Visibility and enabling chosen before siting take effect here, through the style bits.
  if (visible_) style |= WS_VISIBLE;
  if (!enabled_) style |= WS_DISABLED;
  window_ = CreateWindowExA(0, kClassName, name_.c_str(), style, left_, top_, width_, height_, parentWindow, 0, 0, 0);
  if (window_ == 0) throw RuntimeError(err::OutOfMemory, typeName_, "The control's window could not be created");
  // New windows go below their siblings; a control sited later lies above
  // the ones before it, as the form's order of controls has it.
  SetWindowPos(window_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  // Messages sent while the window was being created found no entry and went to the defaults.
  LiveControls::Add(window_, this);
  windowDC_ = GetDC(window_);
  // Timers made before the window existed could not start, so they are armed now. A tick that
  // comes before MarkReady is not passed on.
  for (DesignTimer* timer : timers_) timer->Arm();
}

void UserControl::MarkReady() { ready_ = true; }

// A window's device context is clipped to the size the window had when it
// was taken, so a resized window gets a new one.
void UserControl::RenewWindowDC() {
  if (windowDC_ != 0) ReleaseDC(window_, windowDC_);
  windowDC_ = GetDC(window_);
}

void UserControl::Unsite() {
  // A second call, or one for a control never sited, does nothing.
  if (window_ == 0) return;
  if (ready_) {
    try {
      // The control still has its window, device context, image and site while it terminates. An
      // exception is only logged, so that the teardown below still takes place.
      OnTerminate();
    } catch (const std::exception& e) {
      OutputDebugStringA((typeName_ + " terminate: " + e.what() + "\n").c_str());
    }
  }
  ready_ = false;
  // Disarm kills the platform timer through the window, so it must come before window_ is cleared.
  // The timers stay in the list, and siting the control again would arm them.
  for (DesignTimer* timer : timers_) timer->Disarm();
  UserControlToolTip::Hide(window_);
  trackingPointer_ = false;
  LiveControls::Remove(window_);
  DestroyImage();
  if (windowDC_ != 0) ReleaseDC(window_, windowDC_);
  windowDC_ = 0;
  DestroyWindow(window_);
  window_ = 0;
  site_.reset();
}

LRESULT UserControl::WindowProcedure(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
  UserControl* live = LiveControls::Find(h);
  if (!live) return DefWindowProcA(h, msg, wParam, lParam);
  // This happens even before the control is ready, and ahead of HandleSize, whose new image is
  // made from windowDC_.
  if (msg == WM_SIZE) live->RenewWindowDC();
  if (!live->Ready()) return DefWindowProcA(h, msg, wParam, lParam);
  UserControl& self = *live;
  // Keep the control alive while its notification runs: a handler may
  // remove it from the form.
  std::shared_ptr<UserControl> keep = self.weak_from_this().lock();
  try {
    return self.HandleMessage(msg, wParam, lParam);
  } catch (const std::exception& e) {
    // A notification's failure ends that notification only.
    OutputDebugStringA((self.typeName_ + " " + self.name_ + ": " + e.what() + "\n").c_str());
    return 0;
  }
}

LRESULT UserControl::HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_PAINT: HandlePaint(); return 0;
    case WM_ERASEBKGND: return 1;  // the control paints every pixel itself
    case WM_SIZE: HandleSize(); return 0;
    case WM_SETCURSOR:
      if (HandleSetCursor()) return TRUE;
      break;
    case WM_TIMER: HandleTimer(wParam); return 0;
    case WM_MOUSEHOVER: HandleHover(); return 0;
    case WM_MOUSELEAVE: HandleLeave(); return 0;
    case WM_GETDLGCODE: return 0;
    default:
      // A handler that answers false leaves the message to the default procedure at the end.
      if (msg >= WM_MOUSEFIRST && msg <= WM_MOUSELAST && HandleMouse(msg, wParam, lParam)) return 0;
      if (((msg >= WM_KEYFIRST && msg <= WM_KEYLAST) || msg == WM_SETFOCUS || msg == WM_KILLFOCUS) &&
          HandleKey(msg, wParam, lParam))
        return 0;
      break;
  }
  return DefWindowProcA(window_, msg, wParam, lParam);
}

void UserControl::HandlePaint() {
  PAINTSTRUCT ps;
  // BeginPaint also clears the window's update region; without it WM_PAINT would keep coming.
  const HDC dc = BeginPaint(window_, &ps);
  if (autoRedraw_ && imageDC_ != 0) {
    BitBlt(dc, 0, 0, ScaleWidth(), ScaleHeight(), imageDC_, 0, 0, SRCCOPY);
  } else {
    OnPaint();
  }
  EndPaint(window_, &ps);
}

void UserControl::HandleSize() {
  // The image gets its new size first, so that what OnResize draws lands in the new image.
  if (autoRedraw_) CreateImage();
  OnResize();
}

void UserControl::HandleTimer(UINT_PTR id) {
  for (DesignTimer* timer : timers_) {
    if (timer->id_ == id) {
      timer->Tick();
      // The loop must not go on after a tick: the notification may add or remove timers, which
      // would invalidate the iteration.
      return;
    }
  }
}

// ---- Site -----------------------------------------------------------------------

void UserControl::Move(int left, int top, int width, int height) {
  left_ = left;
  top_ = top;
  width_ = std::max(0, width);
  height_ = std::max(0, height);
  // A changed size comes back as WM_SIZE, which renews the device context and, once ready, leads
  // to OnResize. Without a window the stored box waits for Site.
  if (window_ != 0) MoveWindow(window_, left_, top_, width_, height_, TRUE);
}

void UserControl::SetVisible(bool visible) {
  visible_ = visible;
  if (window_ == 0) return;
  ShowWindow(window_, visible ? SW_SHOWNA : SW_HIDE);
  if (!visible) UserControlToolTip::Hide(window_);
  if (!visible && HasFocus()) {
    if (auto form = Parent()) form->FocusNext();
  }
}

// ---- Window ---------------------------------------------------------------------

HDC UserControl::hDC() const { return autoRedraw_ && imageDC_ != 0 ? imageDC_ : windowDC_; }

int UserControl::ScaleWidth() const {
  RECT r;
  // The client area is asked from the window when there is one; before siting, the stored width
  // stands in for it.
  return window_ != 0 && GetClientRect(window_, &r) ? r.right - r.left : width_;
}

int UserControl::ScaleHeight() const {
  RECT r;
  return window_ != 0 && GetClientRect(window_, &r) ? r.bottom - r.top : height_;
}

void UserControl::SetEnabled(bool enabled) {
  const bool changed = enabled != enabled_;
  enabled_ = enabled;
  if (window_ == 0) return;
  // The focus is read before the window is disabled, so the later step does not depend on what
  // disabling does to it.
  const bool hadFocus = HasFocus();
  EnableWindow(window_, enabled ? TRUE : FALSE);
  if (changed) InvalidateRect(window_, nullptr, FALSE);  // a control looks different when disabled
  if (!enabled) UserControlToolTip::Hide(window_);
  if (!enabled && hadFocus) {
    if (auto form = Parent()) form->FocusNext();
  }
}

void UserControl::SetMousePointer(int16_t pointer) {
  // The values 0 to 15 and vbCustom are accepted. The check comes before the assignment, so a
  // refused value such as -1 leaves the old pointer in place.
  if ((pointer < 0 || pointer > 15) && pointer != vbCustom) Raise(err::InvalidPropertyValue, typeName_);
  mousePointer_ = pointer;
}

void UserControl::SetOLEDropMode(int16_t mode) {
  if (mode != vbOLEDropNone && mode != vbOLEDropManual) Raise(err::InvalidPropertyValue, typeName_);
  oleDropMode_ = mode;
}

void UserControl::SetAccessKeys(std::string keys) {
  // The cast to unsigned char is needed because toupper is undefined for negative values, which
  // characters above 127 can have.
  for (char& c : keys) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  accessKeys_ = std::move(keys);
}

void UserControl::SetToolTipText(std::string text) {
  // Setting the same text again returns early, so it does not mark the container as changed.
  if (text == toolTipText_) return;
  toolTipText_ = std::move(text);
  if (toolTipText_.empty() && window_ != 0) UserControlToolTip::Hide(window_);
  PropertyChanged("ToolTipText");
}

void UserControl::SetFocus() {
  // A control that cannot take the focus ignores the request without an error.
  if (window_ == 0 || !canGetFocus_ || !enabled_ || !visible_) return;
  win::SetFocus(window_);
}

bool UserControl::HasFocus() const { return window_ != 0 && GetFocus() == window_; }

void UserControl::PropertyChanged(const std::string& propertyName) {
  // Values set before MarkReady, such as those given while the control is being set up, do not
  // count as changes and do not mark the container.
  if (!ready_) return;
  changedProperties_.insert(propertyName);
  if (auto form = Parent()) form->SetChanged(true);
}

bool UserControl::PropertyNeedsSaving(const std::string& propertyName) const {
  return changedProperties_.count(propertyName) != 0;
}

// ---- Automatic redraw -------------------------------------------------------

void UserControl::SetAutoRedraw(bool on) {
  if (on == autoRedraw_) return;
  autoRedraw_ = on;
  if (on) CreateImage();
  else DestroyImage();
}

// A new image keeps what the old one held where they overlap; the rest starts white.
void UserControl::CreateImage() {
  if (window_ == 0) return;
  // A bitmap needs at least one pixel each way: a control 0 wide and 30 high gets an image of 1 by
  // 30.
  const int w = std::max(1, ScaleWidth());
  const int h = std::max(1, ScaleHeight());
  const HDC dc = CreateCompatibleDC(windowDC_);
  // The bitmap is made to match windowDC_ and not dc, because a new memory context holds a
  // monochrome bitmap and would give a monochrome image.
  const HBITMAP bitmap = CreateCompatibleBitmap(windowDC_, w, h);
  const HGDIOBJ old = SelectObject(dc, bitmap);
  const RECT all{0, 0, w, h};
  FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  // The copy must come before DestroyImage frees the old image. Going from 100 by 50 to 120 by 40
  // keeps the left 100 by 40 pixels and leaves 20 white columns on the right.
  if (imageDC_ != 0) BitBlt(dc, 0, 0, w, h, imageDC_, 0, 0, SRCCOPY);
  DestroyImage();
  imageDC_ = dc;
  imageBitmap_ = bitmap;
  imageOldBitmap_ = old;
}

void UserControl::DestroyImage() {
  if (imageDC_ == 0) return;
  // A bitmap cannot be deleted properly while it is selected, so the context's first bitmap is put
  // back before both are freed.
  SelectObject(imageDC_, imageOldBitmap_);
  DeleteObject(imageBitmap_);
  DeleteDC(imageDC_);
  imageDC_ = 0;
  imageBitmap_ = 0;
  imageOldBitmap_ = 0;
}

void UserControl::Refresh() {
  if (window_ == 0) return;
  if (autoRedraw_ && imageDC_ != 0) {
    BitBlt(windowDC_, 0, 0, ScaleWidth(), ScaleHeight(), imageDC_, 0, 0, SRCCOPY);
    // The window now shows the whole image, so a pending WM_PAINT would only repeat the copy and
    // is cancelled.
    ValidateRect(window_, nullptr);
    return;
  }
  InvalidateRect(window_, nullptr, FALSE);
  // UpdateWindow sends WM_PAINT at once, so the painting is done before Refresh returns.
  UpdateWindow(window_);
}

// ---- Timers -------------------------------------------------------------------

void UserControl::AddTimer(DesignTimer* timer) { timers_.push_back(timer); }

void UserControl::RemoveTimer(DesignTimer* timer) {
  // The list does not own its timers; removing one only forgets the pointer, and a timer not in
  // the list is no error.
  timers_.erase(std::remove(timers_.begin(), timers_.end(), timer), timers_.end());
}

}  // namespace host
