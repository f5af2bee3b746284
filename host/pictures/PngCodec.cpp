// PNG images through libpng's in-memory reader and writer.
#include "host/pictures/PngCodec.h"

#include <png.h>

#include <cstring>

namespace host {

namespace {

constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

png_image NewImage() {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  return image;
}

}  // namespace

bool LooksLikePng(const std::uint8_t* data, std::size_t size) {
  return size >= sizeof kSignature && std::memcmp(data, kSignature, sizeof kSignature) == 0;
}

DecodeResult DecodePng(const std::uint8_t* data, std::size_t size, const ImageLimits& limits) {
  if (!LooksLikePng(data, size)) return DecodeResult::Fail("not a PNG image");
  png_image png = NewImage();
  if (!png_image_begin_read_from_memory(&png, data, size)) {
    return DecodeResult::Fail(std::string("the PNG header is not valid: ") + png.message);
  }
  const bool alpha = (png.format & PNG_FORMAT_FLAG_ALPHA) != 0;  // an alpha channel or a transparency chunk
  DecodeResult result;
  std::string error;
  if (!AllocateImage(result.image, png.width, png.height, limits, error)) {
    png_image_free(&png);
    return DecodeResult::Fail(error);
  }
  png.format = PNG_FORMAT_BGRA;
  std::uint32_t* pixels = result.image.pixels.data();
  const auto stride = static_cast<png_int_32>(PNG_IMAGE_ROW_STRIDE(png));
  if (!png_image_finish_read(&png, nullptr, pixels, stride, nullptr)) {
    const std::string message = png.message;
    png_image_free(&png);
    return DecodeResult::Fail("the PNG data is damaged: " + message);
  }
  // Blue, green, red, alpha bytes into 0xAARRGGBB words, whatever the byte order.
  for (std::uint32_t& p : result.image.pixels) {
    std::uint8_t b[4];
    std::memcpy(b, &p, 4);
    p = (std::uint32_t{b[3]} << 24) | (std::uint32_t{b[2]} << 16) | (std::uint32_t{b[1]} << 8) | b[0];
  }
  result.image.hasAlpha = alpha;
  result.image.bitsPerPixel = alpha ? 32 : 24;
  return result;
}

std::vector<std::uint8_t> EncodePng(const DecodedImage& image) {
  if (image.width <= 0 || image.height <= 0 || image.pixels.size() != static_cast<std::size_t>(image.width) * image.height) {
    return {};
  }
  const int channels = image.hasAlpha ? 4 : 3;
  std::vector<std::uint8_t> rows(image.pixels.size() * channels);
  std::uint8_t* out = rows.data();
  for (const std::uint32_t p : image.pixels) {
    *out++ = static_cast<std::uint8_t>(p >> 16);
    *out++ = static_cast<std::uint8_t>(p >> 8);
    *out++ = static_cast<std::uint8_t>(p);
    if (channels == 4) *out++ = static_cast<std::uint8_t>(p >> 24);
  }
  png_image png = NewImage();
  png.width = static_cast<png_uint_32>(image.width);
  png.height = static_cast<png_uint_32>(image.height);
  png.format = image.hasAlpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
  png_alloc_size_t size = 0;
  if (!png_image_write_to_memory(&png, nullptr, &size, 0, rows.data(), 0, nullptr)) return {};
  std::vector<std::uint8_t> bytes(size);
  if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, rows.data(), 0, nullptr)) return {};
  bytes.resize(size);
  return bytes;
}

}  // namespace host
