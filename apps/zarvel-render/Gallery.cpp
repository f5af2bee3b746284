// The gallery of looks x styles x states.
//
// Implementation notes: one button on one shown form is set up for each
// cell in turn, repainted, and its window's pixels copied into the cell;
// row and column headings are drawn in the platform's default GUI font.
#include "apps/zarvel-render/Gallery.h"

#include <array>
#include <memory>

#include "apps/zarvel-render/StateSetter.h"
#include "control/Zarvel.h"
#include "host/forms/Form.h"
#include "host/forms/FormRenderer.h"
#include "host/pictures/StdPicture.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/Text.h"
#include "platform/user/DrawText.h"
#include "platform/user/SystemColors.h"
#include "platform/user/Windows.h"

namespace zarvel::render {
namespace {

// A cell is larger than its button, which leaves a gap of 16 pixels between columns (120 - 104)
// and 6 between rows (32 - 26).
constexpr int kCellWidth = 120, kCellHeight = 32;
constexpr int kButtonWidth = 104, kButtonHeight = 26;
constexpr int kHeadingWidth = 150, kHeadingHeight = 22;

struct Look {
  const char* name;
  bool visualStyles;
  std::int32_t borderStyle;
};
// The first two looks share a border style and differ only in the visual styles flag; the third
// differs from the first only in the border style.
constexpr std::array<Look, 3> kLooks = {{{"classic", false, zvBorderStyleStandard},
                                         {"visual styles", true, zvBorderStyleStandard},
                                         {"themed", false, zvBorderStyleThemed}}};
struct Style {
  const char* name;
  std::int32_t value;
};
constexpr std::array<Style, 4> kStyles = {{{"standard", zvStyleStandard},
                                           {"dropdown", zvStyleDropdown},
                                           {"dropdown-right", zvStyleDropdownRight},
                                           {"split", zvStyleSplitDropdown}}};
// These names are both the column headings and the states handed to ApplyState and EndState, so a
// new one must be known there too.
constexpr std::array<const char*, 6> kStates = {"normal", "hot", "pressed", "focus", "default", "disabled"};

// A 16 x 16 picture: a blue disc with a white rim on the mask colour.
std::shared_ptr<host::StdPicture> SamplePicture() {
  using namespace win;
  const HDC dc = CreateCompatibleDC(0);
  const HBITMAP bitmap = CreateBitmap(16, 16, 1, 32, nullptr);
  const HGDIOBJ old = SelectObject(dc, bitmap);
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) {
      // The centre lies between pixels, at 7.5, so all distances are doubled to stay whole. Pixel
      // (0, 0) gives 225 + 225 = 450 and gets the mask colour, (1, 7) gives 169 + 1 = 170 and is
      // rim, (7, 7) gives 2 and is disc.
      const int d = (2 * x - 15) * (2 * x - 15) + (2 * y - 15) * (2 * y - 15);
      SetPixelV(dc, x, y, d > 225 ? RGB(255, 0, 255) : d > 150 ? RGB(255, 255, 255) : RGB(40, 90, 200));
    }
  }
  // The bitmap is selected out first, so the handle passed on below is no longer tied to a device
  // context.
  SelectObject(dc, old);
  DeleteDC(dc);
  return host::StdPicture::FromBitmap(bitmap);
}

// One button: a fresh form each time, so no state leaks from cell to cell.
void PaintCell(win::HDC target, int left, int top, const Look& look, const Style& style, const char* state,
               const std::shared_ptr<host::StdPicture>& picture) {
  // The extra 8 pixels leave room for a margin of 4 around the button, which is placed at (4, 4).
  auto form = host::Form::Create("Gallery", true, kButtonWidth + 8, kButtonHeight + 8);
  auto z = std::make_shared<Zarvel>();
  form->Add(z, "cmdCell", 4, 4, kButtonWidth, kButtonHeight);
  z->SetCaption("&Button");
  z->SetPicture(picture);
  z->SetPictureAlignment(zvAlignmentExMiddleLeft);
  z->SetUseVisualStyles(look.visualStyles);
  z->SetBorderStyle(look.borderStyle);
  z->SetStyle(style.value);
  form->Show();
  ApplyState(*form, z, state);
  // Pending messages, paints among them, are handled before the copy; otherwise the window could
  // still hold the pixels from before the state was applied.
  host::FormRenderer::DispatchPending();
  const win::HDC source = win::GetDC(z->hWnd());
  win::BitBlt(target, left, top, kButtonWidth, kButtonHeight, source, 0, 0, win::SRCCOPY);
  win::ReleaseDC(z->hWnd(), source);
  // Ends the state only after the pixels are copied, so nothing it changes shows in the cell. It
  // runs for every cell, ahead of the next ApplyState.
  EndState(state);
}

