// The About box: its design and defaults, the texts it is given (a name
// shrunk to fit, the copyright split, the version code tag), the layout
// after a resize, the modal show closed by mouse and keys, the links handed
// to the shell, and a picture of the whole box.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>

#include "about/AboutDefaults.h"
#include "about/frmAbout.h"
#include "platform/display/Screenshot.h"
#include "platform/gdi/Gdi.h"
#include "platform/system/Shell.h"
#include "platform/user/InputSynthesis.h"
#include "platform/user/SystemMetrics.h"
#include "platform/user/Windows.h"
#include "tests/platform/user/ModalSteps.h"
#include "tests/support/FormFixture.h"
#include "tests/support/PixelGrid.h"

namespace zarvel {
namespace {

using host::controls::Label;
using namespace win;

class AboutTest : public test::FormFixture {
 protected:
  void SetUp() override {
    FormFixture::SetUp();
    RecordShellExecute(true);
    about_ = frmAbout::Create();
  }
  void TearDown() override {
    about_.reset();
    RecordShellExecute(false);
    FormFixture::TearDown();
  }

  template <class T = host::UserControl>
  std::shared_ptr<T> Get(const char* name) const {
    return std::dynamic_pointer_cast<T>(about_->Form()->Control(name));
  }
  std::shared_ptr<Label> L(const char* name) const { return Get<Label>(name); }

  // Runs ShowAbout; `look` runs once the box is up, then Enter closes it.
  void ShowAndLook(const std::function<void()>& look, std::string name = {}, std::string copyright = {},
                   const std::string& code = {}, std::shared_ptr<host::StdPicture> watermark = nullptr) {
    test::ModalSteps steps;
    bool looked = false;
    steps.Then([&](HWND) {
      look();
      looked = true;
    });
    steps.Keys({VK_RETURN});
    about_->ShowAbout(std::move(name), {}, std::move(copyright), code, std::move(watermark));
    EXPECT_TRUE(looked);
    EXPECT_FALSE(about_->Loaded()) << "Enter reaches OK, which unloads the box";
  }

  // Clicks the middle of a control of the box, from a step of its loop.
  static void ClickOn(const host::UserControl& control) {
    POINT p{control.Width() / 2, control.Height() / 2};
    ClientToScreen(control.hWnd(), &p);
    MouseMoveTo(p.x, p.y);
    MouseClick(MouseButton::Left);
  }

