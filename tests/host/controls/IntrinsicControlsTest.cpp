// The host's intrinsic controls on a shown form: what each paints, how
// each behaves under real input, and that each keeps its properties through
// a form document. A sheet of all of them is checked against its golden image.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "host/forms/Form.h"
#include "host/forms/FormEvents.h"
#include "host/forms/FormRenderer.h"
#include "host/persistence/FormFile.h"
#include "host/pictures/PictureCodec.h"
#include "host/container/UserControlToolTip.h"
#include "host/controls/CommandButton.h"
#include "host/controls/Image.h"
#include "host/controls/Label.h"
#include "host/controls/Line.h"
#include "host/controls/Shape.h"
#include "platform/display/Screenshot.h"
#include "platform/user/Clock.h"
#include "platform/user/InputSynthesis.h"
#include "platform/user/ModalLoop.h"
#include "platform/user/SystemColors.h"
#include "platform/VirtualKeys.h"
#include "platform/user/WindowInspection.h"
#include "platform/user/Windows.h"
#include "tests/support/ExpectError.h"
#include "tests/support/GoldenImage.h"
#include "tests/support/PixelGrid.h"

namespace {

using namespace win;
using namespace host::controls;

constexpr COLORREF kFace = RGB(212, 208, 200);  // the form's back colour, button face

// Names are kept in the order the clicks arrive. Comparing the whole list therefore catches a
// click that is missing, doubled or sent to the wrong control.
class Clicks : public host::FormEvents {
 public:
  void Click(host::UserControl& control) override { clicked.push_back(control.Name()); }
  std::vector<std::string> clicked;
};

// Each test starts with an empty form that is not shown yet. The usual order is to add controls
// and set their properties, call ShowAndPaint, then send input and read pixels. Tests that only
// look at sizes or documents never show the form.
class IntrinsicControlsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetUserState();
    // With a manual clock, time moves only through Clock::Advance, so the tooltip delay doesn't
    // depend on how fast the test runs.
    Clock::SetManual(true);
    SetModalLoopHook(nullptr);
    form_ = host::Form::Create("frmSheet", true, 320, 200);
    MoveWindow(form_->hWnd(), 50, 50, 320, 200, TRUE);
    form_->SetEventSink(clicks_);
  }
  void TearDown() override {
    // The form is released before the user state is reset, so its windows are taken down while
    // that state is still there.
    form_.reset();
    ResetUserState();
  }

  // Adds a control by its type name and hands it back as its own class. If the form made something
  // else, the failed cast records a failure naming the type and the result is null.
  template <class Control>
  std::shared_ptr<Control> Add(const char* type, const char* name, int left, int top, int width, int height) {
    auto control = std::dynamic_pointer_cast<Control>(form_->Add(type, name, left, top, width, height));
    EXPECT_TRUE(control) << type;
    return control;
  }

  // Showing alone is not enough for reading pixels; the pending work has to be dispatched before
  // the controls' painting can be relied on.
  void ShowAndPaint() {
    form_->Show();
    Pump();
  }

  static void Pump() { host::FormRenderer::DispatchPending(); }

  // A client pixel of the control as the screen shows it.
  static COLORREF PixelOf(const host::UserControl& control, int x, int y) {
    // GetDC gives a context whose origin is the control's client area, so x and y need no
    // conversion. It is released before returning, as this runs once for each pixel counted.
    const HDC dc = GetDC(control.hWnd());
    const COLORREF c = GetPixel(dc, x, y);
    ReleaseDC(control.hWnd(), dc);
    return c;
  }

  // How many pixels of the control's client rectangle have the colour.
  static int Count(const host::UserControl& control, const RECT& r, COLORREF colour) {
    // Right and bottom are exclusive, as usual for a RECT: {4, 4, 76, 5} covers 72 pixels of a
    // single row. Each comparison adds 0 or 1.
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y)
      for (int x = r.left; x < r.right; ++x) n += PixelOf(control, x, y) == colour;
    return n;
  }
  static RECT All(const host::UserControl& c) { return RECT{0, 0, c.Width(), c.Height()}; }

  // The pointer moves onto the control and stays there past the hover time.
  void RestOn(const host::UserControl& control, int x, int y) {
    // Synthesised mouse input takes screen coordinates, so the client point is converted first.
    POINT p{x, y};
    ClientToScreen(control.hWnd(), &p);
    MouseMoveTo(p.x, p.y);
    // The move is handled before the clock advances, so that the whole second counts as rest on
    // this control. The second Pump then runs what has come due.
    Pump();
    Clock::Advance(1000);
    Pump();
  }

  void ClickOn(const host::UserControl& control, int x, int y) {
    POINT p{x, y};
    ClientToScreen(control.hWnd(), &p);
    MouseMoveTo(p.x, p.y);
    // A click carries no position and lands where the pointer is, which is why the move comes
    // first.
    MouseClick(MouseButton::Left);
    Pump();
  }

