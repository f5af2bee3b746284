// The About box's own texts.
#include "about/AboutDefaults.h"

#include <cstdio>

namespace zarvel {

// Supplies the fixed strings for the About window, both its fallback texts and its link targets;
// every call returns a new string, and only the version is computed, from the header's constants.
std::string AboutDefaults::Title() { return "Zarvel Button Control"; }

std::string AboutDefaults::VersionText() {
  char text[48];
  // 1, 1 and 33 give "Version 1.01.0033". The widths only pad, and even three ints of 11
  // characters need 44 bytes.
  std::snprintf(text, sizeof text, "Version %d.%02d.%04d", kMajor, kMinor, kRevision);
  return text;
}

// Two sentences: the box shows them on two lines.
std::string AboutDefaults::Copyright() { return "Copyright (C) 2026 The Zarvel developers. All rights reserved"; }

std::string AboutDefaults::WebText() { return "www.example.com"; }
std::string AboutDefaults::WebLink() { return "https://www.example.com/"; }
std::string AboutDefaults::MailText() { return "support@example.com"; }
std::string AboutDefaults::MailLink() { return "mailto:support@example.com"; }

std::string AboutDefaults::Disclaimer() {
  return "Warning: this program is protected by copyright. Reproducing or passing on "
         "this program or any part of it, by any means, without the written consent "
         "of its authors is not permitted and may lead to prosecution.";
}

}  // namespace zarvel
