// The control's properties: the defaults of a fresh control, the values
// each write refuses, what a write signals, and the side effects that go
// with it.
#include <functional>

#include "host/forms/Form.h"
#include "host/pictures/StdPicture.h"
#include "host/values/RuntimeError.h"
#include "host/values/StdFont.h"
#include "platform/user/Windows.h"
#include "tests/control/ZarvelFixture.h"
#include "tests/platform/user/ModalSteps.h"

namespace zarvel {
namespace {

class ZarvelPropertiesTest : public ZarvelFixture {
 protected:
  void SetUp() override {
    ZarvelFixture::SetUp();
    z = AddZarvel();
    z->ClearChangedProperties();
  }
  bool Signalled(const std::string& name) const { return z->PropertyNeedsSaving(name); }
  std::shared_ptr<Zarvel> z;
};

TEST_F(ZarvelPropertiesTest, AFreshControlHasItsDefaults) {
  EXPECT_EQ(z->ThemeColor(), 0xEA8847);
  EXPECT_EQ(z->FocusStyle(), zvFocusStyleControl);
  EXPECT_TRUE(z->WordWrap());
  EXPECT_EQ(z->Alignment(), zvAlignmentCenter);
  EXPECT_EQ(z->PictureAlignment(), zvAlignmentExMiddleCenter);
  EXPECT_EQ(z->CaptionAlignment(), zvAlignmentExMiddleCenter);
  EXPECT_EQ(z->BorderStyle(), zvBorderStyleStandard);
  EXPECT_EQ(z->Appearance(), zvAppearance3D);
  EXPECT_TRUE(z->UseMaskColor() && z->UseVisualStyles() && z->Enabled());
  EXPECT_EQ(z->MaskColor(), 0xFF00FF);
  EXPECT_EQ(static_cast<std::uint32_t>(z->BackColor()), 0x8000000Fu);
  EXPECT_EQ(static_cast<std::uint32_t>(z->ForeColor()), 0x80000012u);
  EXPECT_EQ(static_cast<std::uint32_t>(z->HighlightColor()), 0x80000014u);
  EXPECT_EQ(static_cast<std::uint32_t>(z->HighlightDkColor()), 0x80000016u);
  EXPECT_EQ(static_cast<std::uint32_t>(z->ShadowColor()), 0x80000010u);
  EXPECT_EQ(static_cast<std::uint32_t>(z->ShadowDkColor()), 0x80000015u);
  // Left unset: transparent, although the saved default is opaque.
  EXPECT_EQ(z->BackStyle(), zvBackStyleTransparent);
  EXPECT_EQ(z->Style(), zvStyleStandard);
  EXPECT_FALSE(z->Pressed() || z->HotEffects() || z->HotImageEffects());
  EXPECT_EQ(z->Picture(), nullptr);
  // From the container: its name for the control and its own font object.
  EXPECT_EQ(z->Caption(), "Zarvel1");
  EXPECT_EQ(z->Font(), z->Ambient().Font());
  EXPECT_EQ(z->AccessKeys(), "");
}

struct RefusedValue {
  const char* property;
  std::function<void(Zarvel&)> write;
  std::function<std::int32_t(const Zarvel&)> read;
};

class ZarvelRefusedValueTest : public ZarvelPropertiesTest, public ::testing::WithParamInterface<RefusedValue> {};

TEST_P(ZarvelRefusedValueTest, IsError380AndChangesNothing) {
  const RefusedValue& c = GetParam();
  const std::int32_t before = c.read(*z);
  try {
    c.write(*z);
    FAIL() << c.property << " took the value";
  } catch (const host::RuntimeError& e) {
    EXPECT_EQ(e.Number(), 380);
    EXPECT_EQ(e.Description(), "Invalid property value");
  }
  EXPECT_EQ(c.read(*z), before);
  EXPECT_FALSE(Signalled(c.property));
}

#define REFUSED(Property, value)                                                     \
  RefusedValue {                                                                     \
    #Property, [](Zarvel& z) { z.Set##Property(value); },                            \
        [](const Zarvel& z) { return static_cast<std::int32_t>(z.Property()); }      \
  }

INSTANTIATE_TEST_SUITE_P(
    Cases, ZarvelRefusedValueTest,
    ::testing::Values(REFUSED(BackStyle, 2), REFUSED(BackStyle, -1), REFUSED(FocusStyle, 4),
                      REFUSED(FocusStyle, -1), REFUSED(Alignment, 3), REFUSED(CaptionAlignment, 9),
                      REFUSED(PictureAlignment, -1), REFUSED(BorderStyle, 6), REFUSED(MousePointer, 16),
                      REFUSED(MousePointer, -1), REFUSED(MousePointer, 100), REFUSED(OLEDropMode, 2),
                      REFUSED(Appearance, 2), REFUSED(Appearance, -1),
                      RefusedValue{"Font", [](Zarvel& z) { z.SetFont(nullptr); },
                                   [](const Zarvel& z) { return static_cast<std::int32_t>(z.Font() != nullptr); }}));

TEST_F(ZarvelPropertiesTest, AnyStyleIsKeptAndOnlyTwoToFourAreDropdowns) {
  for (std::int32_t style : {1, 7, -5, 4, 2, 3, 0}) {
    z->SetStyle(style);
    EXPECT_EQ(z->Style(), style);
    EXPECT_EQ(ZarvelTestAccess::IsDropdown(*z), style >= 2 && style <= 4) << style;
  }
}

TEST_F(ZarvelPropertiesTest, BackStyleIsStoredWithoutAChangeNotification) {
  z->SetBackStyle(zvBackStyleOpaque);
  EXPECT_EQ(z->BackStyle(), zvBackStyleOpaque);
  EXPECT_FALSE(Signalled("BackStyle"));
}

TEST_F(ZarvelPropertiesTest, ComparedPropertiesSignalOnlyAChange) {
  z->SetHotEffects(false);
  EXPECT_FALSE(Signalled("HotEffects"));
  z->SetHotEffects(true);
  EXPECT_TRUE(Signalled("HotEffects"));
  z->SetForeColor(0x123456);
  EXPECT_TRUE(Signalled("ForeColor"));
}

TEST_F(ZarvelPropertiesTest, TheCustomPointerIsTakenAndGoesToTheHost) {
  z->SetMousePointer(zvMousePointerCustom);
  EXPECT_EQ(z->MousePointer(), 99);
  EXPECT_EQ(z->UserControl::MousePointer(), 99);
  EXPECT_TRUE(Signalled("MousePointer"));
  z->ClearChangedProperties();
  z->SetMousePointer(zvMousePointerCustom);  // the host's pointer already
  EXPECT_FALSE(Signalled("MousePointer"));
}

TEST_F(ZarvelPropertiesTest, CaptionsSetTheAccessKeysAndCompareWithCase) {
  z->SetCaption("E&xit");
  EXPECT_EQ(z->AccessKeys(), "X");
  EXPECT_TRUE(Signalled("Caption"));
  z->ClearChangedProperties();
  z->SetCaption("e&xit");
  EXPECT_TRUE(Signalled("Caption"));
  z->ClearChangedProperties();
  z->SetCaption("e&xit");
  EXPECT_FALSE(Signalled("Caption"));
}

TEST_F(ZarvelPropertiesTest, PictureAndMouseIconSignalEveryAssignment) {
  auto picture = SolidPicture(4, 4, 0x404040);
  for (int i = 0; i < 2; ++i) {
    z->ClearChangedProperties();
    z->SetPicture(picture);
    EXPECT_TRUE(Signalled("Picture"));
    z->SetMouseIcon(nullptr);
    EXPECT_TRUE(Signalled("MouseIcon"));
  }
  EXPECT_EQ(z->Picture(), picture);
}

TEST_F(ZarvelPropertiesTest, AFontIsSharedAndItsChangesRepaint) {
  auto font = host::StdFont::Create();
  z->SetFont(font);
  EXPECT_EQ(z->Font(), font);
  z->ClearChangedProperties();
  font->SetSize(20.0);  // changed from the caller's side
  EXPECT_TRUE(Signalled("Font"));
  EXPECT_EQ(ZarvelTestAccess::CanvasOf(*z).FontSize(), 20);
  // The container's font no longer reaches the control.
  z->ClearChangedProperties();
  z->Ambient().Font()->SetBold(true);
  EXPECT_FALSE(Signalled("Font"));
}

TEST_F(ZarvelPropertiesTest, WritingValueReportsAClickWhoseValueIsTrueInside) {
  auto events = std::make_shared<EventLog>(z.get());
  z->SetEvents(events);
  z->SetValue(false);
  ZarvelTestAccess::LastButton(*z) = 2;
  z->SetValue(true);
  z->SetValue(true);  // the report set the last button back to 1
  EXPECT_EQ(events->lines, (std::vector<std::string>{"Click (Value true)", "ContextClick", "Click (Value true)"}));
  EXPECT_FALSE(z->Value());
}

// A box of its own, owned by no window, that About waits for.
TEST_F(ZarvelPropertiesTest, AboutShowsTheAboutBoxModallyWithNoOwnerUntilItIsClosed) {
  form_->Show();
  Pump();
  win::HWND box = 0, owner = 1;
  char title[64] = {};
  bool formDisabled = false;
  test::ModalSteps steps;
  steps.Then([&](win::HWND popup) {
    box = popup;
    owner = win::GetParent(popup);
    win::GetWindowTextA(popup, title, sizeof title);
    formDisabled = !win::IsWindowEnabled(form_->hWnd());
  });
  steps.Keys({win::VK_RETURN});
  z->About();
  EXPECT_NE(box, 0u);
  EXPECT_NE(box, form_->hWnd());
  EXPECT_EQ(owner, 0u);
  EXPECT_STREQ(title, "About Zarvel Button Control");
  EXPECT_TRUE(formDisabled);
  EXPECT_FALSE(win::IsWindow(box)) << "closed by Enter on its OK button before About returned";
  EXPECT_TRUE(win::IsWindowEnabled(form_->hWnd()));
}

TEST_F(ZarvelPropertiesTest, EnabledDisablesTheWindowInRunMode) {
  z->SetEnabled(false);
  EXPECT_FALSE(z->Enabled());
  EXPECT_FALSE(win::IsWindowEnabled(z->hWnd()));
  EXPECT_TRUE(Signalled("Enabled"));
  z->SetEnabled(true);
  EXPECT_TRUE(win::IsWindowEnabled(z->hWnd()));
}

TEST_F(ZarvelPropertiesTest, UseVisualStylesFollowsIntoTheTheme) {
  z->SetUseVisualStyles(false);
  EXPECT_FALSE(ZarvelTestAccess::ThemeOf(*z).AllowThemes());
  z->SetUseVisualStyles(true);
  EXPECT_EQ(ZarvelTestAccess::ThemeOf(*z).AllowThemes(), ZarvelTestAccess::ThemeOf(*z).ThemesAreSupported());
}

}  // namespace
}  // namespace zarvel