public:
  // Makes a square of 4-pixel cells with the first colour at the top left. At size 8, pixel (4, 0)
  // gives 1 + 0, which is odd, so it has colour b; pixel (7, 7) gives 1 + 1, which is even, so it
  // has colour a again. It is public because the saved cases at the end call it from outside the
  // class.
  static std::shared_ptr<host::StdPicture> Checker(int size, COLORREF a, COLORREF b) {
    host::DecodedImage image;
    image.width = image.height = size;
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x) {
        const COLORREF c = ((x / 4 + y / 4) % 2) ? b : a;
        // A COLORREF holds red in its lowest byte, while these pixels hold alpha, red, green and
        // blue from the top byte down. The channels are therefore put in place one by one:
        // RGB(255, 0, 0) becomes 0xFFFF0000, with full alpha.
        image.pixels.push_back(0xFF000000u | (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c));
      }
    return host::PictureFromImage(image).picture;
  }

 protected:
  std::shared_ptr<Clicks> clicks_ = std::make_shared<Clicks>();
  std::shared_ptr<host::Form> form_;
};

TEST_F(IntrinsicControlsTest, ASheetOfEveryControl) {
  // The fixture's form is 320 wide, but the sheet reaches to x = 346, where the rounded shape ends
  // (306 + 40).
  form_->Resize(360, 220);
  auto title = Add<Label>("Label", "lblTitle", 8, 8, 200, 20);
  auto bold = host::StdFont::Create();
  bold->SetBold(true);
  bold->SetSize(12);
  title->SetFont(bold);
  title->SetForeColor(RGB(0, 0, 128));
  title->SetCaption("Zarvel &about box");
  auto wrapped = Add<Label>("Label", "lblWrapped", 8, 36, 150, 20);
  wrapped->SetBackColor(RGB(255, 255, 225));
  // Wrapping is turned on before the automatic size, so the label keeps its width of 150 and grows
  // downwards. In the other order it would first be sized as a single line.
  wrapped->SetWordWrap(true);
  wrapped->SetAutoSize(true);
  wrapped->SetCaption("A word-wrapped label that sizes itself to its text, in its own back colour.");
  auto right = Add<Label>("Label", "lblRight", 170, 36, 170, 17);
  right->SetAlignment(Label::kRightJustify);
  right->SetCaption("Right-aligned");
  // Later controls lie on top of earlier ones, so the panel has to be added before the logo and
  // the transparent label that are shown on it.
  auto panel = Add<Shape>("Shape", "shpPanel", 4, 96, 40, 60);
  panel->SetFillStyle(Shape::kFillSolid);
  panel->SetFillColor(RGB(49, 106, 197));
  // The size of 1 by 1 is only a placeholder: an image that doesn't stretch takes its picture's
  // size, here 32 by 32.
  auto image = Add<Image>("Image", "imgLogo", 8, 100, 1, 1);
  image->SetPicture(Checker(32, RGB(255, 0, 0), RGB(255, 255, 255)));
  auto onPanel = Add<Label>("Label", "lblOnPanel", 8, 136, 34, 16);
  onPanel->SetBackStyle(Label::kTransparent);
  onPanel->SetForeColor(RGB(255, 255, 255));
  onPanel->SetCaption("Logo");
  auto stretched = Add<Image>("Image", "imgStretched", 48, 100, 64, 32);
  // Stretching is set before the picture arrives; otherwise the picture's 16 by 16 would replace
  // the box of 64 by 32.
  stretched->SetStretch(true);
  stretched->SetBorderStyle(1);
  stretched->SetPicture(Checker(16, RGB(0, 128, 0), RGB(255, 255, 0)));
  // The box given here doesn't matter, because SetEnds works out a line's position and size from
  // its two ends.
  auto line = Add<Line>("Line", "linRule", 0, 0, 1, 1);
  line->SetEnds(8, 90, 340, 90);
  auto diagonal = Add<Line>("Line", "linDiagonal", 0, 0, 1, 1);
  diagonal->SetBorderWidth(3);
  diagonal->SetBorderColor(RGB(192, 0, 0));
  diagonal->SetEnds(130, 100, 180, 140);
  auto box = Add<Shape>("Shape", "shpBox", 190, 100, 60, 40);
  box->SetFillStyle(Shape::kFillSolid);
  box->SetFillColor(RGB(0, 128, 255));
  auto circle = Add<Shape>("Shape", "shpCircle", 260, 100, 40, 40);
  circle->SetShapeKind(Shape::kCircle);
  circle->SetFillStyle(Shape::kFillSolid);
  circle->SetFillColor(RGB(255, 200, 0));
  circle->SetBorderWidth(2);
  auto rounded = Add<Shape>("Shape", "shpRounded", 306, 100, 40, 40);
  rounded->SetShapeKind(Shape::kRoundedRectangle);
  rounded->SetBackStyle(1);
  auto ok = Add<CommandButton>("CommandButton", "cmdOK", 180, 160, 75, 25);
  ok->SetCaption("&OK");
  auto cancel = Add<CommandButton>("CommandButton", "cmdCancel", 265, 160, 75, 25);
  cancel->SetCaption("Cancel");
  form_->SetDefaultButton(ok);
  ShowAndPaint();
  cancel->SetFocus();  // the focused button shows the default frame and the focus rectangle
  const auto sheet = host::FormRenderer::Render(*form_);
  ASSERT_TRUE(sheet);
  EXPECT_TRUE(zarvel::test::GoldenImage("host/intrinsic-controls").Check(*sheet));
}

