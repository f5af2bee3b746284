// Module loading by name.
#include <gtest/gtest.h>

#include "platform/HandleTable.h"
#include "platform/system/Modules.h"

namespace win {
namespace {

TEST(Modules, NamesAreMatchedAsThePlatformLoaderDoes) {
  // Case, a missing extension and a directory part do not matter; every load
  // of one library gives the same handle.
  const HMODULE gdi = LoadLibraryA("gdi32.dll");
  ASSERT_NE(gdi, 0u);
  EXPECT_EQ(LoadLibraryA("GDI32"), gdi);
  EXPECT_EQ(LoadLibraryA("C:\\Windows\\System32\\Gdi32.DLL"), gdi);
  for (const char* name : {"kernel32.dll", "user32.dll", "msimg32.dll", "ole32.dll", "oleaut32.dll"}) {
    const HMODULE m = LoadLibraryA(name);
    EXPECT_NE(m, 0u) << name;
    EXPECT_TRUE(FreeLibrary(m)) << name;
  }
  for (const char* name : {"nosuch.dll", "gdi32.", "", "gdi32.dll.bak"}) EXPECT_EQ(LoadLibraryA(name), 0u) << name;
  EXPECT_EQ(LoadLibraryA(nullptr), 0u);

  char path[64];
  EXPECT_EQ(GetModuleFileNameA(gdi, path, sizeof(path)), 9u);
  EXPECT_STREQ(path, "gdi32.dll");
  EXPECT_EQ(GetModuleFileNameA(gdi, path, 4), 4u);  // cut to fit, still terminated
  EXPECT_STREQ(path, "gdi");
  EXPECT_GT(GetModuleFileNameA(0, path, sizeof(path)), 0u);  // the running program

  // Three loads, three frees: the handle dies with the last one.
  EXPECT_TRUE(FreeLibrary(gdi));
  EXPECT_TRUE(FreeLibrary(gdi));
  EXPECT_EQ(GetModuleFileNameA(gdi, path, sizeof(path)), 9u);
  EXPECT_TRUE(FreeLibrary(gdi));
  EXPECT_FALSE(FreeLibrary(gdi));
  EXPECT_EQ(GetModuleFileNameA(gdi, path, sizeof(path)), 0u);
  const HMODULE again = LoadLibraryA("gdi32.dll");
  EXPECT_NE(again, gdi);  // a freed handle is not given out again
  FreeLibrary(again);
}

TEST(Modules, VisualStylesLoadOnlyWhenInstalled) {
  SetVisualStylesLibraryPresent(false);
  EXPECT_EQ(LoadLibraryA("uxtheme.dll"), 0u);
  SetVisualStylesLibraryPresent(true);
  const HMODULE theme = LoadLibraryA("UxTheme");
  EXPECT_NE(theme, 0u);
  EXPECT_EQ(HandleTable::Instance().Find(theme)->Kind(), ObjectKind::Module);
  SetVisualStylesLibraryPresent(false);
  EXPECT_EQ(LoadLibraryA("uxtheme.dll"), theme);  // a loaded module stays loaded
  EXPECT_TRUE(FreeLibrary(theme));
  EXPECT_TRUE(FreeLibrary(theme));
  EXPECT_EQ(LoadLibraryA("uxtheme.dll"), 0u);
  SetVisualStylesLibraryPresent(true);
}

}  // namespace
}  // namespace win
