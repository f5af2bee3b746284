// A form: its window, its settings, and the controls it holds.
#include "host/forms/Form.h"

#include <algorithm>

#include "host/container/ControlFactory.h"
#include "host/container/HostWindowClass.h"
#include "host/container/WindowObjects.h"
#include "host/controls/IntrinsicControls.h"
#include "host/values/RuntimeError.h"
#include "host/values/TextFold.h"
#include "host/container/UserControlToolTip.h"
#include "platform/gdi/Gdi.h"
#include "platform/system/DebugOutput.h"
#include "platform/system/OleColor.h"
#include "platform/user/Windows.h"

namespace host {

using namespace win;

namespace {

constexpr const char* kClassName = "ZarvelForm";

using LiveForms = WindowObjects<Form>;

// A colour that can't be translated comes out as white rather than failing the paint.
COLORREF Resolve(uint32_t oleColour) {
  COLORREF c = 0;
  return SUCCEEDED(OleTranslateColor(oleColour, 0, &c)) ? c : RGB(255, 255, 255);
}

}  // namespace

// Members initialise in declaration order, so name_ must be declared ahead of caption_, which
// copies it.
Form::Form(std::string name, bool userMode) : name_(std::move(name)), caption_(name_), userMode_(userMode) {}

// Work that needs weak_from_this can't be done in the constructor, as no shared_ptr owns the form
// yet; hence the font listener and the window are set up here.
std::shared_ptr<Form> Form::Create(std::string name, bool userMode, int width, int height) {
  std::shared_ptr<Form> form(new Form(std::move(name), userMode));
  form->font_ = StdFont::Create();
  form->font_->AddListener(form->weak_from_this());
  form->CreateWindowNow(width, height);
  return form;
}

// font_ is still null if creating the font threw in Create, hence the test.
Form::~Form() {
  Unload();
  if (font_) font_->RemoveListener(this);
}

void Form::CreateWindowNow(int width, int height) {
  // A function-local static, so the procedure is registered once, however many forms are created.
  static const WNDPROC procedure = RegisterWindowProcedure(&Form::WindowProcedure);
  EnsureWindowClass(kClassName, procedure);
  window_ = CreateWindowExA(WS_EX_CONTROLPARENT, kClassName, caption_.c_str(), WS_POPUP | WS_CAPTION | WS_CLIPCHILDREN,
                            0, 0, std::max(1, width), std::max(1, height), 0, 0, 0, 0);
  if (window_ == 0) throw RuntimeError(err::OutOfMemory, "Form", "The form's window could not be created");
  // Messages sent while CreateWindowExA runs, WM_CREATE among them, find no form in LiveForms yet
  // and get default handling.
  LiveForms::Add(window_, this);
}

LRESULT Form::WindowProcedure(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
  Form* live = LiveForms::Find(h);
  if (!live) return DefWindowProcA(h, msg, wParam, lParam);
  // Held for the whole message, because a handler may drop the last other reference to the form.
  // The lock fails once destruction has begun, and the message then gets default handling.
  std::shared_ptr<Form> keep = live->weak_from_this().lock();
  if (!keep) return DefWindowProcA(h, msg, wParam, lParam);
  try {
    return keep->HandleMessage(msg, wParam, lParam);
  } catch (const std::exception& e) {
    // An exception must not unwind through the system's window code, so it ends here as debug
    // output and the message counts as handled.
    OutputDebugStringA(("Form " + keep->name_ + ": " + e.what() + "\n").c_str());
    return 0;
  }
}

LRESULT Form::HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_PAINT: Paint(); return 0;
    // Claims the erase is done, since Paint fills the background itself; erasing as well would
    // flicker.
    case WM_ERASEBKGND: return 1;
    case WM_SETFOCUS:
      // The form passes the focus on to its first control in tab order.
      if (userMode_) FocusNext();
      return 0;
    case WM_SIZE:
      if (FormEvents* sink = EventSink()) sink->Resize(*this);
      return 0;
    case WM_CLOSE: Unload(); return 0;
    case WM_KEYDOWN:
    case WM_CHAR:
    case WM_SYSCHAR:
      // Only a key that PreviewKey takes stops here; others go on to default handling, and in
      // design mode PreviewKey isn't asked.
      if (userMode_ && PreviewKey(msg, wParam)) return 0;
      break;
    default: break;
  }
  return DefWindowProcA(window_, msg, wParam, lParam);
}

void Form::Paint() {
  PAINTSTRUCT ps;
  // BeginPaint also validates the update region; without it Windows would keep sending WM_PAINT.
  const HDC dc = BeginPaint(window_, &ps);
  const HBRUSH brush = CreateSolidBrush(Resolve(backColor_));
  FillRect(dc, &ps.rcPaint, brush);
  DeleteObject(brush);
  EndPaint(window_, &ps);
}

FormEvents* Form::EventSink() const {
  // The sink lives as long as the program keeps it; a lock that fails means none.
  auto sink = sink_.lock();
  return sink.get();
}

