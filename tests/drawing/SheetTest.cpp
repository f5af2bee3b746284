// The drawing sheet to look at: the extended borders 0-14, gradients at six
// angles and the two straight ones, chevrons, sort arrows and check boxes,
// and a bitmap and an icon in every picture style, each section labelled,
// written as picture-sheet.png into the test output.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "drawing/Canvas.h"
#include "host/values/StdFont.h"
#include "platform/gdi/Gdi.h"
#include "tests/drawing/PictureSheetPictures.h"
#include "tests/support/PixelGrid.h"

namespace zarvel {
namespace {

constexpr std::int32_t kWhite = 0xFFFFFF;
constexpr std::int32_t kInk = 0x202020;
constexpr std::int32_t kFace = static_cast<std::int32_t>(0x8000000F);
constexpr std::int32_t kHighlight = static_cast<std::int32_t>(0x80000014);
constexpr std::int32_t kShadow = static_cast<std::int32_t>(0x80000010);
constexpr std::int32_t kLabelFlags = 0x0;    // left, top
constexpr std::int32_t kCentredFlags = 0x25;  // one line, centred both ways

constexpr int kSheetWidth = 760;
constexpr int kMargin = 8;
constexpr int kTitleHeight = 18;

class SheetPainter {
 public:
  explicit SheetPainter(Canvas& canvas) : canvas_(canvas) {}

  // A section title across the sheet; the section starts under it.
  void Title(const std::string& text) {
    canvas_.CreateFont(titleFont_);
    canvas_.PaintText(text, kMargin, y_, kSheetWidth - 2 * kMargin, kTitleHeight, kLabelFlags, kInk);
    canvas_.DrawLine(kMargin, y_ + kTitleHeight - 2, kSheetWidth - kMargin, -1, 0xA0A0A0);
    canvas_.CreateFont(labelFont_);
    y_ += kTitleHeight + 4;
  }
  void Label(const std::string& text, int x, int y, int width) {
    canvas_.PaintText(text, x, y, width, 14, kCentredFlags, kInk);
  }
  int& Y() { return y_; }

