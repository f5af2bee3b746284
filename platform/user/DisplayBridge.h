// The window manager as the displays see it: the top-level windows, their
// surfaces and looks, and native input turned into the input synthesis.
// Registered with Display::SetSink when the window manager starts.
#pragma once

#include "platform/display/DisplaySink.h"

namespace win {

class DisplayBridge : public DisplaySink {
 public:
  // Registers the one bridge with the display layer; later calls do nothing.
  static void Connect();

  std::vector<HWND> TopLevelWindows() override;
  bool ScreenRect(HWND window, RECT* out) override;
  bool IsVisible(HWND window) override;
  std::shared_ptr<Bitmap> Surface(HWND window, RECT* clientArea) override;
  HWND TopLevelOf(HWND window) override;
  TopLevelLook Look(HWND window) override;
  UINT StandardCursor(HCURSOR cursor) override;

  void MouseMoved(int screenX, int screenY) override;
  void MouseButtonChanged(MouseButton button, bool down) override;
  void KeyChanged(int vk, bool down) override;
  void CharacterTyped(char ch) override;
  void Activated(HWND window) override;
  void MovedNatively(HWND window, const RECT& screenRect) override;
  void CloseRequested(HWND window) override;
};

}  // namespace win
