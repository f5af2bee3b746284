// A Zarvel on a form, and a way into its private state for the tests that
// set input state directly (input handling comes with its own tests).
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "control/Zarvel.h"
#include "control/ZarvelEvents.h"
#include "drawing/Canvas.h"
#include "host/persistence/PropertyBag.h"
#include "host/pictures/StdPicture.h"
#include "platform/Types.h"
#include "tests/support/FormFixture.h"
#include "theme/qvoTheme.h"

namespace zarvel {

struct ZarvelTestAccess {
  static Canvas& CanvasOf(Zarvel& z) { return *z.ioCanvas; }
  static qvoTheme& ThemeOf(Zarvel& z) { return *z.ioTheme; }
  static bool& IsDropdown(Zarvel& z) { return z.iIsDropdown; }
  static bool& Held(Zarvel& z) { return z.iPressed; }
  static bool& DropHeld(Zarvel& z) { return z.iDropPressed; }
  static bool& Outside(Zarvel& z) { return z.iOutsideButton; }
  static bool& Default(Zarvel& z) { return z.iDefault; }
  static bool& Hot(Zarvel& z) { return z.iHot; }
  static bool& InFocus(Zarvel& z) { return z.iInFocus; }
  static bool& MenuDown(Zarvel& z) { return z.iMenuDown; }
  static bool& Runtime(Zarvel& z) { return z.iRuntime; }
  static std::int32_t& LastButton(Zarvel& z) { return z.iLastButton; }
  static bool& DisallowClick(Zarvel& z) { return z.iDisallowClick; }
  static bool& DropHot(Zarvel& z) { return z.iDropHot; }
  static std::uint32_t Refreshes(const Zarvel& z) { return z.refreshCount_; }
  static win::RECT DropButton(const Zarvel& z) { return z.iDropButton; }
  static void WriteProperties(Zarvel& z, host::PropertyBag& bag) { z.OnWriteProperties(bag); }
  static void AmbientChanged(Zarvel& z, const std::string& name) { z.OnAmbientChanged(name); }
};

// Records the events it is sent, one line each.
class EventLog : public ZarvelEvents {
 public:
  explicit EventLog(const Zarvel* control = nullptr) : control_(control) {}
  void Click() override { lines.push_back(control_ && control_->Value() ? "Click (Value true)" : "Click"); }
  void ContextClick() override { lines.push_back("ContextClick"); }
  std::vector<std::string> lines;

 private:
  const Zarvel* control_;
};

class ZarvelFixture : public test::FormFixture {
 protected:
  void SetUp() override;
  // A new Zarvel on the form at (10, 10).
  std::shared_ptr<Zarvel> AddZarvel(const std::string& name = "Zarvel1", int width = 75, int height = 23);
  // A design-mode form in place of the run-mode one.
  void UseDesignMode();
  // A bitmap picture of one colour (0x00BBGGRR).
  static std::shared_ptr<host::StdPicture> SolidPicture(int width, int height, std::uint32_t colour);
  // The surface's pixel, as 0x00BBGGRR.
  static std::uint32_t Pixel(Zarvel& z, int x, int y);
};

}  // namespace zarvel