// ---- Label ----------------------------------------------------------------------

TEST_F(IntrinsicControlsTest, ALabelPaintsItsBackAndTextColoursAndGreysWhenDisabled) {
  auto label = Add<Label>("Label", "lblText", 10, 10, 120, 30);
  // Large bold text has strokes thick enough to hold pixels of the pure text colour. Thin strokes
  // could consist of blended edge pixels alone, and an exact colour count would miss them.
  auto big = host::StdFont::Create();
  big->SetSize(18);
  big->SetBold(true);
  label->SetFont(big);
  label->SetCaption("Ink");
  label->SetBackColor(RGB(255, 255, 0));
  label->SetForeColor(RGB(0, 0, 255));
  auto clear = Add<Label>("Label", "lblClear", 10, 50, 120, 30);
  clear->SetBackStyle(Label::kTransparent);
  ShowAndPaint();
  const RECT all = All(*label);
  const int area = label->Width() * label->Height();
  const int back = Count(*label, all, RGB(255, 255, 0));
  EXPECT_GT(back, area / 2);
  EXPECT_GT(Count(*label, all, RGB(0, 0, 255)), 20);  // the strokes' cores are the full colour
  EXPECT_EQ(PixelOf(*label, label->Width() - 1, label->Height() - 1), RGB(255, 255, 0));
  EXPECT_EQ(PixelOf(*clear, clear->Width() - 1, 0), kFace);  // transparent: the form's colour
  // The disabled label must drop its own text colour altogether: no blue pixel may remain, and the
  // system's grey takes its place.
  label->SetEnabled(false);
  Pump();
  EXPECT_EQ(Count(*label, all, RGB(0, 0, 255)), 0);
  EXPECT_GT(Count(*label, all, GetSysColor(COLOR_GRAYTEXT)), 20);
  // Values outside a property's range are refused with run-time error 380 rather than being
  // clamped.
  EXPECT_RUNTIME_ERROR(label->SetBackStyle(2), 380);
  EXPECT_RUNTIME_ERROR(label->SetAlignment(3), 380);
}

TEST_F(IntrinsicControlsTest, ALabelSizedToItsTextGrowsWideOnOneLineOrTallWhenItWraps) {
  // The form is never shown here, so the label has to measure its text and resize as soon as a
  // property changes, without waiting for a paint.
  auto label = Add<Label>("Label", "lblFit", 10, 10, 60, 13);
  label->SetCaption("Short");
  label->SetAutoSize(true);
  const int shortWidth = label->Width();
  const int lineHeight = label->Height();
  EXPECT_GT(shortWidth, 10);
  EXPECT_GT(lineHeight, 8);
  label->SetCaption("A much longer caption on one line");
  EXPECT_GT(label->Width(), 3 * shortWidth);
  EXPECT_EQ(label->Height(), lineHeight);
  // The width of 80 is set first because wrapping works within the width the label has. The
  // caption needed more than three times the short width on one line, so it now breaks into at
  // least three lines.
  label->Move(10, 10, 80, lineHeight);
  label->SetWordWrap(true);  // the width stays; the lines stack
  EXPECT_EQ(label->Width(), 80);
  EXPECT_GE(label->Height(), 3 * lineHeight);
  auto font = host::StdFont::Create();
  font->SetSize(16);
  label->SetFont(font);
  const int taller = label->Height();
  EXPECT_GT(taller, 3 * lineHeight);
  font->SetSize(8);  // a change of the font object itself sizes the label again
  EXPECT_LT(label->Height(), taller);
}

TEST_F(IntrinsicControlsTest, ALabelClickReachesTheProgramAndLeavesTheFocusWhereItWas) {
  auto label = Add<Label>("Label", "lblLink", 10, 10, 100, 20);
  auto button = Add<CommandButton>("CommandButton", "cmdGo", 10, 40, 80, 25);
  ShowAndPaint();
  // The label was added first, yet the button is the active control, since a label can't take the
  // focus.
  ASSERT_EQ(form_->ActiveControl(), button);
  ClickOn(*label, 5, 5);
  EXPECT_EQ(clicks_->clicked, std::vector<std::string>{"lblLink"});
  EXPECT_EQ(form_->ActiveControl(), button);
}

