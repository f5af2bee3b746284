// Loading pictures from files and memory.
#include "host/pictures/ImageLoader.h"

#include <filesystem>
#include <fstream>
#include <vector>

#include "host/pictures/BmpDecoder.h"
#include "host/pictures/IcoDecoder.h"
#include "host/pictures/PngCodec.h"
#include "host/values/RuntimeError.h"

namespace host {

namespace {

// No image file this loader reads is larger than the biggest bitmap.
constexpr std::uintmax_t kMaxFileBytes = static_cast<std::uintmax_t>(win::Bitmap::kMaxBytes);

[[noreturn]] void InvalidPicture(const std::string& path, const std::string& problem) {
  throw RuntimeError(err::InvalidPicture, "LoadPicture",
                     std::string(err::StandardDescription(err::InvalidPicture)) + ": " + path + ": " + problem);
}

}  // namespace

ImageFormat SniffImageFormat(const std::uint8_t* data, std::size_t size) {
  if (LooksLikePng(data, size)) return ImageFormat::Png;
  if (LooksLikeBmp(data, size)) return ImageFormat::Bmp;
  if (LooksLikeIco(data, size)) return ImageFormat::Ico;
  return ImageFormat::Unknown;
}

DecodeResult DecodeImage(const std::uint8_t* data, std::size_t size, int desiredWidth, int desiredHeight,
                         const ImageLimits& limits) {
  if (size == 0) return DecodeResult::Fail("the data is empty");
  switch (SniffImageFormat(data, size)) {
    case ImageFormat::Png: return DecodePng(data, size, limits);
    case ImageFormat::Bmp: return DecodeBmp(data, size, limits);
    case ImageFormat::Ico: return DecodeIco(data, size, desiredWidth, desiredHeight, limits);
    case ImageFormat::Unknown: break;
  }
  return DecodeResult::Fail("not a bitmap, icon or PNG image");
}

PictureResult LoadPictureFromMemory(const std::uint8_t* data, std::size_t size, int desiredWidth, int desiredHeight,
                                    const ImageLimits& limits) {
  DecodeResult decoded = DecodeImage(data, size, desiredWidth, desiredHeight, limits);
  if (!decoded.Ok()) return PictureResult{nullptr, decoded.error};
  return PictureFromImage(decoded.image);
}

std::shared_ptr<StdPicture> LoadPicture(const std::string& path, int desiredWidth, int desiredHeight) {
  if (path.empty()) return StdPicture::None();
  std::error_code ec;
  const std::filesystem::path file(path);
  if (!std::filesystem::is_regular_file(file, ec)) {
    throw RuntimeError(err::FileNotFound, "LoadPicture",
                       std::string(err::StandardDescription(err::FileNotFound)) + ": " + path);
  }
  const std::uintmax_t size = std::filesystem::file_size(file, ec);
  if (ec) InvalidPicture(path, "the file cannot be read");
  if (size > kMaxFileBytes) InvalidPicture(path, "the file is too large");
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  std::ifstream in(file, std::ios::binary);
  if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
    InvalidPicture(path, "the file cannot be read");
  }
  PictureResult result = LoadPictureFromMemory(bytes.data(), bytes.size(), desiredWidth, desiredHeight);
  if (!result.Ok()) InvalidPicture(path, result.error);
  return result.picture;
}

}  // namespace host
