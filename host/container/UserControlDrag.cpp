// Drag and drop between controls: the source's start, set-data, feedback
// and complete notifications, and each target's drag-over and drop. The
// drag runs its own message loop on the source's capture until a button is
// released or Escape is pressed; timers and painting go on meanwhile.
#include "host/container/DataObject.h"
#include "host/container/UserControlInputState.h"
#include "host/container/UserControl.h"
#include "platform/user/Input.h"
#include "platform/user/Windows.h"

namespace host {

using namespace win;

namespace {

constexpr int16_t kEnter = 0;
constexpr int16_t kLeave = 1;
constexpr int16_t kOver = 2;

bool IsButtonRelease(UINT msg) { return msg == WM_LBUTTONUP || msg == WM_RBUTTONUP || msg == WM_MBUTTONUP; }

// One drag in progress.
class Drag {
 public:
  Drag(UserControl& source, DataObject& data, int32_t allowed)
      : source_(source), data_(data), allowed_(allowed), buttons_(HeldMouseButtons(Input::Instance().MouseKeyFlags())) {}

  int32_t Run(ControlSite& form) {
    SetCapture(source_.hWnd());
    MSG m;
    while (!done_) {
      if (!PeekMessageA(&m, 0, 0, 0, PM_REMOVE)) {
        if (!WaitMessage()) break;  // nothing can arrive any more: the drag is abandoned
        continue;
      }
      if (m.message == WM_QUIT) {
        PostQuitMessage(static_cast<int>(m.wParam));
        break;
      }
      Handle(form, m);
    }
    if (!done_) Leave(m);
    if (GetCapture() == source_.hWnd()) ReleaseCapture();
    return effect_;
  }

 private:
  void Handle(ControlSite& form, const MSG& m) {
    if (m.message == WM_MOUSEMOVE || IsButtonRelease(m.message)) {
      Track(form, m);
      return;
    }
    if (m.message == WM_KEYDOWN && m.wParam == static_cast<WPARAM>(VK_ESCAPE)) {
      Leave(m);
      done_ = true;
      return;
    }
    // Input is the drag's; everything else goes on as usual.
    const bool input = (m.message >= WM_MOUSEFIRST && m.message <= WM_MOUSELAST) ||
                       (m.message >= WM_KEYFIRST && m.message <= WM_KEYLAST);
    if (!input) DispatchMessageA(&m);
  }

  // The control under the pointer that accepts drops, or null.
  std::shared_ptr<UserControl> TargetAt(ControlSite& form, POINT screen) {
    std::shared_ptr<UserControl> c = form.ControlFromWindow(WindowFromPoint(screen));
    if (!c || c->OLEDropMode() != UserControl::vbOLEDropManual || !c->Enabled()) return nullptr;
    return c;
  }

  void Notify(UserControl& target, const MSG& m, int16_t state, bool drop) {
    POINT p = m.pt;
    ScreenToClient(target.hWnd(), &p);
    float x = static_cast<float>(p.x), y = static_cast<float>(p.y);
    int16_t button = buttons_;
    int16_t shift = CurrentShiftState();
    int32_t effect = drop ? effect_ : allowed_;
    if (drop) target.OnOLEDragDrop(data_, effect, button, shift, x, y);
    else target.OnOLEDragOver(data_, effect, button, shift, x, y, state);
    effect_ = effect & allowed_;
  }

  void Track(ControlSite& form, const MSG& m) {
    const std::shared_ptr<UserControl> target = TargetAt(form, m.pt);
    if (IsButtonRelease(m.message)) {
      // The drop goes to the control the pointer was last dragged over.
      if (target && target == over_.lock() && effect_ != DataObject::vbDropEffectNone) Notify(*target, m, kOver, true);
      else Leave(m);
      if (!target) effect_ = DataObject::vbDropEffectNone;
      over_.reset();
      done_ = true;
      return;
    }
    buttons_ = HeldMouseButtons(m.wParam);
    if (target != over_.lock()) {
      Leave(m);
      over_ = target;
      if (target) Notify(*target, m, kEnter, false);
    } else if (target) {
      Notify(*target, m, kOver, false);
    }
    if (!target) effect_ = DataObject::vbDropEffectNone;
    bool defaultCursors = true;
    int32_t feedback = effect_;
    source_.OnOLEGiveFeedback(feedback, defaultCursors);
  }

  void Leave(const MSG& m) {
    if (auto previous = over_.lock()) {
      Notify(*previous, m, kLeave, false);
      effect_ = DataObject::vbDropEffectNone;
    }
    over_.reset();
  }

  UserControl& source_;
  DataObject& data_;
  int32_t allowed_;
  int32_t effect_ = DataObject::vbDropEffectNone;
  int16_t buttons_ = 0;  // held at the last move
  std::weak_ptr<UserControl> over_;
  bool done_ = false;
};

}  // namespace

void UserControl::OLEDrag() {
  const std::shared_ptr<ControlSite> form = Parent();
  if (!form || window_ == 0 || !form->UserMode()) return;
  std::shared_ptr<UserControl> keep = shared_from_this();
  DataObject data;
  data.SetDataRequest([this](DataObject& d, int16_t format) { OnOLESetData(d, format); });
  int32_t allowed = DataObject::vbDropEffectCopy | DataObject::vbDropEffectMove;
  OnOLEStartDrag(data, allowed);
  int32_t effect = DataObject::vbDropEffectNone;
  if (allowed != DataObject::vbDropEffectNone) effect = Drag(*this, data, allowed).Run(*form);
  data.SetDataRequest(nullptr);
  OnOLECompleteDrag(effect);
}

}  // namespace host
