// The library's resources as a designer reads them through the platform:
// the toolbox bitmap and the version block.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/system/Modules.h"
#include "platform/system/Resources.h"
#include "typelib/ZarvelCtlExports.h"
#include "typelib/ZarvelCtlResources.h"

namespace zarvel::test {
namespace {

using namespace win;
using typelib::ZarvelCtlResources;

// Every test gets its own module handle and frees it afterwards. SetUp runs once per test, so
// Register has to bear being called repeatedly in one process.
class LibraryResources : public ::testing::Test {
 protected:
  void SetUp() override {
    DllCanUnloadNow();  // resources come with the library, not with a call
    ZarvelCtlResources::Register();
    module_ = LoadLibraryA("ZarvelCtl");
    ASSERT_NE(module_, 0u);
  }
  void TearDown() override { FreeLibrary(module_); }
  HMODULE module_ = 0;
};

// Copies the bytes because an offset into the resource need not be aligned for T, and reading
// through a cast pointer could then be undefined. T must be trivially copyable.
template <class T>
T At(const BYTE* p, std::size_t offset) {
  T value;
  std::memcpy(&value, p + offset, sizeof(T));
  return value;
}

TEST_F(LibraryResources, ToolboxBitmapIs16By15With8BitsPerPixel) {
  const HRSRC found = FindResourceA(module_, MAKEINTRESOURCEA(30000), MAKEINTRESOURCEA(RT_BITMAP_ID));
  ASSERT_NE(found, 0u);
  const auto* dib = static_cast<const BYTE*>(LockResource(LoadResource(module_, found)));
  ASSERT_NE(dib, nullptr);
  // That is 40 bytes of header, 1024 of palette and 240 of pixels, 1304 in all. A row of 16
  // one-byte pixels is already a multiple of four, so no padding is added.
  ASSERT_EQ(SizeofResource(module_, found), 40u + 256 * 4 + 16 * 15);
  EXPECT_EQ(At<std::uint32_t>(dib, 0), 40u);     // header size
  EXPECT_EQ(At<std::int32_t>(dib, 4), 16);       // width
  EXPECT_EQ(At<std::int32_t>(dib, 8), 15);       // height, bottom-up
  EXPECT_EQ(At<std::uint16_t>(dib, 14), 8);      // bits per pixel
  // The bottom-left pixel (first in the bits) is the transparent magenta.
  const BYTE index = dib[40 + 256 * 4];
  // Palette entries are four bytes each, stored blue, green, red, reserved. Read as a
  // little-endian number, full red and blue without green give 0x00FF00FF.
  EXPECT_EQ(At<std::uint32_t>(dib, 40 + index * 4), 0x00FF00FFu);
}

TEST_F(LibraryResources, VersionIs1_01_0033) {
  // Starts at 1 so that the check below proves the call sets it to 0.
  DWORD handle = 1;
  const DWORD size = GetFileVersionInfoSizeA("ZarvelCtl.dll", &handle);
  ASSERT_GT(size, sizeof(VS_FIXEDFILEINFO));
  EXPECT_EQ(handle, 0u);
  std::vector<BYTE> block(size);
  EXPECT_FALSE(GetFileVersionInfoA("ZarvelCtl", 0, size - 1, block.data()));  // too small: nothing
  // A full path, other letter case and the extension all lead to the same library.
  ASSERT_TRUE(GetFileVersionInfoA("C:\\Windows\\System32\\zarvelctl.DLL", 0, size, block.data()));

  void* value = nullptr;
  UINT length = 0;
  // The returned pointer points into block, so the vector must outlive its use.
  ASSERT_TRUE(VerQueryValueA(block.data(), "\\", &value, &length));
  ASSERT_EQ(length, sizeof(VS_FIXEDFILEINFO));
  const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(value);
  EXPECT_EQ(fixed->dwSignature, VS_FFI_SIGNATURE);
  EXPECT_EQ(fixed->dwFileVersionMS, 0x00010001u);
  EXPECT_EQ(fixed->dwFileVersionLS, 33u);
  EXPECT_EQ(fixed->dwProductVersionMS, 0x00010001u);
  EXPECT_EQ(fixed->dwProductVersionLS, 33u);
  // The path names the language and code page of the table: 0409 is US English and 04B0 is code
  // page 1200, Unicode.
  ASSERT_TRUE(VerQueryValueA(block.data(), "\\StringFileInfo\\040904B0\\FileVersion", &value, &length));
  EXPECT_STREQ(static_cast<const char*>(value), "1.01.0033");
  EXPECT_FALSE(VerQueryValueA(block.data(), "\\StringFileInfo\\040904B0\\Nothing", &value, &length));
}

TEST_F(LibraryResources, WhatFindsNothing) {
  EXPECT_EQ(FindResourceA(module_, MAKEINTRESOURCEA(30001), MAKEINTRESOURCEA(RT_BITMAP_ID)), 0u);
  EXPECT_EQ(FindResourceA(module_, "TOOLBOX", MAKEINTRESOURCEA(RT_BITMAP_ID)), 0u);  // names are numbers
  EXPECT_EQ(FindResourceA(0xDEAD, MAKEINTRESOURCEA(30000), MAKEINTRESOURCEA(RT_BITMAP_ID)), 0u);
  EXPECT_EQ(LockResource(0), nullptr);
  EXPECT_EQ(LockResource(0xFFFFFF), nullptr);
  EXPECT_EQ(SizeofResource(module_, 0xFFFFFF), 0u);
  EXPECT_EQ(GetFileVersionInfoSizeA("gdi32.dll", nullptr), 0u);
  EXPECT_EQ(GetFileVersionInfoSizeA(nullptr, nullptr), 0u);
  const BYTE garbage[64] = {1, 2, 3};
  void* value = nullptr;
  UINT length = 0;
  // The call is given no buffer length, so the block has to be rejected by its contents.
  EXPECT_FALSE(VerQueryValueA(garbage, "\\", &value, &length));
}

}  // namespace
}  // namespace zarvel::test
