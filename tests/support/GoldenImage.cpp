// Golden-image checks.
//
// Implementation notes: pixels compare by red, green and blue only (the
// PNG files hold no alpha). Images of different sizes are compared over
// the area both cover; every pixel that only one of them has counts as
// differing and is marked in the difference image, which covers both.
#include "tests/support/GoldenImage.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <system_error>

#include "host/forms/FormRenderer.h"
#include "host/pictures/PngCodec.h"
#include "platform/HandleTable.h"
#include "platform/Rect.h"
#include "platform/gdi/DeviceContext.h"
#include "tests/support/PixelGrid.h"
#include "tests/support/TestFiles.h"

#ifndef ZARVEL_SOURCE_DIR
#define ZARVEL_SOURCE_DIR "."
#endif

namespace zarvel::test {

namespace fs = std::filesystem;
using win::Bitmap;
using win::Pixel;

namespace {

constexpr Pixel kMarked = win::MakePixel(255, 0, 0);

bool SameColour(Pixel a, Pixel b) { return (a & 0xFFFFFF) == (b & 0xFFFFFF); }

std::string Colour(Pixel p) {
  std::ostringstream out;
  out << "RGB(" << int{win::PixelRed(p)} << "," << int{win::PixelGreen(p)} << "," << int{win::PixelBlue(p)} << ")";
  return out.str();
}

// Where and how much two images differ.
struct Difference {
  int count = 0;
  int firstX = -1, firstY = -1;
};

bool DiffersAt(const Bitmap& a, const Bitmap& b, int x, int y) {
  if (!a.Contains(x, y) || !b.Contains(x, y)) return true;
  return !SameColour(a.At(x, y), b.At(x, y));
}

Difference Compare(const Bitmap& actual, const Bitmap& golden) {
  Difference d;
  const int width = std::max(actual.Width(), golden.Width());
  const int height = std::max(actual.Height(), golden.Height());
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (!DiffersAt(actual, golden, x, y)) continue;
      if (d.count++ == 0) d.firstX = x, d.firstY = y;
    }
  }
  return d;
}

// A faded grey of the golden's pixel, so that the red marks stand out.
Pixel Dimmed(Pixel p) {
  const int grey = (win::PixelRed(p) * 30 + win::PixelGreen(p) * 59 + win::PixelBlue(p) * 11) / 100;
  const int faded = 160 + grey * 80 / 255;
  return win::MakePixel(faded, faded, faded);
}

// The larger of the two sizes, each pixel enlarged to a square of `scale`
// pixels: red where the images differ, the dimmed golden (or actual) elsewhere.
std::shared_ptr<Bitmap> DiffImage(const Bitmap& actual, const Bitmap& golden) {
  const int width = std::max(actual.Width(), golden.Width());
  const int height = std::max(actual.Height(), golden.Height());
  int scale = GoldenImage::kDiffScale;
  while (scale > 1 && !Bitmap::SizeAllowed(width * scale, height * scale, 32)) --scale;
  if (!Bitmap::SizeAllowed(width * scale, height * scale, 32)) return nullptr;
  auto diff = std::make_shared<Bitmap>(width * scale, height * scale, 32);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const Pixel p = DiffersAt(actual, golden, x, y) ? kMarked : Dimmed(golden.At(x, y));
      for (int dy = 0; dy < scale; ++dy) std::fill_n(diff->Row(y * scale + dy) + x * scale, scale, p);
    }
  }
  return diff;
}

std::string TestFilter() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  return info ? std::string(info->test_suite_name()) + "." + info->name() : "*";
}

// A copy of an area of a surface, clipped to it; null when nothing is left.
std::shared_ptr<Bitmap> CopyArea(const Bitmap& surface, const win::RECT& area) {
  const win::RECT r = win::Intersection(area, surface.Bounds());
  if (win::Empty(r)) return nullptr;
  auto image = std::make_shared<Bitmap>(win::Width(r), win::Height(r), 32);
  for (int y = r.top; y < r.bottom; ++y) std::copy_n(surface.Row(y) + r.left, win::Width(r), image->Row(y - r.top));
  return image;
}

::testing::AssertionResult NothingToCheck(const std::string& what) {
  return ::testing::AssertionFailure() << "no image to compare: " << what;
}

}  // namespace

GoldenImage::GoldenImage(std::string name)
    : GoldenImage(std::move(name), fs::path(ZARVEL_SOURCE_DIR) / "tests" / "golden",
                  fs::path(TestOutputDir()) / "golden") {}

GoldenImage::GoldenImage(std::string name, fs::path goldenRoot, fs::path outputRoot)
    : name_(std::move(name)), goldenRoot_(std::move(goldenRoot)), outputRoot_(std::move(outputRoot)) {}

fs::path GoldenImage::GoldenPath() const { return goldenRoot_ / (name_ + ".png"); }
fs::path GoldenImage::ActualPath() const { return outputRoot_ / (name_ + "-actual.png"); }
fs::path GoldenImage::DiffPath() const { return outputRoot_ / (name_ + "-diff.png"); }

