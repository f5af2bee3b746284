// The library's resources: the 16 x 15 toolbox bitmap (8 bits per pixel,
// bitmap resource 30000) a designer shows for the control, and the version
// block (file and product version 1.01.0033), registered with the platform
// under the library's name so that its resource and version calls find
// them.
#pragma once

#include <cstdint>

namespace zarvel::typelib {

class ZarvelCtlResources {
 public:
  static constexpr const char* kLibraryName = "ZarvelCtl";
  static constexpr std::uint16_t kToolboxBitmap = 30000;
  static constexpr int kBitmapWidth = 16;
  static constexpr int kBitmapHeight = 15;
  // 1.01.0033: major 1, minor 1, revision 33.
  static constexpr std::uint32_t kVersionMS = (1u << 16) | 1u;
  static constexpr std::uint32_t kVersionLS = 33u;

  // Registers the resources on this thread; once is enough, more is harmless.
  static void Register();
};

}  // namespace zarvel::typelib
