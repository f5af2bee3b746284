// PixelGrid: the pixel-test surface and its ASCII comparison.
#include "tests/support/PixelGrid.h"

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <sstream>

#include "platform/HandleTable.h"
#include "platform/gdi/Bitmap.h"

#ifndef ZARVEL_TEST_OUTPUT_DIR
#define ZARVEL_TEST_OUTPUT_DIR "test-output"
#endif

namespace zarvel::test {

namespace {

using win::COLORREF;

// A colour no legend is expected to use, for characters a legend lacks.
constexpr COLORREF kUnknown = win::RGB(255, 0, 255);

COLORREF Lookup(const Legend& legend, char c, bool* known) {
  auto it = legend.find(c);
  *known = true;
  if (it != legend.end()) return it->second;
  if (c == '.') return PixelGrid::kSentinel;
  *known = false;
  return kUnknown;
}

char CharFor(const Legend& legend, COLORREF colour) {
  for (const auto& [c, value] : legend) {
    if (value == colour) return c;
  }
  if (colour == PixelGrid::kSentinel && !legend.count('.')) return '.';
  return '?';
}

std::string Hex(COLORREF c) {
  std::ostringstream out;
  out << "RGB(" << int{win::GetRValue(c)} << "," << int{win::GetGValue(c)} << "," << int{win::GetBValue(c)} << ")";
  return out.str();
}

std::string SafeTestName() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = info ? std::string(info->test_suite_name()) + "." + info->name() : "pixel";
  for (char& c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '-') c = '_';
  }
  return name;
}

// Writes a picture through a temporary bitmap.
void SavePicture(const std::vector<std::string>& rows, const Legend& legend, int width, int height,
                 const std::string& path) {
  auto bitmap = std::make_shared<win::Bitmap>(width, height, 32);
  for (int y = 0; y < height && y < static_cast<int>(rows.size()); ++y) {
    for (int x = 0; x < width && x < static_cast<int>(rows[y].size()); ++x) {
      bool known = false;
      bitmap->Set(x, y, win::ToPixel(Lookup(legend, rows[y][x], &known)));
    }
  }
  const win::HBITMAP h = win::HandleTable::Instance().Add(bitmap);
  win::SaveBitmapPng(h, path);
  win::HandleTable::Instance().Remove(h);
}

}  // namespace

std::string TestOutputDir() {
  const char* env = std::getenv("ZARVEL_TEST_OUTPUT_DIR");
  std::string dir = env && *env ? env : ZARVEL_TEST_OUTPUT_DIR;
  std::error_code ignored;
  std::filesystem::create_directories(dir, ignored);
  return dir;
}

PixelGrid::PixelGrid(int width, int height, COLORREF fill, int bitsPerPixel) : width_(width), height_(height) {
  auto bitmap = std::make_shared<win::Bitmap>(width, height, bitsPerPixel);
  bitmap_ = win::HandleTable::Instance().Add(bitmap);
  dc_ = win::CreateCompatibleDC(0);
  previous_ = win::SelectObject(dc_, bitmap_);
  Fill(fill);
}

PixelGrid::~PixelGrid() {
  win::SelectObject(dc_, previous_);
  win::DeleteDC(dc_);
  win::DeleteObject(bitmap_);
}

COLORREF PixelGrid::At(int x, int y) const {
  auto bitmap = win::HandleTable::Instance().Get<win::Bitmap>(bitmap_);
  if (!bitmap || !bitmap->Contains(x, y)) return win::CLR_INVALID;
  return win::ToColorRef(bitmap->At(x, y));
}

std::vector<COLORREF> PixelGrid::Pixels() const {
  std::vector<COLORREF> pixels;
  pixels.reserve(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_));
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) pixels.push_back(At(x, y));
  }
  return pixels;
}

void PixelGrid::Fill(COLORREF colour) {
  auto bitmap = win::HandleTable::Instance().Get<win::Bitmap>(bitmap_);
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) bitmap->Set(x, y, win::ToPixel(colour));
  }
}

