// The access-key letters of a caption, and the report of an unexpected failure.
#include "control/modZarvel.h"

#include <gtest/gtest.h>

#include "host/values/RuntimeError.h"
#include "platform/user/MessageBox.h"

namespace zarvel {
namespace {

struct KeysCase {
  const char* caption;
  const char* keys;
};

class AccessKeysTest : public ::testing::TestWithParam<KeysCase> {};

TEST_P(AccessKeysTest, LettersAndDigitsAfterAnAmpersand) {
  EXPECT_EQ(modZarvel::GetAccessKeys(GetParam().caption), GetParam().keys);
}

INSTANTIATE_TEST_SUITE_P(Cases, AccessKeysTest,
                         ::testing::Values(KeysCase{"&Save", "S"},      //
                                           KeysCase{"A&b c&D", "BD"},   // several, upper case
                                           KeysCase{"Fish && Chips", ""},  // a pair marks nothing here
                                           KeysCase{"a&&b", "B"},       // the second of a pair is looked at
                                           KeysCase{"End&", ""},        // an ampersand that ends the text
                                           KeysCase{"&1 &- &z", "1Z"},  // digits; punctuation adds nothing
                                           KeysCase{"", ""},            //
                                           KeysCase{"\xC3\xA9&\xC3\xA9", ""}));  // bytes of other letters

TEST(AccessKeysReportTest, AnUnexpectedFailureShowsTheReportAndRaises65535) {
  win::StartMessageBoxCapture();
  modZarvel::FailNextGetAccessKeys(5);
  std::int32_t number = 0;
  try {
    modZarvel::GetAccessKeys("&Open");
  } catch (const host::RuntimeError& e) {
    number = e.Number();
  }
  win::StopMessageBoxCapture();
  EXPECT_EQ(number, 65535);
  ASSERT_EQ(win::CapturedMessageBoxes().size(), 1u);
  const auto& box = win::CapturedMessageBoxes()[0];
  EXPECT_EQ(box.caption, "Application Error");
  EXPECT_EQ(box.text,
            "ZarvelCtl has encountered a problem. We are sorry for the inconvenience.\r\n\r\n"
            "Module: modZarvel\r\nProcedure: GetAccessKeys\r\nLine Number: 0\r\n\r\n"
            "Invalid procedure call or argument (5)");
  // Nothing is left armed: the next call works.
  EXPECT_EQ(modZarvel::GetAccessKeys("&Open"), "O");
}

}  // namespace
}  // namespace zarvel
