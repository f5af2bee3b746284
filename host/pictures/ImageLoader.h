// Loading pictures from image files and from bytes in memory: bitmap files
// become bitmap pictures; icon files icon pictures (the image nearest to
// the size asked for); PNG images icon pictures when they carry
// transparency, else bitmap pictures.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "host/pictures/DecodedImage.h"
#include "host/pictures/PictureCodec.h"
#include "host/pictures/StdPicture.h"

namespace host {

enum class ImageFormat { Unknown, Bmp, Ico, Png };

// The format the data's first bytes announce.
ImageFormat SniffImageFormat(const std::uint8_t* data, std::size_t size);

// The image the bytes hold, in whichever format they are; never throws.
DecodeResult DecodeImage(const std::uint8_t* data, std::size_t size, int desiredWidth = 0, int desiredHeight = 0,
                         const ImageLimits& limits = {});

// A picture from the bytes, or what is wrong with them; never throws.
PictureResult LoadPictureFromMemory(const std::uint8_t* data, std::size_t size, int desiredWidth = 0,
                                    int desiredHeight = 0, const ImageLimits& limits = {});

// A picture from a file. An empty path gives an empty picture (Type 0). A
// missing file is run-time error 53; a folder, pipe or device is error 75,
// its description saying which; a file that holds no picture this loader
// can read is error 481, its description naming the file and the problem;
// a picture the platform has no handle left for is error 7.
// The first bytes and the file's size are checked before it is read.
std::shared_ptr<StdPicture> LoadPicture(const std::string& path, int desiredWidth = 0, int desiredHeight = 0);

}  // namespace host
