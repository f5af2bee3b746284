// Where top-level windows appear. The window manager tells the current
// display about every top-level window (created, destroyed, moved or sized,
// shown or hidden, raised, retitled), about every change of a window's
// surface, about cursor changes and modal popups; the display in turn hands
// the input it receives to the sink the window manager registered
// (DisplaySink.h), which feeds it into the input synthesis, so real devices
// and tests take the same path.
//
// Threading: everything runs on the one user-interface thread.
//
// Surfaces: each top-level window owns a 32-bpp surface of its size
// (DisplaySink::Surface); child windows draw into their top-level window's
// surface. A display shows a window by copying from that surface;
// SurfacePainted says which part changed.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/Types.h"
#include "platform/display/DisplaySink.h"

namespace win {

class Display {
 public:
  virtual ~Display() = default;

  // "headless", "x11", ...
  virtual std::string Name() const = 0;

  // Top-level windows. Rectangles are in screen coordinates.
  virtual void WindowCreated(HWND window, const RECT& screenRect, bool visible) = 0;
  virtual void WindowDestroyed(HWND window) = 0;
  virtual void WindowMoved(HWND window, const RECT& screenRect) = 0;  // position and/or size
  virtual void WindowShown(HWND window, bool visible) = 0;
  // The stacking order of top-level windows changed (one was raised or lowered).
  virtual void ZOrderChanged() {}
  virtual void WindowTextChanged(HWND /*window*/, const std::string& /*text*/) {}

  // Part of a top-level window's surface changed; surfaceRect is in that
  // surface's coordinates (0,0 = the window's top-left corner).
  virtual void SurfacePainted(HWND topLevel, const RECT& surfaceRect) = 0;

  // The cursor shape a window asked for (SetCursor while the pointer is over it).
  virtual void CursorChanged(HWND /*window*/, HCURSOR /*cursor*/) {}

  // A modal popup (menu, message box) starts or ends its own loop; a native
  // display may grab the pointer and keyboard for it.
  virtual void ModalPopupStarted(HWND /*popup*/) {}
  virtual void ModalPopupEnded(HWND /*popup*/) {}

  // Turns pending native events into input synthesis calls, waiting up to
  // timeoutMs (kWaitForever: no limit) for the first one. Returns true when
  // anything was delivered. The message loop calls it when it has nothing
  // else to do.
  static constexpr DWORD kWaitForever = 0xFFFFFFFF;
  virtual bool PumpEvents(DWORD timeoutMs) = 0;
  // False when PumpEvents can never deliver anything (headless): the
  // message loop then never waits for input that cannot come.
  virtual bool HasInputSource() const = 0;

  // The display in use. Chosen on first use: the headless display when the
  // environment has no DISPLAY or ZARVEL_DISPLAY=headless, otherwise the
  // native factory's display (when one was set and it made one), else headless.
  static Display& Current();
  // Replaces the display in use (null: back to headless). Windows that exist
  // already are announced to the new display.
  static void Install(std::unique_ptr<Display> display);
  // Forgets the display in use: the next Current() chooses again.
  static void Reset();
  // A native backend registers how to make its display; it returns null
  // when it cannot open one (the headless display is used then).
  using Factory = std::function<std::unique_ptr<Display>()>;
  static void SetNativeFactory(Factory factory);

  // The window manager registers itself once it starts; it must outlive
  // every display. Null: none (what Sink() answers then knows no windows).
  static void SetSink(DisplaySink* sink);
  static DisplaySink& Sink();
};

}  // namespace win
