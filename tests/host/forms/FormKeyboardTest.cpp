// Focus, tab order, the default button and access keys, driven by keys the
// platform delivers to the control with the focus.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/ExpectError.h"
#include "platform/user/InputSynthesis.h"
#include "platform/user/Windows.h"
#include "tests/support/FormFixture.h"

namespace {

using namespace win;
using zarvel::test::FormFixture;
using zarvel::test::RecordingControl;

// The lines that contain one of the words.
std::vector<std::string> Only(const std::vector<std::string>& lines, const char* word, const char* other = nullptr) {
  std::vector<std::string> out;
  for (const auto& l : lines) {
    if (l.find(word) != std::string::npos || (other && l.find(other) != std::string::npos)) out.push_back(l);
  }
  return out;
}

class FormKeyboardTest : public FormFixture {
 protected:
  void SetUp() override {
    FormFixture::SetUp();
    text_ = AddRecorder("txtName", 10, 10, 100, 20);
    ok_ = AddRecorder("cmdOK", 10, 40, 80, 24, true);
    cancel_ = AddRecorder("cmdCancel", 100, 40, 80, 24, true);
    other_ = AddRecorder("txtOther", 10, 80, 100, 20);
    form_->Show();
    Pump();
    log_->clear();
  }

  std::shared_ptr<RecordingControl> text_, ok_, cancel_, other_;
};

TEST_F(FormKeyboardTest, TabAndShiftTabWalkTheTabOrderAndWrap) {
  EXPECT_EQ(FocusName(), "txtName");  // showing the form focuses the first in order
  const char* forward[] = {"cmdOK", "cmdCancel", "txtOther", "txtName"};
  for (const char* expected : forward) {
    Press(VK_TAB);
    EXPECT_EQ(FocusName(), expected);
  }
  PressWith(VK_SHIFT, VK_TAB);
  EXPECT_EQ(FocusName(), "txtOther");
  // The consumed Tab reaches the control neither as a key nor as a character.
  for (const std::string& line : *log_) {
    EXPECT_EQ(line.find("KeyDown 9 "), std::string::npos) << line;
    EXPECT_EQ(line.find("KeyPress 9"), std::string::npos) << line;
  }
  EXPECT_EQ(Only(text_->Lines(), "Focus"), (std::vector<std::string>{"LostFocus", "GotFocus", "LostFocus"}));
}

TEST_F(FormKeyboardTest, TabSkipsControlsThatCannotTakeTheFocusAndFollowsTabIndex) {
  ok_->SetEnabled(false);
  cancel_->SetTabStop(false);
  Press(VK_TAB);
  EXPECT_EQ(FocusName(), "txtOther");
  ok_->SetEnabled(true);
  form_->SetTabIndex(*other_, 0);  // moves to the front; the others keep their order
  EXPECT_EQ(other_->TabIndex(), 0);
  EXPECT_EQ(text_->TabIndex(), 1);
  EXPECT_EQ(ok_->TabIndex(), 2);
  EXPECT_EQ(cancel_->TabIndex(), 3);
  Press(VK_TAB);
  EXPECT_EQ(FocusName(), "txtName");
  form_->SetTabIndex(*text_, 99);  // past the end: last
  EXPECT_EQ(text_->TabIndex(), 3);
  Press(VK_TAB);
  EXPECT_EQ(FocusName(), "txtOther");  // wrapped from the last to the first
  other_->SetVisible(false);           // hiding the focused control moves the focus on
  EXPECT_EQ(FocusName(), "cmdOK");
}

TEST_F(FormKeyboardTest, DisplayAsDefaultFollowsTheFocusedButtonElseTheDefault) {
  form_->SetDefaultButton(ok_);
  EXPECT_TRUE(ok_->Ambient().DisplayAsDefault());
  EXPECT_FALSE(cancel_->Ambient().DisplayAsDefault());
  EXPECT_FALSE(text_->Ambient().DisplayAsDefault());
  EXPECT_EQ(ok_->Lines(), std::vector<std::string>{"Ambient DisplayAsDefault"});

  Press(VK_TAB);  // onto cmdOK: it stays the one shown
  Press(VK_TAB);  // onto cmdCancel: it takes the default look from cmdOK
  EXPECT_FALSE(ok_->Ambient().DisplayAsDefault());
  EXPECT_TRUE(cancel_->Ambient().DisplayAsDefault());
  Press(VK_TAB);  // onto a control that is no button: the default button again
  EXPECT_TRUE(ok_->Ambient().DisplayAsDefault());
  EXPECT_FALSE(cancel_->Ambient().DisplayAsDefault());

  auto ambient = [](const RecordingControl& c) {
    int n = 0;
    for (const auto& l : c.Lines()) n += l == "Ambient DisplayAsDefault";
    return n;
  };
  EXPECT_EQ(ambient(*ok_), 3);      // on, off, on
  EXPECT_EQ(ambient(*cancel_), 2);  // on, off
  EXPECT_EQ(ambient(*text_), 0);
}

TEST_F(FormKeyboardTest, EnterReachesTheButtonShownAsDefault) {
  Press(VK_RETURN);  // no default button: Enter is an ordinary key of the focused control
  EXPECT_EQ(text_->Lines(), (std::vector<std::string>{"KeyDown 13 0", "KeyPress 13", "KeyUp 13 0"}));
  log_->clear();

  form_->SetDefaultButton(ok_);
  log_->clear();
  Press(VK_RETURN);
  EXPECT_EQ(ok_->Lines(), std::vector<std::string>{"AccessKeyPress 13"});
  EXPECT_EQ(text_->Lines(), std::vector<std::string>{"KeyUp 13 0"});  // the press was the form's
  log_->clear();

  cancel_->SetFocus();
  Pump();
  log_->clear();
  Press(VK_RETURN);
  EXPECT_EQ(cancel_->Lines(), (std::vector<std::string>{"AccessKeyPress 13", "KeyUp 13 0"}));
  EXPECT_TRUE(ok_->Lines().empty());

  ok_->SetEnabled(false);  // a disabled default button takes no Enter
  other_->SetFocus();
  log_->clear();
  Press(VK_RETURN);
  EXPECT_TRUE(ok_->Lines().empty());
  EXPECT_EQ(other_->Lines().front(), "KeyDown 13 0");
}

TEST_F(FormKeyboardTest, OnlyAButtonCanBeTheDefault) {
  EXPECT_RUNTIME_ERROR(form_->SetDefaultButton(text_), 380);
  EXPECT_EQ(form_->DefaultButton(), nullptr);
  form_->SetDefaultButton(cancel_);
  form_->SetDefaultButton(nullptr);
  EXPECT_FALSE(cancel_->Ambient().DisplayAsDefault());
}

TEST_F(FormKeyboardTest, AltWithALetterReachesTheControlHoldingIt) {
  ok_->SetAccessKeys("o");  // kept in upper case
  cancel_->SetAccessKeys("C");
  EXPECT_EQ(ok_->AccessKeys(), "O");
  PressWith(VK_MENU, 'C');
  EXPECT_EQ(FocusName(), "cmdCancel");
  // The focus first, then the key, as the character was typed.
  EXPECT_EQ(Only(cancel_->Lines(), "Focus", "Access"), (std::vector<std::string>{"GotFocus", "AccessKeyPress 99"}));
  log_->clear();
  PressWith(VK_MENU, 'X');  // nobody holds X
  EXPECT_EQ(FocusName(), "cmdCancel");
  EXPECT_TRUE(ok_->Lines().empty());
}

TEST_F(FormKeyboardTest, TheLetterAloneIsAnAccessKeyOnlyWhileAButtonHasTheFocus) {
  cancel_->SetAccessKeys("C");
  Press('C');  // the focus is on a text control: an ordinary character
  EXPECT_EQ(FocusName(), "txtName");
  EXPECT_EQ(text_->Lines(), (std::vector<std::string>{"KeyDown 67 0", "KeyPress 99", "KeyUp 67 0"}));
  ok_->SetFocus();
  Pump();
  log_->clear();
  Press('C');
  EXPECT_EQ(FocusName(), "cmdCancel");
  EXPECT_EQ(Only(ok_->Lines(), "Key", "Focus"), (std::vector<std::string>{"KeyDown 67 0", "LostFocus", "KeyUp 67 0"}));
  const auto lines = cancel_->Lines();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "AccessKeyPress 99"), lines.end());
}