TEST_F(IntrinsicControlsTest, ALabelShowsItsTooltipWhileThePointerRestsOnIt) {
  auto label = Add<Label>("Label", "lblTip", 10, 10, 100, 20);
  label->SetToolTipText("Opens the web site");
  auto plain = Add<Label>("Label", "lblPlain", 10, 40, 100, 20);
  ShowAndPaint();
  // The active window is noted before the tip appears, to be compared with the one found
  // afterwards.
  const HWND active = GetActiveWindow();
  // The steps of RestOn are written out here because the test has to look between the move and the
  // passing of time, when no tip may exist yet.
  POINT p{5, 5};
  ClientToScreen(label->hWnd(), &p);
  MouseMoveTo(p.x, p.y);
  Pump();
  EXPECT_EQ(host::UserControlToolTip::Window(), 0u);  // not before the pointer has rested
  Clock::Advance(1000);
  Pump();
  const HWND tip = host::UserControlToolTip::Window();
  ASSERT_NE(tip, 0u);
  EXPECT_EQ(host::UserControlToolTip::Text(), "Opens the web site");
  EXPECT_TRUE(IsWindowVisible(tip));
  EXPECT_EQ(GetActiveWindow(), active);  // it never takes the activation
  // The window rectangle and p are both in screen coordinates, so they can be compared directly.
  RECT r;
  GetWindowRect(tip, &r);
  EXPECT_GT(r.top, p.y);  // below the pointer
  EXPECT_GT(r.right - r.left, 60);
  const HDC dc = GetDC(tip);
  EXPECT_EQ(GetPixel(dc, 0, 0), GetSysColor(COLOR_INFOTEXT));  // the frame
  EXPECT_EQ(GetPixel(dc, 1, 1), GetSysColor(COLOR_INFOBK));
  ReleaseDC(tip, dc);
  const std::filesystem::path dir = std::filesystem::path(zarvel::test::TestOutputDir()) / "controls";
  std::filesystem::create_directories(dir);
  // The picture has to be saved before the click below, which destroys the tip's window. Creating
  // the folder first does no harm if it already exists.
  EXPECT_TRUE(SaveWindowPng(tip, (dir / "tooltip.png").string()));

  MouseClick(MouseButton::Left);  // a press ends it
  Pump();
  EXPECT_EQ(host::UserControlToolTip::Window(), 0u);
  EXPECT_FALSE(IsWindow(tip));
  // A control without a text shows none; leaving one ends its tip.
  RestOn(*plain, 5, 5);
  EXPECT_EQ(host::UserControlToolTip::Window(), 0u);
  RestOn(*label, 50, 5);
  EXPECT_NE(host::UserControlToolTip::Window(), 0u);
  // The label is only 20 pixels high, so a point 200 pixels further down is outside it.
  MouseMoveTo(p.x, p.y + 200);
  Pump();
  EXPECT_EQ(host::UserControlToolTip::Window(), 0u);
  RestOn(*label, 50, 5);
  ASSERT_NE(host::UserControlToolTip::Window(), 0u);
  // There is no Pump between hiding the control and the check, so the tip has to go within the
  // call itself.
  label->SetVisible(false);  // a control that goes takes its tip along
  EXPECT_EQ(host::UserControlToolTip::Window(), 0u);
}

// The tab order follows the order of adding: cmdApply, lblName, cmdOK. That is why the label's key
// leads to cmdOK.
TEST_F(IntrinsicControlsTest, CaptionAccessKeysClickAButtonAndLetALabelPassTheFocusOn) {
  auto apply = Add<CommandButton>("CommandButton", "cmdApply", 10, 10, 80, 25);
  auto label = Add<Label>("Label", "lblName", 10, 40, 80, 20);
  auto ok = Add<CommandButton>("CommandButton", "cmdOK", 10, 70, 80, 25);
  apply->SetCaption("&Apply");
  label->SetCaption("&Name:");
  ok->SetCaption("O&K");
  ShowAndPaint();
  ASSERT_EQ(form_->ActiveControl(), apply);
  // Alt is held across both letters. N moves the focus to cmdOK without clicking it, and K then
  // clicks it; the list at the end has cmdOK only once, which shows that N caused no click.
  KeyDown(VK_MENU);
  KeyDown('N');  // the label hands its key to the next control in tab order
  KeyUp('N');
  KeyDown('K');
  KeyUp('K');
  KeyUp(VK_MENU);
  Pump();
  EXPECT_EQ(form_->ActiveControl(), ok);
  KeyDown('A');  // the letter alone while a button has the focus
  KeyUp('A');
  Pump();
  EXPECT_EQ(form_->ActiveControl(), apply);
  EXPECT_EQ(clicks_->clicked, (std::vector<std::string>{"cmdOK", "cmdApply"}));
  label->SetUseMnemonic(false);  // the ampersand is shown and marks nothing
  EXPECT_EQ(label->AccessKeys(), "");
}

// ---- Image ----------------------------------------------------------------------