  std::shared_ptr<frmAbout> about_;
};

TEST_F(AboutTest, LoadsWithTheDefaultsAtItsDesignedPlacesSlightlyAboveTheScreensMiddle) {
  about_->Load();
  ASSERT_TRUE(about_->Loaded());
  EXPECT_EQ(about_->Form()->ScaleWidth(), 466);
  EXPECT_EQ(about_->Form()->ScaleHeight(), 361);

  EXPECT_EQ(L("lblAppName1")->Caption(), AboutDefaults::Title());
  EXPECT_EQ(L("lblAppName1")->Font()->SizePoints(), 14.25) << "the title fits as designed";
  EXPECT_EQ(L("lblAppName2")->Caption(), "Version 1.01.0033");
  EXPECT_EQ(L("lblCopyright1")->Caption(), "Copyright (C) 2026 The Zarvel developers.");
  EXPECT_EQ(L("lblCopyright2")->Caption(), "All rights reserved");
  EXPECT_FALSE(L("lblTag")->Visible());
  EXPECT_EQ(L("lblURL")->Tag(), "https://www.example.com/");
  EXPECT_EQ(L("lblMail")->Tag(), "mailto:support@example.com");
  EXPECT_EQ(L("lblURL")->ToolTipText(), "Visit the Tallisk web site");
  EXPECT_EQ(L("lblMail")->ToolTipText(), "Send email to Technical Support");
  EXPECT_EQ(L("lblMail")->MousePointer(), host::UserControl::vbCustom);
  ASSERT_TRUE(L("lblMail")->MouseIcon());
  EXPECT_EQ(L("lblMail")->MouseIcon()->Type(), host::StdPicture::kIcon);
  EXPECT_TRUE(L("lblURL")->Font()->Underline());
  EXPECT_EQ(L("lblURL")->ForeColor(), 0x00FF0000u);
  EXPECT_TRUE(L("lblTag")->Font()->Bold());
  EXPECT_EQ(L("lblDisclaimer")->Caption(), AboutDefaults::Disclaimer());
  EXPECT_EQ(Get<host::controls::Image>("imgLogo")->Picture()->PixelSize().cx, 46);

  // The version sits 2 pixels under the name, whatever the name's height.
  auto name = L("lblAppName1");
  EXPECT_EQ(L("lblAppName2")->Top(), name->Top() + name->Height() + 2);

  // Across: centred; down: the height counted a quarter more.
  RECT r;
  GetWindowRect(about_->Form()->hWnd(), &r);
  const int sw = GetSystemMetrics(SM_CXSCREEN), sh = GetSystemMetrics(SM_CYSCREEN);
  EXPECT_EQ(r.left, static_cast<int>(std::nearbyint((sw - 466) / 2.0)));
  EXPECT_EQ(r.top, static_cast<int>(std::nearbyint((sh - 361 * 1.25) / 2.0)));
  EXPECT_EQ(about_->MemberDump(), "<iNoDefault>False</iNoDefault>\r\n<iShowCompany>False</iShowCompany>\r\n");
}

// After any resize: the OK button 12 pixels from the right and bottom edges,
// the separator 12 above the warning, the panel down to it, the watermark
// on it at the right edge.
TEST_F(AboutTest, EveryResizeKeepsTheMarginsAndTheSeparatorLayout) {
  about_->Load();
  struct Row {
    int w, h;
  } rows[] = {
      {466, 361},  // as designed
      {700, 500},  // larger
      {120, 90},   // smaller than the design: the button goes above the separator
      {1000, 362}, // one pixel taller
  };
  for (const Row& row : rows) {
    about_->Form()->Resize(row.w, row.h);
    auto ok = Get("cmdOK");
    EXPECT_EQ(ok->Left() + ok->Width() + 12, row.w) << row.w << "x" << row.h;
    EXPECT_EQ(ok->Top() + ok->Height() + 12, row.h) << row.w << "x" << row.h;
    EXPECT_EQ(ok->Width(), 76);
    EXPECT_EQ(ok->Height(), 22);
    auto line = Get<host::controls::Line>("linSep");
    EXPECT_EQ(line->Y1(), 284 - 12);
    EXPECT_EQ(line->Y2(), 284 - 12);
    auto panel = Get("shpPanel");
    EXPECT_EQ(panel->Left(), -1);
    EXPECT_EQ(panel->Top(), -1);
    EXPECT_EQ(panel->Width(), 76);
    EXPECT_EQ(panel->Height(), 274);
    auto mark = Get("imgWatermark");
    EXPECT_EQ(mark->Left() + mark->Width(), row.w);
    EXPECT_EQ(mark->Top() + mark->Height(), 272);
  }
}

struct CopyrightRow {
  const char* text;
  const char* first;
  const char* second;
};

TEST_F(AboutTest, TheCopyrightIsSplitAtItsDots) {
  const CopyrightRow rows[] = {
      {"First sentence.  Second one", "First sentence.", "Second one"},  // the second trimmed
      {"No dot at all", "No dot at all.", frmAbout::kCopyright2Placeholder},  // the second keeps its text
      {"  A . B . C  ", "A.", "B"},                                        // pieces past the second are dropped
      {"Ends with a dot.", "Ends with a dot.", ""},                        // an empty second piece
      {".Leading", ".", "Leading"},                                        // an empty first piece
  };
  for (const CopyrightRow& row : rows) {
    std::string first, second;
    ShowAndLook([&] {
      first = L("lblCopyright1")->Caption();
      second = L("lblCopyright2")->Caption();
    }, {}, row.text);
    EXPECT_EQ(first, row.first) << row.text;
    EXPECT_EQ(second, row.second) << row.text;
  }
}

TEST_F(AboutTest, TheVersionCodeTagIsPaddedOrHidden) {
  // Loaded first with the defaults, which hide the tag: a code shows it again.
  about_->Load();
  const int autoHeight = L("lblTag")->Height();  // sized to its one line of text
  bool visible = true, autoSize = true;
  std::string caption;
  int height = 0;
  ShowAndLook([&] {
    auto tag = L("lblTag");
    visible = tag->Visible(), autoSize = tag->AutoSize(), caption = tag->Caption(), height = tag->Height();
  }, {}, {}, "Beta 2");
  EXPECT_TRUE(visible);
  EXPECT_EQ(caption, "  Beta 2  ");
  EXPECT_FALSE(autoSize);
  EXPECT_EQ(height, autoHeight + 1);

  ShowAndLook([&] { visible = L("lblTag")->Visible(); });
  EXPECT_FALSE(visible);
}

TEST_F(AboutTest, ANameTooLongForTheWindowShrinksByWholePointsUntilItFits) {
  double size = 0;
  bool fits = false, fitsOnePointLarger = true;
  ShowAndLook([&] {
    auto name = L("lblAppName1");
    const int width = about_->Form()->ScaleWidth();
    size = name->Font()->SizePoints();
    fits = name->Left() + name->Width() + 9 <= width;
    name->Font()->SetSize(size + 1);
    fitsOnePointLarger = name->Left() + name->Width() + 9 <= width;
  }, "An Exceedingly Long Product Name For A Button");
  EXPECT_LT(size, 14.25);
  EXPECT_DOUBLE_EQ(std::fmod(14.25 - size, 1.0), 0.0) << size;
  EXPECT_TRUE(fits);
  EXPECT_FALSE(fitsOnePointLarger) << "not a point smaller than needed";

  // No size fits: the font stops at the last size it can take, and the box still works.
  ShowAndLook([&] { size = L("lblAppName1")->Font()->SizePoints(); }, std::string(600, 'W'));
  EXPECT_DOUBLE_EQ(size, 0.25);
}

TEST_F(AboutTest, TheCallersTextsAndWatermarkAreNotReplacedByTheDefaults) {
  auto watermark = host::StdPicture::FromBitmap(CreateBitmap(30, 20, 1, 32, nullptr));
  std::string name, version;
  int left = 0, top = 0;
  test::ModalSteps steps;
  steps.Then([&](HWND) {
    name = L("lblAppName1")->Caption();
    version = L("lblAppName2")->Caption();
    auto mark = Get("imgWatermark");
    left = mark->Left(), top = mark->Top();
  });
  steps.Keys({VK_RETURN});
  about_->ShowAbout("Other", "Build 7", "Mine.", "", watermark);
  EXPECT_EQ(name, "Other");
  EXPECT_EQ(version, "Build 7");
  EXPECT_EQ(left, 466 - 30);
  EXPECT_EQ(top, 272 - 20);
}

TEST_F(AboutTest, TheModalBoxDisablesTheProgramsWindowsUntilOkIsClicked) {
  form_->Show();
  Pump();
  HWND box = 0;
  bool ownerDisabled = false, boxEnabled = false;
  test::ModalSteps steps;
  steps.Then([&](HWND popup) {
    box = popup;
    ownerDisabled = !IsWindowEnabled(form_->hWnd());
    boxEnabled = IsWindowVisible(popup) && IsWindowEnabled(popup);
    ClickOn(*Get("cmdOK"));
  });
  about_->ShowAbout();
  EXPECT_NE(box, 0u);
  EXPECT_FALSE(IsWindow(box));
  EXPECT_TRUE(ownerDisabled);
  EXPECT_TRUE(boxEnabled);
  EXPECT_TRUE(IsWindowEnabled(form_->hWnd()));
  EXPECT_TRUE(steps.Empty());

  // Closing the window ends the wait too, and a later show loads a new box.
  steps.Then([&](HWND popup) { PostMessageA(popup, WM_CLOSE, 0, 0); });
  about_->Show();
  EXPECT_FALSE(about_->Loaded());
}

TEST_F(AboutTest, WithNoOneToAnswerTheWaitEndsAndTheBoxIsUnloaded) {
  about_->Show();  // headless and no steps: nothing can ever close it
  EXPECT_FALSE(about_->Loaded());
}

TEST_F(AboutTest, TheLinksAreOpenedWithTheShellsOpenVerb) {
  HWND box = 0;
  HCURSOR overLink = 0, linkPointer = 0;
  test::ModalSteps steps;
  steps.Then([&](HWND popup) {
    box = popup;
    ClickOn(*Get("lblURL"));
  });
  steps.Then([&](HWND) {  // the pointer still rests on the link
    overLink = GetCursor();
    linkPointer = L("lblURL")->MouseIcon()->Handle();
    ClickOn(*Get("lblMail"));
  });
  steps.Then([&](HWND) { ClickOn(*Get("lblCopyright1")); });  // an ordinary label opens nothing
  steps.Keys({VK_RETURN});
  about_->ShowAbout();
  EXPECT_EQ(overLink, linkPointer) << "the link's own pointer";
  const auto& calls = RecordedShellExecutes();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].file, "https://www.example.com/");
  EXPECT_EQ(calls[1].file, "mailto:support@example.com");
  for (const auto& call : calls) {
    EXPECT_EQ(call.window, box);
    EXPECT_EQ(call.operation, "open");
    EXPECT_EQ(call.parameters, "");
    EXPECT_EQ(call.directory, "");
    EXPECT_EQ(call.show, 5);
    EXPECT_GT(call.result, 32u);
  }
}

TEST_F(AboutTest, RendersTheWholeBoxToAPicture) {
  const auto dir = std::filesystem::path(test::TestOutputDir()) / "about";
  std::filesystem::create_directories(dir);
  bool saved = false;
  int panel = 0;
  ShowAndLook([&] {
    Pump();
    saved = SaveWindowPng(about_->Form()->hWnd(), (dir / "about-box.png").string());
    panel = test::CountColour(about_->Form()->hWnd(), RECT{2, 150, 8, 160}, RGB(49, 106, 197));
  }, {}, {}, "Preview");
  EXPECT_TRUE(saved);
  EXPECT_EQ(panel, 60) << "the panel is filled in its colour";
}

}  // namespace
}  // namespace zarvel
