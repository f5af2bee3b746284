// A form fixture for work at the limits: Zarvel registered, the control's
// styles and looks as lists to run through, a way to dress a control with
// something of everything, and a watch on error boxes, since the control
// reports an unexpected failure in one instead of raising it.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "control/Zarvel.h"
#include "tests/support/FormFixture.h"

namespace zarvel::test {

inline constexpr std::array<std::int32_t, 4> kStyles{zvStyleStandard, zvStyleDropdown, zvStyleDropdownRight,
                                                     zvStyleSplitDropdown};

// The classic look with each of its borders, the visual-styles look and
// the themed one.
inline constexpr int kLooks = 7;
inline constexpr int kVisualStylesLook = 5;
void ApplyLook(Zarvel& z, int look);
const char* LookName(int look);

class LimitsFixture : public FormFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A new Zarvel on `form` (the fixture's form when null) at the box.
  std::shared_ptr<Zarvel> AddZarvel(const std::string& name, int left, int top, int width, int height,
                                    host::Form* form = nullptr);
  // Style and look from the number, a caption, and on some a picture, word
  // wrap, hot effects or dropdown items: what a real form holds.
  static void Dress(Zarvel& z, int n);
  // The error boxes shown since set-up, as "caption: text" lines.
  static std::string ErrorBoxes();
};

}  // namespace zarvel::test