TEST_F(IntrinsicControlsTest, AnImageShowsItsPictureTakesItsSizeOrStretchesInsideItsFrame) {
  auto image = Add<Image>("Image", "imgPlain", 10, 10, 50, 50);
  image->SetPicture(Checker(8, RGB(255, 0, 0), RGB(0, 0, 255)));
  EXPECT_EQ(image->Width(), 8);  // took the picture's size
  EXPECT_EQ(image->Height(), 8);
  // A box of 34 leaves 32 pixels inside a one-pixel frame. The 8-pixel picture is drawn there at
  // four times its size, so each of its 4-pixel cells becomes 16 pixels wide.
  auto stretched = Add<Image>("Image", "imgStretched", 80, 10, 34, 34);
  stretched->SetStretch(true);
  stretched->SetBorderStyle(1);
  stretched->SetPicture(Checker(8, RGB(255, 0, 0), RGB(0, 0, 255)));
  EXPECT_EQ(stretched->Width(), 34);  // a stretched image keeps its box
  ShowAndPaint();
  EXPECT_EQ(PixelOf(*image, 0, 0), RGB(255, 0, 0));
  EXPECT_EQ(PixelOf(*image, 4, 0), RGB(0, 0, 255));
  EXPECT_EQ(PixelOf(*image, 7, 7), RGB(255, 0, 0));
  // The frame takes the outer ring; the picture, doubled, fills the rest.
  EXPECT_EQ(PixelOf(*stretched, 0, 0), RGB(0, 0, 0));
  EXPECT_EQ(PixelOf(*stretched, 33, 33), RGB(0, 0, 0));
  EXPECT_EQ(PixelOf(*stretched, 1, 1), RGB(255, 0, 0));
  // The first cell covers columns 1 to 16 and the second 17 to 32, so columns 16 and 17 lie on
  // either side of the colour change. An error of one pixel in the scaling would show here.
  EXPECT_EQ(PixelOf(*stretched, 16, 1), RGB(255, 0, 0));
  EXPECT_EQ(PixelOf(*stretched, 17, 1), RGB(0, 0, 255));
  EXPECT_EQ(PixelOf(*stretched, 32, 32), RGB(255, 0, 0));
  EXPECT_RUNTIME_ERROR(stretched->SetBorderStyle(2), 380);
}

// ---- Command button -----------------------------------------------------------

TEST_F(IntrinsicControlsTest, AButtonClicksByMouseSpaceAndEnterAndSinksWhilePressed) {
  auto ok = Add<CommandButton>("CommandButton", "cmdOK", 10, 10, 80, 25);
  auto other = Add<CommandButton>("CommandButton", "cmdOther", 100, 10, 80, 25);
  form_->SetDefaultButton(ok);
  ShowAndPaint();
  POINT p{10, 10};
  ClientToScreen(ok->hWnd(), &p);
  MouseMoveTo(p.x, p.y);
  // The press and the release are sent separately so that the sunken look can be checked between
  // them.
  MouseDown(MouseButton::Left);
  Pump();
  EXPECT_TRUE(ok->LooksPressed());
  // The pixel just inside the corner is kept while the button is down, to be compared with the
  // same pixel after the release.
  const COLORREF sunkTopLeft = PixelOf(*ok, 1, 1);
  MouseUp(MouseButton::Left);
  Pump();
  EXPECT_FALSE(ok->LooksPressed());
  EXPECT_NE(PixelOf(*ok, 1, 1), sunkTopLeft);  // the raised face is lit where the sunk one is dark
  other->SetFocus();
  KeyDown(VK_SPACE);
  Pump();
  EXPECT_TRUE(other->LooksPressed());
  KeyUp(VK_SPACE);
  Pump();
  ok->SetFocus();
  Pump();
  KeyDown(VK_RETURN);
  KeyUp(VK_RETURN);
  Pump();
  // One entry for each way of clicking, in the order mouse, Space, Enter. A way that fired on both
  // press and release would add an extra name.
  EXPECT_EQ(clicks_->clicked, (std::vector<std::string>{"cmdOK", "cmdOther", "cmdOK"}));
}

// The program closes the form from the button's click, however it came.
class ClosesTheForm : public host::FormEvents {
 public:
  void Click(host::UserControl& control) override {
    // Unloading destroys the windows while the button is still inside its own click handling. The
    // handler must therefore cope with its window being gone when this call returns.
    std::dynamic_pointer_cast<host::Form>(control.Parent())->Unload();
  }
};

TEST_F(IntrinsicControlsTest, AButtonMayUnloadItsFormFromItsClick) {
  // Each entry is one complete way to click the button, including the key releases, which may come
  // when the form's window no longer exists.
  const std::function<void()> ways[] = {
      [] { MouseClick(MouseButton::Left); },
      [] { KeyDown(VK_RETURN), KeyUp(VK_RETURN); },
      [] { KeyDown(VK_MENU), KeyDown('O'), KeyUp('O'), KeyUp(VK_MENU); },
      [] { KeyDown(VK_SPACE), KeyUp(VK_SPACE); },
  };
  auto closes = std::make_shared<ClosesTheForm>();
  for (const auto& way : ways) {
    // Each way needs a new form, since the previous round unloaded its own. It is stored in form_
    // because Add and ShowAndPaint work on that member.
    form_ = host::Form::Create("frmAbout", true, 200, 100);
    form_->SetEventSink(closes);
    auto ok = Add<CommandButton>("CommandButton", "cmdOK", 10, 10, 80, 25);
    ok->SetCaption("&OK");
    form_->SetDefaultButton(ok);
    ShowAndPaint();
    POINT p{5, 5};
    ClientToScreen(ok->hWnd(), &p);
    // The pointer is placed in every round, though only the mouse click depends on it.
    MouseMoveTo(p.x, p.y);
    way();
    Pump();
    // The test still holds both objects, so they outlive their windows and can be asked for their
    // handles, which must now be zero.
    EXPECT_EQ(form_->hWnd(), 0u);
    EXPECT_EQ(ok->hWnd(), 0u);
  }
}

