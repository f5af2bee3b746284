// Loading pictures from files and memory.
#include "host/pictures/ImageLoader.h"

#include <string_view>

#include "host/pictures/BmpDecoder.h"
#include "host/pictures/IcoDecoder.h"
#include "host/pictures/PngCodec.h"
#include "host/values/RuntimeError.h"
#include "platform/Files.h"

namespace host {

namespace {

// No image file this loader reads is larger than the biggest bitmap.
constexpr std::uintmax_t kMaxFileBytes = static_cast<std::uintmax_t>(win::Bitmap::kMaxBytes);

// Does not return, so the cases in LoadPicture that call it need no break. The text reads:
// standard description, path, problem.
[[noreturn]] void InvalidPicture(const std::string& path, const std::string& problem) {
  throw RuntimeError(err::InvalidPicture, "LoadPicture",
                     std::string(err::StandardDescription(err::InvalidPicture)) + ": " + path + ": " + problem);
}

}  // namespace

// The PNG test needs 8 bytes and the icon test 4, so shorter data fails them without being read
// past its end.
ImageFormat SniffImageFormat(const std::uint8_t* data, std::size_t size) {
  if (LooksLikePng(data, size)) return ImageFormat::Png;
  if (LooksLikeBmp(data, size)) return ImageFormat::Bmp;
  if (LooksLikeIco(data, size)) return ImageFormat::Ico;
  return ImageFormat::Unknown;
}

// The desired size matters only to icon files, which may hold several images; the PNG and bitmap
// branches ignore it.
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

// Works in two stages, bytes to pixels and pixels to picture. A decoding failure leaves
// noHandleLeft false; only the second stage can set it, and LoadPicture uses it to choose the
// error number.
PictureResult LoadPictureFromMemory(const std::uint8_t* data, std::size_t size, int desiredWidth, int desiredHeight,
                                    const ImageLimits& limits) {
  DecodeResult decoded = DecodeImage(data, size, desiredWidth, desiredHeight, limits);
  if (!decoded.Ok()) return PictureResult{nullptr, decoded.error};
  return PictureFromImage(decoded.image);
}

// This is where failures become exceptions: the functions it calls for decoding hand back error
// text, and here that text is joined to the path and thrown under the fitting error number.
std::shared_ptr<StdPicture> LoadPicture(const std::string& path, int desiredWidth, int desiredHeight) {
  if (path.empty()) return StdPicture::None();
  // The signature is checked on the first bytes, before the rest of the
  // file is read or room is made for it.
  constexpr std::size_t kSignatureBytes = 8;
  // The same sniffing function serves here and in DecodeImage, so a format added there is let
  // through here as well, provided that 8 bytes are enough to recognise it.
  const win::FileRead read = win::ReadWholeFile(path, kMaxFileBytes, kSignatureBytes, [](std::string_view head) {
    return SniffImageFormat(reinterpret_cast<const std::uint8_t*>(head.data()), head.size()) != ImageFormat::Unknown;
  });
  // Each status but Ok leaves by a throw, so the bytes are used below only after a complete read.
  switch (read.status) {
    case win::FileRead::Status::Ok: break;
    case win::FileRead::Status::NotFound:
      throw RuntimeError(err::FileNotFound, "LoadPicture",
                         std::string(err::StandardDescription(err::FileNotFound)) + ": " + path);
    case win::FileRead::Status::NotAFile:
      throw RuntimeError(err::PathFileAccessError, "LoadPicture",
                         std::string(err::StandardDescription(err::PathFileAccessError)) + ": " + path + ": this is " +
                             read.kind + ", not a file");
    case win::FileRead::Status::TooLarge:
      // A file that grew during the read is described without a size, since the size taken
      // beforehand no longer tells why it was refused.
      InvalidPicture(path, (read.grew ? std::string("the file grew while it was read to more than ")
                                      : "the file is " + std::to_string(read.size) + " bytes, more than ") +
                               std::to_string(kMaxFileBytes) + ", the most a picture file may have");
    case win::FileRead::Status::Refused: InvalidPicture(path, "not a bitmap, icon or PNG image");
    case win::FileRead::Status::Failed: InvalidPicture(path, "the file cannot be read");
  }
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(read.bytes.data());
  PictureResult result = LoadPictureFromMemory(bytes, read.bytes.size(), desiredWidth, desiredHeight);
  // Must come before the Ok() test: the picture is null in this case too, and would otherwise be
  // reported as an invalid picture although the image itself was good.
  if (result.noHandleLeft) {
    throw RuntimeError(err::OutOfMemory, "LoadPicture",
                       std::string(err::StandardDescription(err::OutOfMemory)) + ": " + path + ": " + result.error);
  }
  if (!result.Ok()) InvalidPicture(path, result.error);
  return result.picture;
}

}  // namespace host