void PixelGrid::Paint(const std::vector<std::string>& rows, const Legend& legend) {
  auto bitmap = win::HandleTable::Instance().Get<win::Bitmap>(bitmap_);
  for (int y = 0; y < height_ && y < static_cast<int>(rows.size()); ++y) {
    for (int x = 0; x < width_ && x < static_cast<int>(rows[y].size()); ++x) {
      bool known = false;
      bitmap->Set(x, y, win::ToPixel(Lookup(legend, rows[y][x], &known)));
    }
  }
}

std::vector<std::string> PixelGrid::Dump(const Legend& legend) const {
  std::vector<std::string> rows(height_, std::string(width_, '?'));
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) rows[y][x] = CharFor(legend, At(x, y));
  }
  return rows;
}

::testing::AssertionResult PixelGrid::Matches(const std::vector<std::string>& rows, const Legend& legend) const {
  std::ostringstream problems;
  if (static_cast<int>(rows.size()) != height_) problems << "expected picture has " << rows.size() << " rows, surface " << height_ << "\n";
  int differing = 0;
  std::string first;
  for (int y = 0; y < height_ && y < static_cast<int>(rows.size()); ++y) {
    if (static_cast<int>(rows[y].size()) != width_) {
      problems << "row " << y << " of the expected picture has " << rows[y].size() << " columns, surface " << width_ << "\n";
      continue;
    }
    for (int x = 0; x < width_; ++x) {
      bool known = false;
      const COLORREF want = Lookup(legend, rows[y][x], &known);
      if (!known) problems << "character '" << rows[y][x] << "' is not in the legend\n";
      if (known && want == At(x, y)) continue;
      if (differing++ == 0) {
        first = "first difference at (" + std::to_string(x) + ", " + std::to_string(y) + "): expected " + Hex(want) +
                ", actual " + Hex(At(x, y));
      }
    }
  }
  const std::string structural = problems.str();
  if (structural.empty() && differing == 0) return ::testing::AssertionSuccess();

  const std::vector<std::string> actual = Dump(legend);
  std::ostringstream message;
  message << structural;
  if (differing) message << differing << " pixel(s) differ; " << first << "\n";
  message << "expected" << std::string(width_ > 8 ? width_ - 6 : 2, ' ') << "actual\n";
  for (int y = 0; y < height_; ++y) {
    const std::string want = y < static_cast<int>(rows.size()) ? rows[y] : std::string();
    message << want << std::string(want.size() < static_cast<std::size_t>(width_) ? width_ - want.size() : 0, ' ')
            << "  " << actual[y] << (want == actual[y] ? "" : "   <") << "\n";
  }
  std::set<COLORREF> others;
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      if (actual[y][x] == '?') others.insert(At(x, y));
    }
  }
  for (COLORREF c : others) message << "'?' includes " << Hex(c) << "\n";

  const std::string base = TestOutputDir() + "/" + SafeTestName();
  win::SaveDCAreaPng(dc_, win::RECT{0, 0, width_, height_}, base + "-actual.png");
  SavePicture(rows, legend, width_, height_, base + "-expected.png");
  message << "images: " << base << "-{actual,expected}.png";
  return ::testing::AssertionFailure() << message.str();
}

win::HBITMAP MakeBitmap(const std::vector<std::string>& rows, const Legend& legend, int bitsPerPixel) {
  const int height = static_cast<int>(rows.size());
  const int width = height ? static_cast<int>(rows.front().size()) : 0;
  if (!win::Bitmap::SizeAllowed(width, height, bitsPerPixel)) return 0;
  auto bitmap = std::make_shared<win::Bitmap>(width, height, bitsPerPixel);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width && x < static_cast<int>(rows[y].size()); ++x) {
      const char c = rows[y][x];
      if (bitsPerPixel == 1 && !legend.count(c)) {
        bitmap->Set(x, y, c == '1' ? win::kWhitePixel : win::kBlackPixel);
        continue;
      }
      bool known = false;
      bitmap->Set(x, y, win::ToPixel(Lookup(legend, c, &known)));
    }
  }
  return win::HandleTable::Instance().Add(bitmap);
}

}  // namespace zarvel::test