TEST_F(FormKeyboardTest, ARepeatedAccessKeyStepsThroughItsHoldersAndALabelForwardsTheFocus) {
  ok_->SetAccessKeys("A");
  other_->SetAccessKeys("A");
  PressWith(VK_MENU, 'A');
  EXPECT_EQ(FocusName(), "cmdOK");
  PressWith(VK_MENU, 'A');
  EXPECT_EQ(FocusName(), "txtOther");
  PressWith(VK_MENU, 'A');
  EXPECT_EQ(FocusName(), "cmdOK");

  auto label = AddRecorder("lblName", 10, 120, 60, 16);
  label->SetCanGetFocus(false);
  label->SetForwardFocus(true);
  label->SetAccessKeys("N");
  form_->SetTabIndex(*label, 0);  // just before txtName
  log_->clear();
  PressWith(VK_MENU, 'N');
  EXPECT_EQ(FocusName(), "txtName");
  EXPECT_TRUE(label->Lines().empty());  // it only hands the key on
}

TEST_F(FormKeyboardTest, KeysCarryTheirShiftState) {
  KeyDown(VK_CONTROL);
  KeyDown(VK_SHIFT);
  KeyDown('Q');
  KeyUp('Q');
  KeyUp(VK_SHIFT);
  KeyUp(VK_CONTROL);
  Pump();
  const auto lines = text_->Lines();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "KeyDown 81 3"), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "KeyUp 81 3"), lines.end());
}

}  // namespace