 private:
  static std::shared_ptr<host::StdFont> Font(double size, bool bold) {
    auto font = host::StdFont::Create();
    font->SetName("Arial");
    font->SetSize(size);
    font->SetBold(bold);
    return font;
  }
  Canvas& canvas_;
  std::shared_ptr<host::StdFont> titleFont_ = Font(10, true);
  std::shared_ptr<host::StdFont> labelFont_ = Font(8.25, false);
  int y_ = kMargin;
};

void DrawBorders(Canvas& canvas, SheetPainter& sheet) {
  sheet.Title("Extended borders 0-14 (DrawExtendedBorder on the button face)");
  constexpr int kCell = 44, kGap = 4;
  for (int style = 0; style <= 14; ++style) {
    const int x = kMargin + style * (kCell + kGap);
    canvas.DrawExtendedBorder(x, sheet.Y(), kCell, 32, style, kFace);
    sheet.Label(std::to_string(style), x, sheet.Y() + 34, kCell);
  }
  sheet.Y() += 54;
}

void DrawGradients(Canvas& canvas, SheetPainter& sheet) {
  sheet.Title("Gradients: angled sweeps, gradient fill across and down, bands");
  constexpr int kCellW = 84, kCellH = 56, kGap = 8;
  const double angles[] = {0, 30, 90, 135, 200, 300};
  int x = kMargin;
  for (double angle : angles) {
    // The sweep's lines run past the area's sides; a surface of the cell's
    // own size keeps them there.
    Canvas cell;
    ASSERT_TRUE(cell.Create(kCellW, kCellH, kWhite));
    cell.DrawGradient(0, 0, -1, -1, 0x8B3A1E, 0x9CF0FF, 0, angle);
    cell.BitBlt(canvas.hDC(), x, sheet.Y());
    canvas.DrawBox(x - 1, sheet.Y() - 1, kCellW + 2, kCellH + 2, 0x606060);  // the area, outlined
    sheet.Label(std::to_string(static_cast<int>(angle)) + " degrees", x, sheet.Y() + kCellH + 2, kCellW);
    x += kCellW + kGap;
  }
  canvas.DrawGradient(x, sheet.Y(), kCellW / 2, kCellH, 0x000080, 0xFFFFFF, 1);
  canvas.FillGradientBands(win::RECT{x + kCellW / 2 + 4, sheet.Y(), x + kCellW + 4, sheet.Y() + kCellH}, 0x000080,
                           0xFFFFFF, true);
  sheet.Label("down / bands", x, sheet.Y() + kCellH + 2, kCellW + 4);
  sheet.Y() += kCellH + 22;
}

void DrawGlyphs(Canvas& canvas, SheetPainter& sheet) {
  sheet.Title("Chevrons, sort arrows and check boxes");
  const int top = sheet.Y();
  int x = kMargin;
  // Chevrons: enabled and disabled, single and double, two sizes.
  for (int size : {3, 5}) {
    for (bool enabled : {true, false}) {
      for (bool twice : {false, true}) {
        canvas.DrawBox(x, top, 28, 24, -1, kFace);
        canvas.DrawChevron(x + 6, top + 12 - size, size, enabled, static_cast<std::int32_t>(0x80000012), kHighlight,
                           kShadow, twice);
        x += 32;
      }
    }
  }
  sheet.Label("chevrons", kMargin, top + 26, x - kMargin);
  x += 16;
  // Sort arrows: up and down, flat and three-dimensional.
  const int arrowsLeft = x;
  for (std::int32_t appearance : {0, 1}) {
    for (bool ascending : {true, false}) {
      canvas.DrawBox(x, top, 28, 24, -1, kFace);
      canvas.DrawSortArrow(x + 10, top + 8, 8, 7, ascending, appearance);
      x += 32;
    }
  }
  sheet.Label("sort arrows", arrowsLeft, top + 26, x - arrowsLeft);
  x += 16;
  // Check boxes: unchecked, checked, greyed, greyed and checked, larger.
  const int boxesLeft = x;
  const struct {
    bool checked, grayed;
    int size;
  } boxes[] = {{false, false, 0}, {true, false, 0}, {false, true, 0}, {true, true, 0}, {true, false, 20}};
  for (const auto& b : boxes) {
    canvas.DrawCheckbox(x + 4, top + 4, b.size, b.size, b.checked, b.grayed);
    x += 32;
  }
  sheet.Label("check boxes", boxesLeft, top + 26, x - boxesLeft);
  sheet.Y() += 44;
}

void DrawPictures(Canvas& canvas, SheetPainter& sheet) {
  sheet.Title("Pictures: a 16 x 16 bitmap and a 32 x 32 icon in PaintPicture styles 0-10");
  test::DrawPictureStyles(canvas, kMargin, sheet.Y());
  sheet.Y() += test::PictureStylesSize().cy + 8;
}

TEST(CanvasOrnamentsSheet, WritesThePictureSheet) {
  constexpr int kHeight = 420;
  Canvas canvas;
  ASSERT_TRUE(canvas.Create(kSheetWidth, kHeight, kWhite));
  SheetPainter sheet(canvas);
  DrawBorders(canvas, sheet);
  DrawGradients(canvas, sheet);
  DrawGlyphs(canvas, sheet);
  DrawPictures(canvas, sheet);
  ASSERT_LE(sheet.Y(), kHeight);

  const std::string path = test::TestOutputDir() + "/picture-sheet.png";
  EXPECT_TRUE(win::SaveDCAreaPng(canvas.hDC(), win::RECT{0, 0, kSheetWidth, sheet.Y()}, path)) << path;
}

}  // namespace
}  // namespace zarvel