void Form::ControlClicked(UserControl& control) {
  if (FormEvents* sink = EventSink()) sink->Click(control);
}

// ---- Settings ---------------------------------------------------------------

void Form::SetCaption(std::string caption) {
  if (caption == caption_) return;
  caption_ = std::move(caption);
  changed_ = true;
  if (window_ != 0) SetWindowTextA(window_, caption_.c_str());
}

int Form::ScaleWidth() const {
  RECT r;
  // The client area, without caption bar and borders, so it's smaller than the size given to
  // Resize; 0 once the form is unloaded.
  return window_ != 0 && GetClientRect(window_, &r) ? r.right - r.left : 0;
}

int Form::ScaleHeight() const {
  RECT r;
  return window_ != 0 && GetClientRect(window_, &r) ? r.bottom - r.top : 0;
}

void Form::Resize(int width, int height) {
  if (window_ == 0) return;
  RECT r;
  GetWindowRect(window_, &r);
  // GetWindowRect gives screen coordinates, which MoveWindow can take as they are because this is
  // a popup, not a child window. A real change of size comes back as WM_SIZE and so reaches the
  // event sink.
  MoveWindow(window_, r.left, r.top, std::max(1, width), std::max(1, height), TRUE);
  changed_ = true;
}

void Form::SetBackColor(uint32_t colour) {
  if (colour == backColor_) return;
  backColor_ = colour;
  changed_ = true;
  if (window_ != 0) InvalidateRect(window_, nullptr, TRUE);
  AmbientToAll(AmbientProperties::kBackColor);
}

void Form::SetForeColor(uint32_t colour) {
  if (colour == foreColor_) return;
  foreColor_ = colour;
  changed_ = true;
  // No repaint of the form itself: Paint uses only the back colour.
  AmbientToAll(AmbientProperties::kForeColor);
}

void Form::SetRightToLeft(bool rtl) {
  if (rtl == rightToLeft_) return;
  rightToLeft_ = rtl;
  changed_ = true;
  AmbientToAll(AmbientProperties::kRightToLeft);
}

void Form::SetFont(std::shared_ptr<StdFont> font) {
  if (!font) Raise(err::InvalidPropertyValue, "Form");
  if (font == font_) return;
  // The listener must leave the old font before font_ is replaced, or later changes to that font
  // would still reach the form.
  font_->RemoveListener(this);
  font_ = std::move(font);
  font_->AddListener(weak_from_this());
  changed_ = true;
  AmbientToAll(AmbientProperties::kFont);
}

// Runs when the current font object is altered in place, a case SetFont can't see because the
// pointer stays the same.
void Form::FontChanged(StdFont& font, const std::string& propertyName) {
  (void)font, (void)propertyName;
  changed_ = true;
  AmbientToAll(AmbientProperties::kFont);
}

void Form::SetUserMode(bool userMode) {
  if (userMode == userMode_) return;
  userMode_ = userMode;
  // changed_ is left alone, unlike in the other setters: switching the mode doesn't count as an
  // edit of the form.
  AmbientToAll(AmbientProperties::kUserMode);
}

void Form::Show() {
  if (window_ == 0) return;
  ShowWindow(window_, SW_SHOW);  // the form and every control in it to be painted
  SetActiveWindow(window_);
  if (userMode_ && !ActiveControl()) FocusNext();
  // Paints at once instead of waiting for the message loop to get to WM_PAINT.
  UpdateWindow(window_);
}

void Form::Hide() {
  if (window_ == 0) return;
  for (const auto& c : controls_) UserControlToolTip::Hide(c->hWnd());
  ShowWindow(window_, SW_HIDE);
}

void Form::Unload() {
  // Makes a second call harmless, as when the destructor runs after WM_CLOSE has already unloaded
  // the form.
  if (window_ == 0) return;
  // The sink is told first, while the controls and the window still exist for it to read.
  if (FormEvents* sink = EventSink()) sink->Unload(*this);
  // Controls go first, newest first, each told before its window goes.
  std::vector<std::shared_ptr<UserControl>> leaving;
  // Emptying controls_ before unsiting means that code run by a leaving control finds no
  // half-removed controls in the form's list.
  leaving.swap(controls_);
  for (auto it = leaving.rbegin(); it != leaving.rend(); ++it) UnsiteControl(**it);
  defaultButton_.reset();
  selected_.reset();
  // Taken out before DestroyWindow, so the messages sent during destruction get default handling
  // instead of reaching a form being torn down.
  LiveForms::Remove(window_);
  DestroyWindow(window_);
  window_ = 0;
}

// ---- Ambient properties -----------------------------------------------------

void Form::FillAmbient(UserControl& control) {
  AmbientProperties& a = MutableAmbient(control);
  a.SetUserMode(userMode_);
  a.SetRightToLeft(rightToLeft_);
  a.SetFont(font_);
  a.SetDisplayName(control.Name());
  a.SetBackColor(backColor_);
  a.SetForeColor(foreColor_);
}

