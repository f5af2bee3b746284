// Golden-image checks: a rendered surface compared pixel for pixel with a
// PNG recorded under tests/golden/.
//
//   EXPECT_TRUE(zarvel::test::GoldenImage("host/intrinsic-controls").CheckWindow(form->hWnd()));
//
// The name is the file: "host/intrinsic-controls" is
// tests/golden/host/intrinsic-controls.png. On a mismatch the actual image
// and an enlarged difference image (differing pixels in red, the rest
// dimmed) are written as <name>-actual.png and <name>-diff.png under
// golden/ in the test output folder, and the message gives the first
// differing pixel and how many differ. A missing golden fails and says how
// to record it. Only with the environment variable UPDATE_GOLDENS=1 is the
// golden written (when it is missing or differs); nothing else writes it.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/Types.h"
#include "platform/gdi/Bitmap.h"

namespace zarvel::test {

class GoldenImage {
 public:
  // How many times the difference image enlarges the image.
  static constexpr int kDiffScale = 4;

  // A golden of the source tree, its failure images in the test output folder.
  explicit GoldenImage(std::string name);
  // Goldens under `goldenRoot` and failure images under `outputRoot`
  // instead (the checker's own tests use throw-away folders).
  GoldenImage(std::string name, std::filesystem::path goldenRoot, std::filesystem::path outputRoot);

  std::filesystem::path GoldenPath() const;
  std::filesystem::path ActualPath() const;
  std::filesystem::path DiffPath() const;

  ::testing::AssertionResult Check(const win::Bitmap& actual) const;
  ::testing::AssertionResult CheckBitmap(win::HBITMAP actual) const;
  // An area of a context's surface (logical coordinates of the context).
  ::testing::AssertionResult CheckArea(win::HDC dc, const win::RECT& area) const;
  // A window's client area as its surface holds it now.
  ::testing::AssertionResult CheckWindow(win::HWND window) const;

  // Whether UPDATE_GOLDENS=1 is set.
  static bool Updating();

 private:
  // The golden as a bitmap; null with `error` set when it cannot be read.
  std::shared_ptr<win::Bitmap> LoadGolden(std::string& error) const;
  ::testing::AssertionResult Record(const win::Bitmap& actual, const std::string& why) const;
  ::testing::AssertionResult Missing(const win::Bitmap& actual) const;
  ::testing::AssertionResult Mismatch(const win::Bitmap& actual, const win::Bitmap& golden) const;
  bool WriteOutput(const std::shared_ptr<win::Bitmap>& image, const std::filesystem::path& path) const;

  std::string name_;
  std::filesystem::path goldenRoot_;
  std::filesystem::path outputRoot_;
};

}  // namespace zarvel::test
