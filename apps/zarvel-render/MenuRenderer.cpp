// The menu-open state.
#include "apps/zarvel-render/MenuRenderer.h"

#include "apps/zarvel-render/StateSetter.h"
#include "control/Zarvel.h"
#include "host/forms/FormRenderer.h"
#include "items/DropDownItem.h"
#include "items/DropDownItems.h"
#include "platform/user/InputSynthesis.h"
#include "platform/user/ModalLoop.h"
#include "platform/VirtualKeys.h"
#include "platform/user/Windows.h"

namespace zarvel::render {
namespace {

void AddSampleItems(DropDownItems& items) {
  items.Add("open", "&Open", true, true, false, true);
  items.Add("recent", "Open &recent", true, true, true);
  items.Add("close", "&Close", false);
}

}  // namespace

// The click opens the menu, whose modal loop calls the hook set here. The hook takes both pictures
// while the menu is up and then presses Escape to close it, and the flags tell the code after the
// click how it went.
bool RenderMenuOpen(const std::shared_ptr<Zarvel>& control, const std::string& controlPath,
                    const std::string& menuPath, std::string& error) {
  const auto& items = control->DropDownItems();
  if (items->Count() == 0) AddSampleItems(*items);
  bool opened = false, written = false;
  win::SetModalLoopHook([&](win::HWND popup) {
    // Only the first call with a live window counts. Later calls return at once, so the pictures
    // are not taken again and no second Escape is sent.
    if (opened || !win::IsWindow(popup)) return;
    opened = true;
    // Lets pending paints finish, so that both windows are drawn before their pixels are read.
    host::FormRenderer::DispatchPending();
    // The menu's picture is not tried when the control's could not be written.
    written = host::FormRenderer::SavePng(host::FormRenderer::ClientPixels(control->hWnd()), controlPath) &&
              host::FormRenderer::SavePng(host::FormRenderer::ClientPixels(popup), menuPath);
    win::KeyDown(win::VK_ESCAPE);
    win::KeyUp(win::VK_ESCAPE);
  });
  PointAt(*control, control->Style() == zvStyleSplitDropdown ? DropPart(*control) : Middle(*control));
  win::MouseDown(win::MouseButton::Left);
  win::MouseUp(win::MouseButton::Left);
  host::FormRenderer::DispatchPending();
  // The hook refers to this call's locals, so it is removed before any return that follows.
  win::SetModalLoopHook(nullptr);
  // Checked first, because `written` is also false when no menu came up and would give the wrong
  // message.
  if (!opened) {
    error = "the control's style opens no menu on a click";
    return false;
  }
  if (!written) error = "could not write " + controlPath + " or " + menuPath;
  return written;
}

}  // namespace zarvel::render
