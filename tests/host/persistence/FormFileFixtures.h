// What the form file tests share: a fresh folder per test, whole-file
// reads and writes, pictures made from pixel lists, and a small form.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "host/persistence/FormDocument.h"
#include "host/pictures/StdPicture.h"
#include "tests/support/TestFiles.h"

namespace host::formtest {

using zarvel::test::ReadFile;
using zarvel::test::WriteFile;

// A new, empty folder named after the running test.
std::filesystem::path FreshFolder();

// A picture from 0xAARRGGBB pixels, rows top to bottom: an icon when
// `alpha`, else a bitmap.
std::shared_ptr<StdPicture> MakePicture(int width, int height, const std::vector<std::uint32_t>& pixels, bool alpha);
// The picture's pixels, 0xAARRGGBB.
std::vector<std::uint32_t> PicturePixels(const StdPicture& picture);

// A form with a label, a command button and an image with a picture.
FormDocument ThreeControlForm();

}  // namespace host::formtest