void Form::AmbientToAll(const char* propertyName) {
  // The copied pointers also keep each control alive through its own handler, even if that handler
  // removes it from the form.
  const std::vector<std::shared_ptr<UserControl>> controls = controls_;  // a handler may change the list
  for (const auto& c : controls) {
    FillAmbient(*c);
    // A control still initialising gets the new values but no notification; Add marks it ready
    // only after OnInitProperties.
    if (IsReady(*c)) c->OnAmbientChanged(propertyName);
  }
}

// ---- Controls -----------------------------------------------------------------

void Form::CheckNewName(const std::string& name) const {
  if (name.empty()) throw RuntimeError(err::InvalidPropertyValue, "Form", "A control needs a name");
  // A name the form file cannot hold would make the form impossible to save.
  if (!IsValidFormName(name))
    throw RuntimeError(err::InvalidPropertyValue, "Form",
                       "'" + name + "' is not a control name: a letter, then letters, digits or _, at most 40 in all");
  // Control compares without regard to case, so "text1" clashes with "Text1".
  if (Control(name)) throw RuntimeError(err::InvalidPropertyValue, "Form", "A control named '" + name + "' is already on the form");
}

void Form::Site(const std::shared_ptr<UserControl>& control, const std::string& name, int left, int top, int width,
                int height) {
  // Every check comes before SiteControl, so a refused control or name leaves the form unchanged.
  if (!control) Raise(err::ObjectRequired, "Form");
  if (window_ == 0) throw RuntimeError(err::ObjectRequired, "Form", "The form is unloaded");
  if (control->hWnd() != 0) throw RuntimeError(err::InvalidProcedureCall, "Form", "The control is already on a form");
  CheckNewName(name);
  SiteControl(*control, shared_from_this(), name, window_, left, top, width, height);
  // The count before the push is the next free index: the first control gets 0, the third 2.
  SetTabIndexValue(*control, static_cast<int>(controls_.size()));
  controls_.push_back(control);
  // Must come before OnInitProperties, which may already read the ambient font or colours.
  FillAmbient(*control);
}

// The factory exists once per thread; each learns the intrinsic controls
// the first time a form there asks for a type.
ControlFactory& Form::ControlTypes() {
  ControlFactory& factory = ControlFactory::Instance();
  // Per thread, to match the factory: a flag shared by all threads would leave the second thread's
  // factory without the intrinsic types.
  thread_local bool registered = false;
  if (!registered) {
    registered = true;
    controls::RegisterIntrinsicControls(factory);
  }
  return factory;
}

std::shared_ptr<UserControl> Form::Add(const std::string& typeName, const std::string& name, int left, int top,
                                       int width, int height) {
  std::shared_ptr<UserControl> control = ControlTypes().Create(typeName);
  Add(control, name, left, top, width, height);
  return control;
}

void Form::Add(const std::shared_ptr<UserControl>& control, const std::string& name, int left, int top, int width,
               int height) {
  Site(control, name, left, top, width, height);
  try {
    control->OnInitProperties();
  } catch (...) {
    // Undoes the siting, so a control that failed to initialise keeps neither its name nor its
    // place in the tab order.
    Remove(name);
    throw;
  }
  // From here on ambient changes are notified; the first OnResize follows, so a control lays
  // itself out with its properties already set.
  MarkReady(*control);
  control->OnResize();
  InvalidateRect(control->hWnd(), nullptr, FALSE);
  changed_ = true;
}

bool Form::Remove(const std::string& name) {
  auto it = std::find_if(controls_.begin(), controls_.end(),
                         [&](const auto& c) { return EqualsNoCase(c->Name(), name); });
  if (it == controls_.end()) return false;
  // Keeps the control alive after the erase below, which may drop the last other reference.
  std::shared_ptr<UserControl> control = *it;
  // Read now, because the focus is lost once the control's window goes.
  const bool hadFocus = control->HasFocus();
  if (control == defaultButton_.lock()) defaultButton_.reset();  // else the saved form names a control it lacks
  controls_.erase(it);
  // The others close the gap in the tab order.
  for (const auto& c : controls_) {
    // With indexes 0 to 3, removing 1 turns 2 into 1 and 3 into 2, so the next Site can go on
    // using the count as a free index.
    if (c->TabIndex() > control->TabIndex()) SetTabIndexValue(*c, c->TabIndex() - 1);
  }
  UnsiteControl(*control);
  if (hadFocus && userMode_) FocusNext();
  changed_ = true;
  return true;
}

std::shared_ptr<UserControl> Form::Control(const std::string& name) const {
  for (const auto& c : controls_) {
    if (EqualsNoCase(c->Name(), name)) return c;
  }
  return nullptr;
}

std::shared_ptr<UserControl> Form::ControlFromWindow(HWND window) const {
  if (window == 0) return nullptr;
  for (const auto& c : controls_) {
    // IsChild matches at any depth, so a window nested inside a control still leads to that
    // control.
    if (c->hWnd() == window || IsChild(c->hWnd(), window)) return c;
  }
  return nullptr;
}

}  // namespace host
