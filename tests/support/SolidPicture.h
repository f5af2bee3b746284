// A bitmap picture of one colour, for tests that need a picture of a
// known size and nothing more.
#pragma once

#include <cstdint>
#include <memory>

#include "host/pictures/StdPicture.h"

namespace zarvel::test {

// `colour` is 0x00BBGGRR; the picture owns its bitmap.
std::shared_ptr<host::StdPicture> SolidPicture(int width, int height, std::uint32_t colour);

}  // namespace zarvel::test
