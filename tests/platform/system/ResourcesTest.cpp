// A library's resources: registering makes the library loadable by name,
// registering again replaces what was there, and handles to replaced
// resources find nothing.
#include <gtest/gtest.h>

#include "platform/system/Modules.h"
#include "platform/system/Resources.h"

namespace win {
namespace {

TEST(Resources, RegisteringAgainReplacesAndOldHandlesFindNothing) {
  EXPECT_EQ(LoadLibraryA("respack"), 0u);
  ASSERT_TRUE(RegisterLibraryResources("ResPack", {{RT_BITMAP_ID, 7, {1, 2, 3}}}));
  const HMODULE module = LoadLibraryA("C:\\lib\\RESPACK.DLL");
  ASSERT_NE(module, 0u);
  const HRSRC first = FindResourceA(module, MAKEINTRESOURCEA(7), MAKEINTRESOURCEA(RT_BITMAP_ID));
  ASSERT_NE(first, 0u);
  EXPECT_EQ(SizeofResource(module, first), 3u);
  EXPECT_EQ(static_cast<const BYTE*>(LockResource(LoadResource(module, first)))[2], 3);
  // The same id of another type is another resource.
  EXPECT_EQ(FindResourceA(module, MAKEINTRESOURCEA(7), MAKEINTRESOURCEA(RT_VERSION_ID)), 0u);

  ASSERT_TRUE(RegisterLibraryResources("respack.dll", {{RT_BITMAP_ID, 7, {9}}}));
  EXPECT_EQ(LockResource(first), nullptr);
  EXPECT_EQ(SizeofResource(module, first), 0u);
  const HRSRC second = FindResourceA(module, MAKEINTRESOURCEA(7), MAKEINTRESOURCEA(RT_BITMAP_ID));
  EXPECT_EQ(SizeofResource(module, second), 1u);
  EXPECT_FALSE(RegisterLibraryResources("", {}));
  EXPECT_FALSE(RegisterLibraryResources(nullptr, {}));
  FreeLibrary(module);
}

}  // namespace
}  // namespace win
