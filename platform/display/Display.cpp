// The display in use and how it is chosen.
#include "platform/display/Display.h"

#include <cstdlib>
#include <cstring>

#include "platform/display/HeadlessDisplay.h"

namespace win {

namespace {

// The sink before the window manager has started: no windows yet, and no
// window for input to go to.
class NoWindows : public DisplaySink {
 public:
  std::vector<HWND> TopLevelWindows() override { return {}; }
  bool ScreenRect(HWND, RECT*) override { return false; }
  bool IsVisible(HWND) override { return false; }
  std::shared_ptr<Bitmap> Surface(HWND, RECT*) override { return nullptr; }
  HWND TopLevelOf(HWND) override { return 0; }
  TopLevelLook Look(HWND) override { return {}; }
  UINT StandardCursor(HCURSOR) override { return 0; }
  void MouseMoved(int, int) override {}
  void MouseButtonChanged(MouseButton, bool) override {}
  void KeyChanged(int, bool) override {}
  void CharacterTyped(char) override {}
  void Activated(HWND) override {}
  void MovedNatively(HWND, const RECT&) override {}
  void CloseRequested(HWND) override {}
};

struct DisplayState {
  std::unique_ptr<Display> current;
  Display::Factory nativeFactory;
  DisplaySink* sink = nullptr;
};

DisplayState& State() {
  static DisplayState state;
  return state;
}

bool WantsHeadless() {
  const char* setting = std::getenv("ZARVEL_DISPLAY");
  if (setting && std::strcmp(setting, "headless") == 0) return true;
  const char* display = std::getenv("DISPLAY");
  return !display || *display == '\0';
}

// A new display learns of the windows that exist already.
void Announce(Display& display) {
  DisplaySink& windows = Display::Sink();
  const std::vector<HWND> tops = windows.TopLevelWindows();
  for (auto it = tops.rbegin(); it != tops.rend(); ++it) {
    RECT r{};
    windows.ScreenRect(*it, &r);
    display.WindowCreated(*it, r, windows.IsVisible(*it));
  }
}

}  // namespace

Display& Display::Current() {
  DisplayState& s = State();
  if (!s.current) {
    if (!WantsHeadless() && s.nativeFactory) s.current = s.nativeFactory();
    if (!s.current) s.current = std::make_unique<HeadlessDisplay>();
    Announce(*s.current);
  }
  return *s.current;
}

void Display::Install(std::unique_ptr<Display> display) {
  DisplayState& s = State();
  s.current = display ? std::move(display) : std::make_unique<HeadlessDisplay>();
  Announce(*s.current);
}

void Display::Reset() { State().current.reset(); }

void Display::SetNativeFactory(Factory factory) { State().nativeFactory = std::move(factory); }

void Display::SetSink(DisplaySink* sink) { State().sink = sink; }

DisplaySink& Display::Sink() {
  static NoWindows none;
  DisplaySink* sink = State().sink;
  return sink ? *sink : none;
}

}  // namespace win