TEST_F(IntrinsicControlsTest, TheButtonShownAsDefaultHasADarkFrameAndTheFocusedOneAFocusRectangle) {
  auto ok = Add<CommandButton>("CommandButton", "cmdOK", 10, 10, 80, 25);
  auto other = Add<CommandButton>("CommandButton", "cmdOther", 100, 10, 80, 25);
  form_->SetDefaultButton(ok);
  ShowAndPaint();
  other->SetFocus();
  Pump();
  // The focused button is the one Enter reaches: it has the frame, the default loses it.
  EXPECT_EQ(PixelOf(*other, 0, 0), RGB(0, 0, 0));
  EXPECT_NE(PixelOf(*ok, 0, 0), RGB(0, 0, 0));
  // This is the top edge of the focus rectangle, 4 pixels in from each side of the 80-pixel
  // button: 72 pixels in row 4.
  const RECT focusLine{4, 4, 76, 5};
  // With every other pixel inverted, about 36 of the 72 differ from the face colour. Asking for
  // more than 30 leaves some room, while the button without the focus must have all 72 unchanged.
  EXPECT_GT(72 - Count(*other, focusLine, kFace), 30);  // every other pixel inverted
  EXPECT_EQ(Count(*ok, focusLine, kFace), 72);
}

// ---- Line and shape -------------------------------------------------------------

TEST_F(IntrinsicControlsTest, ALineDrawsBothEndsAndTakesNoInput) {
  auto flat = Add<Line>("Line", "linFlat", 0, 0, 1, 1);
  // Both ends belong to the line, so running from x = 10 to x = 60 makes it 51 pixels wide, and a
  // level line is 1 pixel high.
  flat->SetEnds(10, 20, 60, 20);
  flat->SetBorderColor(RGB(255, 0, 0));
  auto slope = Add<Line>("Line", "linSlope", 0, 0, 1, 1);
  // The ends are 20 apart in both directions, giving a box of 21 by 21. The line runs from (0, 0)
  // to (20, 20), and the corner (20, 0) beside it shows the form.
  slope->SetEnds(70, 10, 90, 30);
  EXPECT_EQ(flat->Left(), 10);
  EXPECT_EQ(flat->Top(), 20);
  EXPECT_EQ(flat->Width(), 51);
  EXPECT_EQ(flat->Height(), 1);
  ShowAndPaint();
  // All 51 pixels have to be painted, including the last one, which a plain GDI LineTo would leave
  // out.
  EXPECT_EQ(Count(*flat, All(*flat), RGB(255, 0, 0)), 51);
  EXPECT_EQ(PixelOf(*slope, 0, 0), RGB(0, 0, 0));
  EXPECT_EQ(PixelOf(*slope, 20, 20), RGB(0, 0, 0));
  EXPECT_EQ(PixelOf(*slope, 20, 0), kFace);
  // The click hits the line itself, so an empty list shows that the line ignores input and not
  // that the pointer missed it.
  ClickOn(*flat, 5, 0);
  EXPECT_TRUE(clicks_->clicked.empty());
  EXPECT_RUNTIME_ERROR(flat->SetBorderWidth(0), 380);
  EXPECT_RUNTIME_ERROR(flat->SetEnds(0, 0, 40000, 0), 380);
}

