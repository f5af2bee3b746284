// The container's services to a control: change notification, ambient
// properties, mouse pointers, design-time timers, the automatic-redraw
// image, the popup-menu service and drag and drop.
#include <gtest/gtest.h>

#include <cmath>

#include "host/container/DataObject.h"
#include "host/container/DesignTimer.h"
#include "host/pictures/PictureCodec.h"
#include "host/container/PopupMenuService.h"
#include "platform/gdi/Gdi.h"
#include "platform/user/Clock.h"
#include "platform/user/InputSynthesis.h"
#include "platform/user/MenuWindow.h"
#include "platform/user/ModalLoop.h"
#include "platform/user/WindowInspection.h"
#include "platform/user/Windows.h"
#include "tests/support/ExpectError.h"
#include "tests/support/FormFixture.h"

namespace {

using namespace win;
using zarvel::test::TwoControlsFixture;
using zarvel::test::RecordingControl;

using UserControlTest = TwoControlsFixture;

TEST_F(UserControlTest, PropertyChangedMarksTheFormAndThePropertyUntilSaved) {
  form_->SetChanged(false);
  a_->PropertyChanged("Caption");
  EXPECT_TRUE(form_->Changed());
  EXPECT_TRUE(a_->PropertyNeedsSaving("Caption"));
  EXPECT_FALSE(a_->PropertyNeedsSaving("BackColor"));
  EXPECT_FALSE(b_->PropertyNeedsSaving("Caption"));
  a_->ClearChangedProperties();
  EXPECT_FALSE(a_->PropertyNeedsSaving("Caption"));
}

TEST_F(UserControlTest, AmbientPropertiesFollowTheFormAndEachChangeIsAnnounced) {
  EXPECT_EQ(a_->Ambient().DisplayName(), "ctlA");
  EXPECT_EQ(a_->Ambient().Font(), form_->Font());  // the form's own object
  form_->SetBackColor(0x00FF0000);
  form_->SetBackColor(0x00FF0000);  // no change, no notification
  form_->SetForeColor(0x80000008);
  form_->SetRightToLeft(true);
  form_->Font()->SetBold(true);  // changing the shared font reaches every control
  auto font = host::StdFont::Create();
  form_->SetFont(font);
  EXPECT_EQ(a_->Ambient().BackColor(), 0x00FF0000u);
  EXPECT_EQ(a_->Ambient().ForeColor(), 0x80000008u);
  EXPECT_TRUE(a_->Ambient().RightToLeft());
  EXPECT_EQ(b_->Ambient().Font(), font);
  EXPECT_EQ(a_->Lines(), (std::vector<std::string>{"Ambient BackColor", "Ambient ForeColor", "Ambient RightToLeft",
                                                   "Ambient Font", "Ambient Font"}));
  EXPECT_RUNTIME_ERROR(form_->SetFont(nullptr), 380);
}

TEST_F(UserControlTest, ResizeAndPaintArriveWithTheNewSizeAndOnlyWhenTheWindowIsInvalid) {
  a_->logLayout = true;
  a_->Move(10, 10, 70, 35);
  Pump();
  a_->Move(12, 12, 70, 35);  // a move alone is no resize
  Pump();
  a_->Refresh();
  a_->SetAutoRedraw(true);
  a_->Refresh();  // from the image: no paint notification
  EXPECT_EQ(a_->Lines(), (std::vector<std::string>{"Resize 70x35", "Paint", "Paint", "Paint"}));
}

TEST_F(UserControlTest, MousePointerShapesThePointerAndRejectsUnknownValues) {
  EXPECT_RUNTIME_ERROR(a_->SetMousePointer(16), 380);
  EXPECT_RUNTIME_ERROR(a_->SetMousePointer(-1), 380);
  EXPECT_RUNTIME_ERROR(a_->SetOLEDropMode(2), 380);
  a_->SetMousePointer(2);
  const POINT p = ScreenOf(*a_, 5, 5);
  MouseMoveTo(p.x, p.y);
  Pump();
  EXPECT_EQ(WindowCursor(a_->hWnd()), LoadCursorA(0, IDC_CROSS));
  a_->SetMousePointer(host::UserControl::vbCustom);  // with no icon: the class arrow
  MouseMoveTo(p.x + 1, p.y);
  Pump();
  EXPECT_EQ(WindowCursor(a_->hWnd()), LoadCursorA(0, IDC_ARROW));
  host::DecodedImage arrow;  // an image with alpha makes an icon picture
  arrow.width = arrow.height = 2;
  arrow.pixels = {0xFF000000, 0x00000000, 0xFF000000, 0xFF000000};
  arrow.hasAlpha = true;
  auto icon = host::PictureFromImage(arrow).picture;
  ASSERT_TRUE(icon);
  a_->SetMouseIcon(icon);
  MouseMoveTo(p.x + 2, p.y);
  Pump();
  EXPECT_EQ(WindowCursor(a_->hWnd()), icon->Handle());
}

TEST_F(UserControlTest, ADesignTimerTicksWhileEnabledAndRestartsWhenSwitchedOn) {
  host::DesignTimer timer(*a_, "tmrWait", 100);
  EXPECT_TRUE(timer.Running());
  Clock::Advance(99);
  Pump();
  EXPECT_EQ(Count(*a_, "Timer tmrWait"), 0);
  Clock::Advance(1);
  Pump();
  EXPECT_EQ(Count(*a_, "Timer tmrWait"), 1);
  Clock::Advance(60);
  timer.SetEnabled(false);
  timer.SetEnabled(true);  // the interval starts anew
  Clock::Advance(60);
  Pump();
  EXPECT_EQ(Count(*a_, "Timer tmrWait"), 1);
  Clock::Advance(40);
  Pump();
  EXPECT_EQ(Count(*a_, "Timer tmrWait"), 2);
  timer.SetInterval(0);  // enabled, but no ticks
  EXPECT_TRUE(timer.Enabled());
  EXPECT_FALSE(timer.Running());
  Clock::Advance(1000);
  Pump();
  EXPECT_EQ(Count(*a_, "Timer tmrWait"), 2);
}

TEST_F(UserControlTest, ATimerMadeBeforeTheControlIsSitedStartsWithItsWindow) {
  auto c = std::make_shared<RecordingControl>(log_, false);
  host::DesignTimer timer(*c, "tmrEarly", 50);
  EXPECT_FALSE(timer.Running());
  form_->Add(c, "ctlLate", 0, 100, 10, 10);
  EXPECT_TRUE(timer.Running());
  Clock::Advance(50);
  Pump();
  EXPECT_EQ(Count(*c, "Timer tmrEarly"), 1);
  form_->Remove("ctlLate");  // the window goes, and the timer with it
  EXPECT_FALSE(timer.Running());
}

TEST_F(UserControlTest, ATimerThatOutlivesItsControlStopsAndGoesQuietly) {
  auto timer = std::make_unique<host::DesignTimer>(*b_, "tmrLeft", 10);
  ASSERT_TRUE(timer->Running());
  form_->Remove("ctlB");
  b_.reset();
  timer->SetEnabled(true);
  EXPECT_FALSE(timer->Running());
  timer.reset();
}

TEST_F(UserControlTest, AutomaticRedrawKeepsAnImageThatRepaintsTheWindow) {
  a_->SetAutoRedraw(true);
  EXPECT_NE(a_->hDC(), GetDC(a_->hWnd()));
  const HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
  const RECT box{2, 2, 6, 6};
  FillRect(a_->hDC(), &box, red);
  DeleteObject(red);
  const HDC window = GetDC(a_->hWnd());
  EXPECT_NE(GetPixel(window, 3, 3), RGB(255, 0, 0));  // only in the image so far
  a_->Refresh();
  EXPECT_EQ(GetPixel(window, 3, 3), RGB(255, 0, 0));
  EXPECT_EQ(GetPixel(window, 1, 1), RGB(255, 255, 255));  // the image starts white
  const RECT wipe{0, 0, 60, 30};
  FillRect(window, &wipe, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  InvalidateRect(a_->hWnd(), nullptr, FALSE);
  UpdateWindow(a_->hWnd());  // the paint comes from the image
  EXPECT_EQ(GetPixel(window, 3, 3), RGB(255, 0, 0));
  ReleaseDC(a_->hWnd(), window);
  a_->Move(10, 10, 80, 40);  // a larger image keeps what the old one held
  a_->Refresh();
  const HDC larger = GetDC(a_->hWnd());
  EXPECT_EQ(GetPixel(larger, 3, 3), RGB(255, 0, 0));
  EXPECT_EQ(GetPixel(larger, 70, 35), RGB(255, 255, 255));
  ReleaseDC(a_->hWnd(), larger);
}

// ---- Popup menus --------------------------------------------------------------

class PopupMenuTest : public UserControlTest {
 protected:
  void SetUp() override {
    UserControlTest::SetUp();
    menu_.Item(0).caption = "(none)";
    for (int16_t i = 1; i <= 4; ++i) menu_.Load(i).caption = "Item " + std::to_string(i);
    menu_.Item(2).enabled = false;
    menu_.Item(3).checked = true;
    menu_.Item(0).visible = false;
  }
  // The open popup's entries, and a click on row `row`.
  void ChooseRow(int row) {
    SetModalLoopHook([this, row](HWND popup) {
      if (std::exchange(acted_, true)) return;
      MenuWindow* shown = MenuWindow::FromHandle(popup);
      ASSERT_NE(shown, nullptr);
      seen_ = shown->Items();
      RECT w;
      GetWindowRect(popup, &w);
      origin_ = POINT{w.left, w.top};
      const RECT r = shown->Layout().Rows()[static_cast<std::size_t>(row)];
      MouseMoveTo(w.left + (r.left + r.right) / 2, w.top + (r.top + r.bottom) / 2);
      MouseClick(MouseButton::Left);
    });
  }

  host::PopupMenuService menu_{"mnuItems"};
  std::vector<MenuItem> seen_;
  POINT origin_{};
  bool acted_ = false;
};

TEST_F(PopupMenuTest, TheChosenEntryIsReportedToTheControlBeforeTheCallReturns) {
  ChooseRow(2);  // rows: Item 1, Item 2 (greyed), Item 3, Item 4
  EXPECT_EQ(a_->PopupMenu(menu_, 0.0f, 30.0f, 4), 3);
  EXPECT_EQ(a_->Lines(), std::vector<std::string>{"MenuClick mnuItems 3 Item 3"});
  ASSERT_EQ(seen_.size(), 4u);  // element 0 is hidden
  EXPECT_EQ(seen_[0].text, "Item 1");
  EXPECT_TRUE(seen_[1].IsGrayed());
  EXPECT_TRUE(seen_[2].IsChecked());
  EXPECT_TRUE(seen_[3].IsDefault());  // drawn bold
  EXPECT_FALSE(seen_[0].IsDefault());
  const POINT corner = ScreenOf(*a_, 0, 30);  // opened at the client point given
  EXPECT_EQ(origin_, corner);
}

TEST_F(PopupMenuTest, AGreyedEntryCannotBeChosenAndEscapeDismisses) {
  // A click on the greyed entry does nothing and the menu stays; then Escape.
  int step = 0;  // the loop may call a copy of the hook each time
  SetModalLoopHook([&step](HWND popup) {
    if (step++ == 0) {
      MenuWindow* shown = MenuWindow::FromHandle(popup);
      RECT w;
      GetWindowRect(popup, &w);
      const RECT r = shown->Layout().Rows()[1];
      MouseMoveTo(w.left + (r.left + r.right) / 2, w.top + (r.top + r.bottom) / 2);
      MouseClick(MouseButton::Left);
    } else if (step == 2) {
      KeyDown(VK_ESCAPE);
      KeyUp(VK_ESCAPE);
    }
  });
  EXPECT_EQ(a_->PopupMenu(menu_, 5.0f, 5.0f), -1);
  EXPECT_TRUE(a_->Lines().empty());
  EXPECT_RUNTIME_ERROR(a_->PopupMenu(menu_, std::nanf(""), 5.0f), 6);  // no pixel holds these
  EXPECT_RUNTIME_ERROR(a_->PopupMenu(menu_, 5.0f, 3e9f), 6);
}

TEST_F(PopupMenuTest, AMenuWithNothingVisibleIsNotShown) {
  for (int16_t i = 1; i <= 4; ++i) menu_.Item(i).visible = false;
  int hookCalls = 0;
  SetModalLoopHook([&](HWND) { ++hookCalls; });
  EXPECT_EQ(a_->PopupMenu(menu_, 0, 0), -1);
  EXPECT_EQ(hookCalls, 0);
}

TEST(PopupMenuEntries, LoadAndUnloadByIndexWithTheHostsErrors) {
  host::PopupMenuService menu("mnuDropdownItem", "placeholder");
  EXPECT_EQ(menu.Count(), 1);
  menu.Item(0).checked = true;
  menu.Item(0).visible = false;
  const host::MenuEntry& loaded = menu.Load(5);  // a copy of element 0, but visible
  EXPECT_EQ(loaded.caption, "placeholder");
  EXPECT_TRUE(loaded.checked);
  EXPECT_TRUE(loaded.visible);
  EXPECT_EQ(menu.UBound(), 5);
  EXPECT_RUNTIME_ERROR(menu.Load(5), 360);
  EXPECT_RUNTIME_ERROR(menu.Load(-1), 340);
  EXPECT_RUNTIME_ERROR(menu.Item(3), 340);
  EXPECT_RUNTIME_ERROR(menu.Unload(3), 340);
  EXPECT_RUNTIME_ERROR(menu.Unload(0), 362);
  menu.Unload(5);
  EXPECT_FALSE(menu.IsLoaded(5));
  EXPECT_EQ(menu.UBound(), 0);
}

// ---- Drag and drop --------------------------------------------------------------

class DragDropTest : public UserControlTest {
 protected:
  // Input the drag left unread (a release after Escape) reaches the control afterwards.
  static std::vector<std::string> DragLines(const RecordingControl& c) {
    std::vector<std::string> out;
    for (const auto& l : c.Lines()) {
      if (l.rfind("OLE", 0) == 0) out.push_back(l);
    }
    return out;
  }
  void DragTo(const host::UserControl& target, int x, int y, bool cancel = false) {
    const POINT start = ScreenOf(*a_, 5, 5);
    MouseMoveTo(start.x, start.y);
    MouseDown(MouseButton::Left);
    Pump();
    log_->clear();
    const POINT over = ScreenOf(target, x - 1, y);
    MouseMoveTo(over.x, over.y);
    const POINT end = ScreenOf(target, x, y);
    MouseMoveTo(end.x, end.y);
    if (cancel) {
      KeyDown(VK_ESCAPE);
      KeyUp(VK_ESCAPE);
    }
    MouseUp(MouseButton::Left);
    a_->OLEDrag();
    Pump();
  }
};

TEST_F(DragDropTest, ADropOnAManualTargetDeliversTheDataAndTheEffect) {
  b_->SetOLEDropMode(host::UserControl::vbOLEDropManual);
  b_->acceptEffect = host::DataObject::vbDropEffectCopy;
  DragTo(*b_, 7, 8);
  // Text was announced only: the target's read asks the source for it.
  EXPECT_EQ(b_->Lines(), (std::vector<std::string>{"OLEDragOver 0 1 6 8", "OLEDragOver 2 1 7 8",
                                                   "OLEDragDrop 1 7 8 [dragged text] [/tmp/a.txt]"}));
  EXPECT_EQ(a_->Lines(), (std::vector<std::string>{"OLEStartDrag", "OLEGiveFeedback 1", "OLEGiveFeedback 1",
                                                   "OLESetData 1", "OLECompleteDrag 1"}));
  EXPECT_EQ(GetCapture(), 0u);
}

TEST_F(DragDropTest, EscapeCancelsAndATargetWithoutDropModeHearsNothing) {
  b_->SetOLEDropMode(host::UserControl::vbOLEDropManual);
  DragTo(*b_, 7, 8, true);
  EXPECT_EQ(b_->Lines(), (std::vector<std::string>{"OLEDragOver 0 1 6 8", "OLEDragOver 2 1 7 8",
                                                   "OLEDragOver 1 1 7 8"}));  // entered, over, left
  EXPECT_EQ(DragLines(*a_).back(), "OLECompleteDrag 0");
  log_->clear();
  b_->SetOLEDropMode(host::UserControl::vbOLEDropNone);
  DragTo(*b_, 7, 8);
  EXPECT_TRUE(b_->Lines().empty());
  EXPECT_EQ(DragLines(*a_).back(), "OLECompleteDrag 0");
}

TEST_F(DragDropTest, ASourceThatAllowsNothingEndsAtOnce) {
  a_->offerEffects = host::DataObject::vbDropEffectNone;
  b_->SetOLEDropMode(host::UserControl::vbOLEDropManual);
  DragTo(*b_, 7, 8);
  EXPECT_EQ(DragLines(*a_), (std::vector<std::string>{"OLEStartDrag", "OLECompleteDrag 0"}));
  EXPECT_TRUE(b_->Lines().empty());
}

TEST(DataObjectFormats, AFormatNeverSetIsAnErrorAndClearRemovesFormats) {
  host::DataObject data;
  EXPECT_FALSE(data.GetFormat(host::DataObject::vbCFText));
  EXPECT_RUNTIME_ERROR(data.GetData(host::DataObject::vbCFText), 461);
  data.SetData(host::Variant("abc"));
  data.AddFile("/x/1");
  data.AddFile("/x/2");
  EXPECT_EQ(host::CStr(data.GetData()), "abc");
  EXPECT_EQ(host::CStr(data.GetData(host::DataObject::vbCFFiles)), "/x/1\n/x/2");
  data.Clear(host::DataObject::vbCFFiles);
  EXPECT_TRUE(data.Files().empty());
  EXPECT_TRUE(data.GetFormat(host::DataObject::vbCFText));
  data.Clear();
  EXPECT_FALSE(data.GetFormat(host::DataObject::vbCFText));
}

}  // namespace