// DT_VCENTER works only together with DT_SINGLELINE, so both are set here and the caller chooses
// just the horizontal alignment. The -1 has the length taken from the terminating null.
void Heading(win::HDC dc, const std::string& text, int left, int top, int width, int height, win::UINT align) {
  win::RECT box{left, top, left + width, top + height};
  win::DrawTextA(dc, text.c_str(), -1, &box, align | win::DT_VCENTER | win::DT_SINGLELINE);
}

}  // namespace

bool WriteGallery(const std::string& path, std::string& error) {
  using namespace win;
  Zarvel::Register();
  // With six states the width is 150 + 6 * 120 = 870; with three looks of four styles the height
  // is 22 + 12 * 32 = 406. Both follow the tables, so a new entry widens or lengthens the picture
  // by itself.
  const int width = kHeadingWidth + static_cast<int>(kStates.size()) * kCellWidth;
  const int height = kHeadingHeight + static_cast<int>(kLooks.size() * kStyles.size()) * kCellHeight;
  const HDC dc = CreateCompatibleDC(0);
  const HBITMAP bitmap = CreateBitmap(width, height, 1, 32, nullptr);
  if (dc == 0 || bitmap == 0) {
    error = "could not make the gallery's surface";
    if (dc != 0) DeleteDC(dc);
    return false;
  }
  const HGDIOBJ oldBitmap = SelectObject(dc, bitmap);
  const RECT all{0, 0, width, height};
  FillRect(dc, &all, GetSysColorBrush(COLOR_BTNFACE));
  const HGDIOBJ oldFont = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
  // The default opaque mode would put a box in the background colour behind each heading, over the
  // button-face fill.
  SetBkMode(dc, TRANSPARENT);
  for (std::size_t s = 0; s < kStates.size(); ++s) {
    Heading(dc, kStates[s], kHeadingWidth + static_cast<int>(s) * kCellWidth, 0, kButtonWidth, kHeadingHeight,
            DT_CENTER);
  }
  // One picture is made up front and shared by all 72 cells (12 rows of 6).
  const auto picture = SamplePicture();
  int row = 0;
  for (const Look& look : kLooks) {
    for (const Style& style : kStyles) {
      // `row` runs on across both loops. The "dropdown-right" style of the "visual styles" look is
      // row 6, so its top is 22 + 6 * 32 = 214.
      const int top = kHeadingHeight + row++ * kCellHeight;
      Heading(dc, std::string(look.name) + ", " + style.name, 6, top, kHeadingWidth - 6, kButtonHeight, DT_LEFT);
      for (std::size_t s = 0; s < kStates.size(); ++s) {
        // The offset matches the heading's: state 2, "pressed", starts at 150 + 2 * 120 = 390 in
        // both.
        PaintCell(dc, kHeadingWidth + static_cast<int>(s) * kCellWidth, top, look, style, kStates[s], picture);
      }
    }
  }
  SelectObject(dc, oldFont);
  // The pixels are read through the device context, so the bitmap has to stay selected until this
  // is done. It is selected out before it is deleted, since GDI does not delete a bitmap that a
  // context still holds.
  const bool written = SaveDCAreaPng(dc, all, path);
  SelectObject(dc, oldBitmap);
  DeleteObject(bitmap);
  DeleteDC(dc);
  if (!written) error = "could not write " + path;
  return written;
}

}  // namespace zarvel::render
