// The modal show of a form.
#include "about/ModalForm.h"

#include <vector>

#include "platform/user/ModalLoop.h"
#include "platform/user/Windows.h"

namespace zarvel {

using namespace win;

namespace {

// Disables the program's other enabled top-level windows; answers them so
// that exactly these are enabled again afterwards.
std::vector<HWND> DisableOthers(HWND keep) {
  std::vector<HWND> disabled;
  const DWORD thread = GetCurrentThreadId();
  for (HWND h = GetTopWindow(0); h != 0; h = GetWindow(h, GW_HWNDNEXT)) {
    if (h == keep || GetWindowThreadProcessId(h, nullptr) != thread) continue;
    if (IsWindowVisible(h) && IsWindowEnabled(h)) disabled.push_back(h);
  }
  for (HWND h : disabled) EnableWindow(h, FALSE);
  return disabled;
}

}  // namespace

bool ModalForm::Show(host::Form& form, const std::function<void()>& activated) {
  const HWND window = form.hWnd();
  if (window == 0) return false;
  const HWND oldFocus = GetFocus();
  const std::vector<HWND> disabled = DisableOthers(window);
  form.Show();
  if (activated) activated();
  const bool ended = ModalLoop::Run(
      window, [window] { return !IsWindow(window); }, [](MSG&) { return false; });
  if (IsWindow(window)) form.Unload();
  for (HWND h : disabled)
    if (IsWindow(h)) EnableWindow(h, TRUE);
  if (oldFocus != 0 && IsWindow(oldFocus)) SetFocus(oldFocus);
  return ended;
}

}  // namespace zarvel
