// The fixture for work at the limits.
#include "tests/limits/LimitsFixture.h"

#include "host/forms/Form.h"
#include "items/DropDownItems.h"
#include "platform/user/MessageBox.h"
#include "tests/support/SolidPicture.h"

namespace zarvel::test {

// Numbers below 5 pass straight through as the border style, so look 3 means border style 3. Look
// 5 turns visual styles on over a standard border, and 6 picks the themed border. Both properties
// are set on each call, so nothing of an earlier look lingers in them.
void ApplyLook(Zarvel& z, int look) {
  z.SetUseVisualStyles(look == kVisualStylesLook);
  z.SetBorderStyle(look == 6 ? zvBorderStyleThemed : look < kVisualStylesLook ? look : zvBorderStyleStandard);
}

const char* LookName(int look) {
  // The order must match the numbers ApplyLook takes.
  static constexpr const char* kNames[kLooks] = {"BorderNone",  "BorderStandard", "BorderFlat",  "BorderHeavy",
                                                 "BorderLight", "VisualStyles",   "Themed"};
  return look >= 0 && look < kLooks ? kNames[look] : "?";
}

void LimitsFixture::SetUp() {
  FormFixture::SetUp();
  Zarvel::Register();
  win::StartMessageBoxCapture();
}

void LimitsFixture::TearDown() {
  win::StopMessageBoxCapture();
  FormFixture::TearDown();
}

std::shared_ptr<Zarvel> LimitsFixture::AddZarvel(const std::string& name, int left, int top, int width, int height,
                                                 host::Form* form) {
  auto z = std::make_shared<Zarvel>();
  (form ? *form : *form_).Add(z, name, left, top, width, height);
  return z;
}

void LimitsFixture::Dress(Zarvel& z, int n) {
  z.SetStyle(kStyles[static_cast<std::size_t>(n) % kStyles.size()]);
  // Dividing by the four styles first moves the look on once per full round of styles: n = 21
  // gives style index 1 and look 5. All 28 pairs occur before n = 28 starts over.
  ApplyLook(z, n / static_cast<int>(kStyles.size()) % kLooks);
  z.SetCaption("&Button " + std::to_string(n));
  if (n % 3 == 0) z.SetHotEffects(true);
  if (n % 5 == 0) z.SetWordWrap(true);
  if (n % 7 == 0) z.SetPicture(SolidPicture(8, 8, 0x0000FF));
  if (z.Style() != zvStyleStandard) {
    z.DropDownItems()->Add("first", "First");
    z.DropDownItems()->Add("second", "Second");
  }
}

std::string LimitsFixture::ErrorBoxes() {
  std::string out;
  for (const auto& box : win::CapturedMessageBoxes()) out += box.caption + ": " + box.text + "\n";
  return out;
}

}  // namespace zarvel::test
