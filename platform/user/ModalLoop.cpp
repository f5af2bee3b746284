// The modal popup loop.
#include "platform/user/ModalLoop.h"

#include "platform/display/Display.h"
#include "platform/user/Windows.h"

namespace win {

namespace {

struct LoopState {
  ModalLoopHook hook;
  int depth = 0;
};

LoopState& State() {
  static LoopState state;
  return state;
}

}  // namespace

void SetModalLoopHook(ModalLoopHook hook) { State().hook = std::move(hook); }

bool ModalLoop::Active() { return State().depth > 0; }

bool ModalLoop::Run(HWND popup, const std::function<bool()>& finished, const Filter& filter,
                    const std::function<void()>& idle) {
  LoopState& state = State();
  ++state.depth;
  Display::Current().ModalPopupStarted(popup);
  bool ended = true;
  bool readSinceIdle = true;
  while (!finished()) {
    MSG m;
    if (PeekMessageA(&m, 0, 0, 0, PM_REMOVE)) {
      readSinceIdle = true;
      if (m.message == WM_QUIT) {
        PostQuitMessage(static_cast<int>(m.wParam));
        ended = false;
        break;
      }
      if (!filter(m)) {
        TranslateMessage(&m);
        DispatchMessageA(&m);
      }
      continue;
    }
    if (idle && readSinceIdle) {
      readSinceIdle = false;
      idle();
      if (finished()) break;
      if (PeekMessageA(&m, 0, 0, 0, PM_NOREMOVE)) continue;
    }
    // Copy the hook: it may replace itself.
    if (ModalLoopHook hook = state.hook) {
      hook(popup);
    } else if (!Display::Current().HasInputSource()) {
      ended = false;  // no user can ever answer: dismiss rather than spin on timers
      break;
    }
    if (finished()) break;
    if (PeekMessageA(&m, 0, 0, 0, PM_NOREMOVE)) continue;
    if (!WaitMessage()) {
      ended = false;  // nothing can ever arrive: give up instead of hanging
      break;
    }
  }
  Display::Current().ModalPopupEnded(popup);
  --state.depth;
  return ended;
}

}  // namespace win
