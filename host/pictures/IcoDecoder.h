// Icon and cursor files: a directory of images, each a device-independent
// bitmap with its AND mask or a PNG stream. One image is decoded: the one
// whose size is nearest to what is asked.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "host/pictures/DecodedImage.h"

namespace host {

struct IconDirEntry {
  int width = 0;   // as the directory gives it (0 there means 256)
  int height = 0;
  int bitCount = 0;
  std::uint32_t bytes = 0;
  std::uint32_t offset = 0;
};

// True when the data starts like an icon or cursor file.
bool LooksLikeIco(const std::uint8_t* data, std::size_t size);

// The directory, or an error when it is missing or cut short.
bool ReadIconDirectory(const std::uint8_t* data, std::size_t size, std::vector<IconDirEntry>& entries,
                       std::string& error);

// The index of the entry nearest to the size (0 asks for the system icon
// size): least |dw| + |dh|, then the most bits a pixel, then the first.
std::size_t ChooseIconEntry(const std::vector<IconDirEntry>& entries, int desiredWidth, int desiredHeight);

// The chosen image with its mask (and alpha, when it has any).
DecodeResult DecodeIco(const std::uint8_t* data, std::size_t size, int desiredWidth = 0, int desiredHeight = 0,
                       const ImageLimits& limits = {});

}  // namespace host