bool GoldenImage::Updating() {
  const char* value = std::getenv("UPDATE_GOLDENS");
  return value && std::string(value) == "1";
}

::testing::AssertionResult GoldenImage::Check(const Bitmap& actual) const {
  if (!fs::exists(GoldenPath())) return Updating() ? Record(actual, "recorded") : Missing(actual);
  std::string error;
  const std::shared_ptr<Bitmap> golden = LoadGolden(error);
  if (!golden) return ::testing::AssertionFailure() << error;
  if (Compare(actual, *golden).count == 0) return ::testing::AssertionSuccess();
  return Updating() ? Record(actual, "rewritten") : Mismatch(actual, *golden);
}

::testing::AssertionResult GoldenImage::CheckBitmap(win::HBITMAP actual) const {
  const auto bitmap = win::HandleTable::Instance().Get<Bitmap>(actual);
  if (!bitmap) return NothingToCheck("not a bitmap handle");
  return Check(*bitmap);
}

::testing::AssertionResult GoldenImage::CheckArea(win::HDC dc, const win::RECT& area) const {
  const auto context = win::HandleTable::Instance().Get<win::DeviceContext>(dc);
  const auto surface = context ? context->Surface() : nullptr;
  if (!surface) return NothingToCheck("the context has no surface");
  const win::POINT offset = context->LogicalToSurface();
  const auto image = CopyArea(*surface, win::MovedRect(area, offset.x, offset.y));
  if (!image) return NothingToCheck("the area lies outside the surface");
  return Check(*image);
}

::testing::AssertionResult GoldenImage::CheckWindow(win::HWND window) const {
  const auto image = host::FormRenderer::ClientPixels(window);
  if (!image) return NothingToCheck("not a window, or one without a client area");
  return Check(*image);
}

std::shared_ptr<Bitmap> GoldenImage::LoadGolden(std::string& error) const {
  const std::string bytes = ReadFile(GoldenPath());
  const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
  const host::DecodeResult decoded = host::DecodePng(data, bytes.size());
  if (!decoded.Ok() || decoded.image.width == 0) {
    error = "golden image " + GoldenPath().string() + " cannot be read: " +
            (decoded.Ok() ? std::string("it is empty") : decoded.error);
    return nullptr;
  }
  const host::DecodedImage& image = decoded.image;
  auto golden = std::make_shared<Bitmap>(image.width, image.height, 32);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) golden->Row(y)[x] = image.At(x, y) & 0xFFFFFF;
  }
  return golden;
}

::testing::AssertionResult GoldenImage::Record(const Bitmap& actual, const std::string& why) const {
    std::error_code ignored;
  fs::create_directories(GoldenPath().parent_path(), ignored);
  if (!host::FormRenderer::SavePng(CopyArea(actual, actual.Bounds()), GoldenPath().string())) {
    return ::testing::AssertionFailure() << "golden image " << GoldenPath().string() << " could not be written";
  }
  std::cout << "[ golden   ] " << why << " " << GoldenPath().string() << ": look at it before committing it\n";
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult GoldenImage::Missing(const Bitmap& actual) const {
  const bool written = WriteOutput(CopyArea(actual, actual.Bounds()), ActualPath());
  auto failure = ::testing::AssertionFailure();
  failure << "golden image " << GoldenPath().string() << " does not exist; record it with UPDATE_GOLDENS=1 "
          << "and --gtest_filter=" << TestFilter() << ", then look at it before committing it";
  if (written) failure << "\nactual image: " << ActualPath().string();
  return failure;
}

::testing::AssertionResult GoldenImage::Mismatch(const Bitmap& actual, const Bitmap& golden) const {
  const Difference d = Compare(actual, golden);
  auto failure = ::testing::AssertionFailure();
  failure << "image differs from golden " << GoldenPath().string() << ": ";
  if (actual.Width() != golden.Width() || actual.Height() != golden.Height()) {
    failure << "size " << actual.Width() << "x" << actual.Height() << ", golden " << golden.Width() << "x"
            << golden.Height() << "; ";
  }
  failure << d.count << " pixel(s) differ, the first at (" << d.firstX << ", " << d.firstY << ")";
  if (actual.Contains(d.firstX, d.firstY) && golden.Contains(d.firstX, d.firstY)) {
    failure << ": actual " << Colour(actual.At(d.firstX, d.firstY)) << ", golden "
            << Colour(golden.At(d.firstX, d.firstY));
  }
  const bool written = WriteOutput(CopyArea(actual, actual.Bounds()), ActualPath()) &&
                       WriteOutput(DiffImage(actual, golden), DiffPath());
  if (written) failure << "\nimages: " << ActualPath().string() << ", " << DiffPath().string();
  return failure;
}

bool GoldenImage::WriteOutput(const std::shared_ptr<Bitmap>& image, const fs::path& path) const {
  std::error_code ignored;
  fs::create_directories(path.parent_path(), ignored);
  return host::FormRenderer::SavePng(image, path.string());
}

}  // namespace zarvel::test
