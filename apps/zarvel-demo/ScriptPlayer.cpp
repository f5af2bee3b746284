// The demo script player.
#include "apps/zarvel-demo/ScriptPlayer.h"

#include "platform/Rect.h"
#include "platform/display/Screenshot.h"
#include "platform/user/Clock.h"
#include "platform/user/InputSynthesis.h"
#include "platform/user/ModalLoop.h"
#include "platform/user/Windows.h"

namespace demo {

ScriptPlayer::ScriptPlayer(DemoScript script, win::HWND form) : script_(std::move(script)), form_(form) {
  // A modal popup runs its own loop and the program's loop waits meanwhile, so this hook carries
  // the script on. popup_ is set only while the hook runs, which tells Screenshot that a menu is
  // open.
  win::SetModalLoopHook([this](win::HWND popup) {
    popup_ = popup;
    RunWhileIdle();
    popup_ = 0;
  });
}

// The hook captured `this`, so it must not outlive the player.
ScriptPlayer::~ScriptPlayer() { win::SetModalLoopHook(nullptr); }

void ScriptPlayer::RunWhileIdle() {
  win::MSG pending;
  // PM_NOREMOVE only looks: the message stays for the loop that called. next_ moves on before the
  // step runs, so a nested call from the hook would go on with the following step and not repeat
  // this one.
  while (!Done() && error_.empty() && !win::PeekMessageA(&pending, 0, 0, 0, win::PM_NOREMOVE))
    Run(script_.Steps()[next_++]);
}

void ScriptPlayer::MoveTo(int x, int y) const {
  win::POINT p{x, y};
  win::ClientToScreen(form_, &p);
  win::MouseMoveTo(p.x, p.y);
}

bool ScriptPlayer::Screenshot(const std::string& path) const {
  // An open menu is a window of its own: the screen shows it over the form.
  if (popup_ && win::IsWindow(popup_)) {
    win::RECT form, popup, both;
    win::GetWindowRect(form_, &form);
    win::GetWindowRect(popup_, &popup);
    win::UnionRect(&both, &form, &popup);
    // When the screen area cannot be saved, the form's window alone is written instead.
    if (win::SaveScreenAreaPng(both, path)) return true;
  }
  return win::SaveWindowPng(form_, path);
}

void ScriptPlayer::Run(const ScriptStep& step) {
  using K = ScriptStep::Kind;
  switch (step.kind) {
    case K::Move: MoveTo(step.x, step.y); break;
    case K::Down: win::MouseDown(win::MouseButton::Left); break;
    case K::Up: win::MouseUp(win::MouseButton::Left); break;
    case K::Click:
      MoveTo(step.x, step.y);
      win::MouseClick(win::MouseButton::Left);
      break;
    case K::Key:
      for (int vk : step.modifiers) win::KeyDown(vk);
      win::KeyDown(step.key);
      win::KeyUp(step.key);
      // Modifiers are released in reverse. Alt+Shift+S presses Alt, Shift, S, then releases S,
      // Shift, Alt, so the modifiers are down for both halves of the key.
      for (auto vk = step.modifiers.rbegin(); vk != step.modifiers.rend(); ++vk) win::KeyUp(*vk);
      break;
    case K::Wait:
      // Time passes; the timers it makes due are read by whichever loop runs.
      win::Clock::WaitUntil(win::Clock::Now() + static_cast<win::DWORD>(step.ms));
      break;
    case K::Screenshot:
      // A set error_ stops RunWhileIdle, so no later step runs.
      if (!Screenshot(step.path)) error_ = "line " + std::to_string(step.line) + ": cannot write " + step.path;
      break;
  }
}

}  // namespace demo