TEST_F(IntrinsicControlsTest, AShapeFillsInsideItsBorderAndTheRoundKindsLeaveTheCorners) {
  auto box = Add<Shape>("Shape", "shpBox", 10, 10, 40, 30);
  box->SetFillStyle(Shape::kFillSolid);
  box->SetFillColor(RGB(0, 255, 0));
  box->SetBorderColor(RGB(255, 0, 0));
  // A border of 3 takes pixels 0 to 2 on each side, so (2, 2) is its last pixel and (3, 3) the
  // first of the fill.
  box->SetBorderWidth(3);
  auto circle = Add<Shape>("Shape", "shpCircle", 60, 10, 40, 30);
  // In a box of 40 by 30 the circle has a diameter of 30 and starts at x = (40 - 30) / 2 = 5.
  // Hence (5, 15) is on its border, (4, 15) is bare, and so is (5, 0), the corner of the square
  // around it.
  circle->SetShapeKind(Shape::kCircle);
  circle->SetFillStyle(Shape::kFillSolid);
  circle->SetFillColor(RGB(0, 0, 255));
  auto hollow = Add<Shape>("Shape", "shpHollow", 110, 10, 40, 30);
  ShowAndPaint();
  // A wide border stays inside the box; its round joins leave the outermost corner pixels bare.
  EXPECT_EQ(PixelOf(*box, 1, 0), RGB(255, 0, 0));
  EXPECT_EQ(PixelOf(*box, 0, 1), RGB(255, 0, 0));
  EXPECT_EQ(PixelOf(*box, 2, 2), RGB(255, 0, 0));
  EXPECT_EQ(PixelOf(*box, 38, 29), RGB(255, 0, 0));
  EXPECT_EQ(PixelOf(*box, 0, 0), kFace);
  EXPECT_EQ(PixelOf(*box, 39, 29), kFace);
  EXPECT_EQ(PixelOf(*box, 3, 3), RGB(0, 255, 0));
  EXPECT_EQ(PixelOf(*box, 20, 15), RGB(0, 255, 0));
  // The circle is the largest one centred in the box: the corners and the sides beside it stay bare.
  EXPECT_EQ(PixelOf(*circle, 20, 15), RGB(0, 0, 255));
  EXPECT_EQ(PixelOf(*circle, 5, 15), RGB(0, 0, 0));
  EXPECT_EQ(PixelOf(*circle, 4, 15), kFace);
  EXPECT_EQ(PixelOf(*circle, 5, 0), kFace);
  EXPECT_EQ(PixelOf(*hollow, 20, 15), kFace);  // a transparent fill shows the form
  EXPECT_EQ(PixelOf(*hollow, 0, 15), RGB(0, 0, 0));
  EXPECT_RUNTIME_ERROR(box->SetShapeKind(6), 380);
  EXPECT_RUNTIME_ERROR(box->SetFillStyle(2), 380);
}

// ---- Stacking -------------------------------------------------------------------

TEST_F(IntrinsicControlsTest, WhatHasNoBackgroundShowsTheControlsBeneathItAlsoAfterTheyRepaint) {
  auto panel = Add<Shape>("Shape", "shpPanel", 0, 0, 60, 60);
  panel->SetFillStyle(Shape::kFillSolid);
  panel->SetFillColor(RGB(49, 106, 197));
  // Without a border the fill reaches every edge, so the panel's colour ends exactly at x = 60.
  panel->SetBorderStyle(0);
  auto logo = Add<Image>("Image", "imgLogo", 10, 10, 1, 1);
  host::DecodedImage dot;  // a red pixel in a transparent square
  dot.width = dot.height = 3;
  dot.pixels.assign(9, 0x00000000);
  // Index 4 is row 1, column 1 of the 3 by 3 square (1 * 3 + 1). The other eight pixels have an
  // alpha of zero and must let the panel through.
  dot.pixels[4] = 0xFFFF0000;
  dot.hasAlpha = true;
  logo->SetPicture(host::PictureFromImage(dot).picture);
  // The label starts at x = 30 and the panel ends at 60, so the label lies half on each. Its pixel
  // 0 is over the panel, and its pixel 40, at x = 70 on the form, is past it.
  auto caption = Add<Label>("Label", "lblOver", 30, 10, 60, 20);
  caption->SetBackStyle(Label::kTransparent);
  caption->SetCaption("");
  ShowAndPaint();
  const COLORREF blue = RGB(49, 106, 197);
  EXPECT_EQ(PixelOf(*logo, 0, 0), blue);
  EXPECT_EQ(PixelOf(*logo, 1, 1), RGB(255, 0, 0));
  EXPECT_EQ(PixelOf(*caption, 0, 0), blue);      // over the panel
  EXPECT_EQ(PixelOf(*caption, 40, 0), kFace);    // past its edge, over the form
  panel->SetFillColor(RGB(0, 128, 0));           // the panel repaints, and so does what lies on it
  // The pixels are read without a Pump after the colour change, so the new colour has to be
  // visible by the time of the read, beneath the logo and the label as well.
  EXPECT_EQ(PixelOf(*logo, 0, 0), RGB(0, 128, 0));
  EXPECT_EQ(PixelOf(*logo, 1, 1), RGB(255, 0, 0));
  EXPECT_EQ(PixelOf(*caption, 0, 0), RGB(0, 128, 0));
}

// ---- Saving and loading -------------------------------------------------------

// A control of each type given values other than its defaults, and the
// properties its saved bag must hold.
struct SavedCase {
  // This name both creates the control and names the test, so it has to be unique among the cases
  // and made of letters and digits.
  const char* type;
  std::function<void(host::UserControl&)> setUp;
  std::vector<std::string> saved;
};

// GoogleTest finds this overload by the argument's type and uses it when it prints the parameter;
// without it the value would be shown as raw bytes.
void PrintTo(const SavedCase& c, std::ostream* os) { *os << c.type; }

class SavedControlTest : public IntrinsicControlsTest, public ::testing::WithParamInterface<SavedCase> {};

