// The toolbox bitmap is drawn below as a grid, one character per pixel,
// top row first; it is stored as a bottom-up DIB (BITMAPINFOHEADER, a
// 256-entry palette, rows of 16 bytes). The background colour (magenta) is
// the one a designer treats as transparent.
#include "typelib/ZarvelCtlResources.h"

#include <array>
#include <cstring>
#include <string_view>

#include "platform/system/Modules.h"
#include "platform/system/Resources.h"

namespace zarvel::typelib {
namespace {

using win::BYTE;

// . background  W highlight  g face  s shadow  k dark shadow / caption
constexpr std::array<std::string_view, 15> kToolboxGrid = {
    "................",
    "................",
    "WWWWWWWWWWWWWWWk",
    "Wgggggggggggggsk",
    "Wgggggggggggggsk",
    "Wgggggggggggggsk",
    "Wgggkkkkkkkgggsk",
    "Wgggggggggggggsk",
    "Wgggggggggggggsk",
    "Wgggggggggggggsk",
    "Wssssssssssssssk",
    "kkkkkkkkkkkkkkkk",
    "................",
    "................",
    "................",
};

// The pixel loop reads 16 characters of each row without a bounds check, so a short row must stop
// the build. A row left out of the 15 would be an empty view and fail too.
static_assert([] {
  for (std::string_view row : kToolboxGrid) {
    if (row.size() != ZarvelCtlResources::kBitmapWidth) return false;
  }
  return true;
}());

// The colours stand in the order blue, green, red, as the bytes of a DIB palette entry do.
struct PaletteEntry {
  char code;
  BYTE blue, green, red;
};
constexpr PaletteEntry kPalette[] = {
    {'.', 0xFF, 0x00, 0xFF}, {'W', 0xFF, 0xFF, 0xFF}, {'g', 0xC0, 0xC0, 0xC0},
    {'s', 0x80, 0x80, 0x80}, {'k', 0x00, 0x00, 0x00},
};

// The position in kPalette is the pixel value, so 'k' gives 4; a code that is not listed gives 0,
// the background.
BYTE IndexOf(char code) {
  for (std::size_t i = 0; i < std::size(kPalette); ++i) {
    if (kPalette[i].code == code) return static_cast<BYTE>(i);
  }
  return 0;
}

// Copies the value as it lies in memory: on a little-endian machine 40 becomes 28 00 00 00, the
// order a DIB needs. Callers name T to fix the field's width, since a bare 1 would take four
// bytes.
template <class T>
void Append(std::vector<BYTE>& out, T value) {
  const auto* p = reinterpret_cast<const BYTE*>(&value);
  out.insert(out.end(), p, p + sizeof(T));
}

std::vector<BYTE> ToolboxBitmap() {
  constexpr int w = ZarvelCtlResources::kBitmapWidth, h = ZarvelCtlResources::kBitmapHeight;
  std::vector<BYTE> dib;
  // BITMAPINFOHEADER
  Append<std::uint32_t>(dib, 40);
  Append<std::int32_t>(dib, w);
  Append<std::int32_t>(dib, h);  // positive: bottom-up
  Append<std::uint16_t>(dib, 1);
  Append<std::uint16_t>(dib, 8);
  Append<std::uint32_t>(dib, 0);  // BI_RGB
  // 16 * 15 = 240 bytes. DIB rows must fill a multiple of four bytes, which 16 does without
  // padding.
  Append<std::uint32_t>(dib, w * h);
  Append<std::int32_t>(dib, 0);
  Append<std::int32_t>(dib, 0);
  Append<std::uint32_t>(dib, 256);
  Append<std::uint32_t>(dib, 0);
  // The header announces 256 entries, so the unused ones are written too, as black; the pixels
  // then start at byte 40 + 256 * 4 = 1064.
  for (int i = 0; i < 256; ++i) {
    const bool used = i < static_cast<int>(std::size(kPalette));
    dib.push_back(used ? kPalette[i].blue : 0);
    dib.push_back(used ? kPalette[i].green : 0);
    dib.push_back(used ? kPalette[i].red : 0);
    dib.push_back(0);
  }
  // Grid row 14 goes out first and row 0 last, to suit the positive height.
  for (int row = h - 1; row >= 0; --row) {
    for (int x = 0; x < w; ++x) dib.push_back(IndexOf(kToolboxGrid[row][x]));
  }
  return dib;
}

// The numbers come from the class's constants but the strings are typed out, so a new version has
// to be entered in both places.
std::vector<BYTE> VersionBlock() {
  win::VS_FIXEDFILEINFO fixed;
  fixed.dwFileVersionMS = fixed.dwProductVersionMS = ZarvelCtlResources::kVersionMS;
  fixed.dwFileVersionLS = fixed.dwProductVersionLS = ZarvelCtlResources::kVersionLS;
  fixed.dwFileOS = 0x00040004;  // VOS_NT_WINDOWS32
  fixed.dwFileType = 2;         // VFT_DLL
  return win::MakeVersionResource(fixed, {{"FileVersion", "1.01.0033"},
                                          {"ProductVersion", "1.01.0033"},
                                          {"ProductName", "ZarvelCtl"},
                                          {"InternalName", "ZarvelCtl"},
                                          {"OriginalFilename", "ZarvelCtl.dll"}});
}

}  // namespace

void ZarvelCtlResources::Register() {
  // Later calls stop here, before the bitmap and version block are built again.
  if (win::HasLibraryResources(win::ModuleBaseName(kLibraryName))) return;
  win::RegisterLibraryResources(kLibraryName, {{win::RT_BITMAP_ID, kToolboxBitmap, ToolboxBitmap()},
                                               {win::RT_VERSION_ID, 1, VersionBlock()}});
}

}  // namespace zarvel::typelib
