// The control's saved state: what a fresh control writes, what a bag gives a
// loaded one, run mode against design mode, and form files that save, load
// and save again to the same bytes.
#include "host/forms/Form.h"
#include "host/persistence/FormDocument.h"
#include "host/persistence/PropertyBag.h"
#include "host/values/RuntimeError.h"
#include "host/values/StdFont.h"
#include "platform/user/MessageBox.h"
#include "platform/user/Windows.h"
#include "subclass/ModSubclass.h"
#include "tests/control/ZarvelFixture.h"
#include "tests/support/TestFiles.h"

namespace zarvel {
namespace {

using host::PropertyBag;
using host::Variant;

class ZarvelPersistenceTest : public ZarvelFixture {
 protected:
  // A control loaded from the bag, through a form document.
  std::shared_ptr<Zarvel> Loaded(const PropertyBag& bag, bool userMode = true) {
    // Takes the load path rather than the setters: the document names the type, and the form
    // creates the control and hands it the bag. The result is null if the control is not a Zarvel.
    host::FormDocument doc;
    host::FormControl control;
    control.type = "Zarvel";
    control.name = "cmdLoaded";
    control.bounds = {10, 10, 100, 24};
    control.properties = bag;
    doc.controls.push_back(control);
    loadedForm_ = host::Form::FromDocument(doc, userMode);
    return std::dynamic_pointer_cast<Zarvel>(loadedForm_->Control("cmdLoaded"));
  }
  static PropertyBag Saved(Zarvel& z) {
    PropertyBag bag;
    ZarvelTestAccess::WriteProperties(z, bag);
    return bag;
  }
  // Kept so the form outlives the call that loaded it; the next Loaded replaces it.
  std::shared_ptr<host::Form> loadedForm_;
};

// Entries equal to their default are left out. BackStyle 0 has to be written because a missing
// entry is read as opaque, as a later test shows.
TEST_F(ZarvelPersistenceTest, AFreshControlSavedAtOnceWritesOnlyItsTransparentBackStyle) {
  auto z = AddZarvel();
  const PropertyBag bag = Saved(*z);
  ASSERT_EQ(bag.Entries().size(), 1u);
  EXPECT_EQ(bag.Entries()[0].name, "BackStyle");
  EXPECT_EQ(host::CLng(bag.Entries()[0].value), 0);
}

TEST_F(ZarvelPersistenceTest, EveryEntryIsWrittenInItsOrderWhenItDiffersFromItsDefault) {
  auto z = AddZarvel();
  z->SetPressed(true);
  z->SetStyle(3);
  z->SetMaskColor(0x00FF00);
  z->SetMousePointer(zvMousePointerHourglass);
  z->SetRightToLeft(true);
  z->SetCaption("&Go");
  auto font = host::StdFont::Create();
  font->SetName("Arial");
  z->SetFont(font);
  std::vector<std::string> names;
  const PropertyBag bag = Saved(*z);
  for (const auto& e : bag.Entries()) names.push_back(e.name);
  // The order is the writer's own: MaskColor was set before MousePointer and Caption before Font,
  // yet both pairs come out reversed. BackStyle appears without being set, from the fresh
  // control's transparent state.
  EXPECT_EQ(names, (std::vector<std::string>{"Pressed", "BackStyle", "Style", "MousePointer", "MaskColor",
                                             "RightToLeft", "Font", "Caption"}));
}

TEST_F(ZarvelPersistenceTest, ABagWithoutBackStyleLoadsOpaque) {
  auto z = Loaded(PropertyBag());
  ASSERT_NE(z, nullptr);
  EXPECT_EQ(z->BackStyle(), zvBackStyleOpaque);
  EXPECT_EQ(z->Caption(), "cmdLoaded");  // the container's name for it
}

// Loading does not limit the range: 9 comes back as 9. Of the two values, only 4 turns the
// dropdown flag on.
TEST_F(ZarvelPersistenceTest, StylesAreStoredAsRead) {
  for (std::int32_t style : {4, 9}) {
    PropertyBag bag;
    bag.WriteProperty("Style", Variant(style));
    auto z = Loaded(bag);
    EXPECT_EQ(z->Style(), style);
    EXPECT_EQ(ZarvelTestAccess::IsDropdown(*z), style == 4);
  }
}

TEST_F(ZarvelPersistenceTest, TheCustomPointerAndIconGoToTheHost) {
  PropertyBag bag;
  bag.WriteProperty("MousePointer", Variant(std::int16_t{99}));
  auto icon = SolidPicture(16, 16, 0x0000FF);
  bag.WriteProperty("MouseIcon", Variant(icon));
  auto z = Loaded(bag);
  // The base class is named to read what the host was given, not the control's own property.
  EXPECT_EQ(z->UserControl::MousePointer(), 99);
  ASSERT_NE(z->UserControl::MouseIcon(), nullptr);
}

// The failure shows twice: as a message box naming the procedure and as an exception out of the
// load. EXPECT_THROW catches the exception, so the capture is still stopped.
TEST_F(ZarvelPersistenceTest, AWrongKindOfValueIsReportedAndFailsTheLoad) {
  PropertyBag bag;
  bag.WriteProperty("Pressed", Variant("not a Boolean"));
  win::StartMessageBoxCapture();
  EXPECT_THROW(Loaded(bag), host::RuntimeError);
  win::StopMessageBoxCapture();
  ASSERT_EQ(win::CapturedMessageBoxes().size(), 1u);
  EXPECT_NE(win::CapturedMessageBoxes()[0].text.find("Procedure: UserControl_ReadProperties\r\n"), std::string::npos);
}

TEST_F(ZarvelPersistenceTest, RunModeSubclassesAndSetsAccessKeysAndDesignModeDoesNeither) {
  PropertyBag bag;
  bag.WriteProperty("Caption", Variant("&Run"));
  for (bool userMode : {true, false}) {
    auto z = Loaded(bag, userMode);
    // In run mode the window's procedure is the subclassing one and "&Run" yields the access key
    // R; in design mode the keys stay empty and AutoRedraw is on instead.
    const auto windowProcedure = static_cast<win::WNDPROC>(win::GetWindowLongA(z->hWnd(), win::GWL_WNDPROC));
    EXPECT_EQ(windowProcedure == modSubclass::OurWinProc(), userMode);
    EXPECT_EQ(z->AccessKeys(), userMode ? "R" : "");
    EXPECT_EQ(z->AutoRedraw(), !userMode);
  }
}

TEST_F(ZarvelPersistenceTest, OnlyTheDisplayAsDefaultAmbientChangeIsTaken) {
  auto z = AddZarvel();
  z->SetDefaultCancel(true);
  form_->SetDefaultButton(z);
  EXPECT_TRUE(ZarvelTestAccess::Default(*z));
  // Reset by hand so that a later true can only come from the ambient change. The upper-case name
  // shows that case is ignored.
  ZarvelTestAccess::Default(*z) = false;
  ZarvelTestAccess::AmbientChanged(*z, "BackColor");
  EXPECT_FALSE(ZarvelTestAccess::Default(*z));
  ZarvelTestAccess::AmbientChanged(*z, "DISPLAYASDEFAULT");
  EXPECT_TRUE(ZarvelTestAccess::Default(*z));
}

TEST_F(ZarvelPersistenceTest, AFormFileSavesLoadsAndSavesAgainToTheSameBytes) {
  auto plain = AddZarvel("cmdPlain", 75, 23);
  // One control stays close to its defaults and the other sets many properties, so the file covers
  // left-out entries as well as written ones.
  auto rich = AddZarvel("cmdRich", 120, 40);
  rich->SetStyle(zvStyleSplitDropdown);
  rich->SetBorderStyle(zvBorderStyleHeavy);
  rich->SetPicture(SolidPicture(16, 16, 0x336699));
  rich->SetPictureAlignment(zvAlignmentExMiddleLeft);
  rich->SetCaption("Save && &close");
  rich->SetThemeColor(0x3366CC);
  rich->SetHotEffects(true);
  rich->SetUseVisualStyles(false);
  auto font = host::StdFont::Create();
  font->SetName("Arial");
  font->SetSize(11.25);
  font->SetBold(true);
  rich->SetFont(font);
  const auto folder = test::FreshFolder("zarvel-form");
  const auto first = folder / "first.json", second = folder / "second.json";
  form_->Save(first.string());
  auto loaded = host::Form::Load(first.string());
  loaded->Save(second.string());
  // Equal bytes alone would miss a property lost in the first save, as both files would lack it,
  // so some values are read back below.
  EXPECT_EQ(test::ReadFile(first), test::ReadFile(second));
  auto again = std::dynamic_pointer_cast<Zarvel>(loaded->Control("cmdRich"));
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->Caption(), "Save && &close");
  EXPECT_EQ(again->Style(), zvStyleSplitDropdown);
  EXPECT_TRUE(again->Font()->Bold());
  EXPECT_EQ(again->BackStyle(), zvBackStyleTransparent);  // saved as the fresh control had it
  (void)plain;
}

}  // namespace
}  // namespace zarvel