TEST_P(SavedControlTest, KeepsEveryPropertyThroughAFormDocument) {
  const SavedCase& c = GetParam();
  auto control = form_->Add(c.type, "ctlSaved", 10, 10, 60, 40);
  c.setUp(*control);
  const host::FormDocument first = form_->ToDocument();
  std::vector<std::string> names;
  for (const auto& entry : first.controls.at(0).properties.Entries()) names.push_back(entry.name);
  // The whole list is compared, so a missing name, an extra one or a different order fails. A new
  // saved property has to be added to its case at the matching place.
  EXPECT_EQ(names, c.saved);
  auto loaded = host::Form::FromDocument(first);
  // The loaded form is saved again and both documents are compared as text. A property that is
  // written but not read back would differ or be absent in the second one.
  EXPECT_EQ(host::FormFileText(loaded->ToDocument()), host::FormFileText(first));
}

// Each call makes a new font, so the cases never share one and a change in one control can't reach
// another.
std::shared_ptr<host::StdFont> Courier() {
  auto font = host::StdFont::Create();
  font->SetName("Courier New");
  font->SetItalic(true);
  return font;
}

INSTANTIATE_TEST_SUITE_P(
    Types, SavedControlTest,
    ::testing::Values(
        SavedCase{"Label",
                  [](host::UserControl& u) {
                    // Casting to a reference throws if the form made another type, so a wrong type
                    // name stops the case at once.
                    auto& l = dynamic_cast<Label&>(u);
                    l.SetCaption("&Name:");
                    l.SetFont(Courier());
                    l.SetBackColor(RGB(1, 2, 3));
                    // The top bit is set here, which RGB() never produces. The value has to come
                    // through the document unchanged and not be reduced to a plain colour.
                    l.SetForeColor(0x80000002);
                    l.SetBackStyle(Label::kTransparent);
                    l.SetAlignment(Label::kCenter);
                    l.SetWordWrap(true);
                    l.SetAutoSize(true);
                    l.SetUseMnemonic(false);
                    l.SetEnabled(false);
                    l.SetMousePointer(2);
                    l.SetTag("tag");
                    l.SetToolTipText("tip");
                  },
                  {"Caption", "Font", "BackColor", "ForeColor", "BackStyle", "Alignment", "WordWrap", "AutoSize",
                   "UseMnemonic", "Enabled", "MousePointer", "Tag", "ToolTipText"}},
        SavedCase{"Image",
                  [](host::UserControl& u) {
                    auto& i = dynamic_cast<Image&>(u);
                    // Stretching comes before the picture so that the control keeps its box of 60
                    // by 40.
                    i.SetStretch(true);
                    i.SetBorderStyle(1);
                    i.SetPicture(IntrinsicControlsTest::Checker(8, RGB(255, 0, 0), RGB(0, 0, 255)));
                    // The custom pointer goes with the icon set next, and both must appear in the
                    // saved list.
                    i.SetMousePointer(host::UserControl::vbCustom);
                    i.SetMouseIcon(IntrinsicControlsTest::Checker(4, RGB(0, 0, 0), RGB(9, 9, 9)));
                  },
                  {"Picture", "Stretch", "BorderStyle", "MousePointer", "MouseIcon"}},
        SavedCase{"CommandButton",
                  [](host::UserControl& u) {
                    auto& b = dynamic_cast<CommandButton&>(u);
                    b.SetCaption("&Apply");
                    b.SetFont(Courier());
                    b.SetBackColor(RGB(200, 0, 0));
                  },
                  {"Caption", "Font", "BackColor"}},
        SavedCase{"Line",
                  [](host::UserControl& u) {
                    auto& l = dynamic_cast<Line&>(u);
                    // The four coordinates are all different, so ends that were swapped or mixed
                    // up on loading would show in the second document.
                    l.SetEnds(5, 6, 70, 80);
                    l.SetBorderColor(RGB(0, 0, 255));
                    l.SetBorderWidth(4);
                  },
                  {"X1", "Y1", "X2", "Y2", "BorderColor", "BorderWidth"}},
        SavedCase{"Shape",
                  [](host::UserControl& u) {
                    auto& s = dynamic_cast<Shape&>(u);
                    s.SetShapeKind(Shape::kRoundedSquare);
                    s.SetFillStyle(Shape::kFillSolid);
                    s.SetFillColor(RGB(0, 255, 0));
                    s.SetBackStyle(1);
                    // The back and border colours differ slightly, so mixing them up on loading
                    // would be noticed.
                    s.SetBackColor(RGB(1, 1, 1));
                    s.SetBorderColor(RGB(2, 2, 2));
                    s.SetBorderStyle(0);
                    // The width is kept even though the border is turned off, so turning it on
                    // again later finds the width that was set.
                    s.SetBorderWidth(5);
                  },
                  {"Shape", "FillStyle", "FillColor", "BackStyle", "BackColor", "BorderColor", "BorderStyle",
                   "BorderWidth"}}),
    [](const auto& info) { return std::string(info.param.type); });

}  // namespace
