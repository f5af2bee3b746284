// The texts the About box shows when its caller gives none, and the fixed
// ones it always shows: the library's title, version and copyright, the
// addresses of its web site and support mail, and the warning paragraph.
#pragma once

#include <string>

namespace zarvel {

class AboutDefaults {
 public:
  // The library's version block (file and product version 1.01.0033).
  static constexpr int kMajor = 1;
  static constexpr int kMinor = 1;
  static constexpr int kRevision = 33;

  static std::string Title();
  // "Version " and major, minor and revision as 0.00.0000.
  static std::string VersionText();
  static std::string Copyright();

  // What the link labels show, and the links their tags hold.
  static std::string WebText();
  static std::string WebLink();
  static std::string MailText();
  static std::string MailLink();

  static std::string Disclaimer();
};

}  // namespace zarvel
