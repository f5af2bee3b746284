// The gallery: one PNG of a grid of Zarvel buttons, a row for each look
// (classic, visual styles, themed) and style (standard, dropdown,
// dropdown-right, split), a column for each state, every button with a
// caption and a picture.
#pragma once

#include <string>

namespace zarvel::render {

// Writes `path`; false with `error` set when it cannot.
bool WriteGallery(const std::string& path, std::string& error);

}  // namespace zarvel::render
