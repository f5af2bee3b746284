// PNG images through libpng: its full reader, from memory, and its simplified writer.
#include "host/pictures/PngCodec.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <string>

namespace host {

namespace {

constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

png_image NewImage() {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  return image;
}

// Reads one PNG stream from memory with libpng's full reader, which lets
// every limit be set before the first chunk is read.
//
// Implementation notes: libpng reports errors by a long jump back to the
// setjmp in Read(). Nothing between them may own resources that need a
// destructor, so the pixels and row pointers live in members and the
// error text in a fixed buffer.
//
// What the result holds: 8 bits a channel, 16-bit samples scaled to 8 bits
// with correct rounding (v * 255 / 65535); colours changed for gamma only
// when the file gives a gamma (gAMA) of its own, and then to the display's
// sRGB; palette, grey and transparency-chunk images expanded to BGRA.
class PngReader {
 public:
  PngReader(const std::uint8_t* data, std::size_t size, const ImageLimits& limits)
      : data_(data), size_(size), limits_(limits) {}
  ~PngReader() {
    if (png_) png_destroy_read_struct(&png_, info_ ? &info_ : nullptr, nullptr);
  }
  PngReader(const PngReader&) = delete;
  PngReader& operator=(const PngReader&) = delete;

  bool Read(DecodedImage& image);
  // What went wrong, for a failed Read.
  std::string Message() const;

 private:
  // No chunk this reader keeps (header, palette, transparency, gamma,
  // colour space) comes near this; image data is bounded by libpng by the
  // image size instead.
  static constexpr png_alloc_size_t kMaxChunkBytes = 1 << 16;
  // Text, suggested-palette and unknown chunks that libpng would keep; all
  // of them are skipped unread, so the cache only bounds the count.
  static constexpr png_uint_32 kMaxCachedChunks = 32;

  static void OnError(png_structp png, png_const_charp message) {
    auto* self = static_cast<PngReader*>(png_get_error_ptr(png));
    std::snprintf(self->message_, sizeof self->message_, "%s", message);
    png_longjmp(png, 1);
  }
  static void OnWarning(png_structp, png_const_charp) {}
  static void OnRead(png_structp png, png_bytep out, png_size_t count) {
    auto* self = static_cast<PngReader*>(png_get_io_ptr(png));
    if (count > self->size_ - self->at_) png_error(png, "the PNG data ends early");
    std::memcpy(out, self->data_ + self->at_, count);
    self->at_ += count;
  }

  void SetLimits();
  bool Transform(DecodedImage& image);

  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
  ImageLimits limits_;
  png_structp png_ = nullptr;
  png_infop info_ = nullptr;
  std::vector<png_bytep> rows_;
  // Set while the header is read, and when the refusal is this reader's
  // own rather than libpng's.
  bool inHeader_ = true;
  bool ownMessage_ = false;
  char message_[160] = {};
};

void PngReader::SetLimits() {
  const auto side = static_cast<png_uint_32>(std::max(limits_.maxSide, 1));
  png_set_user_limits(png_, side, side);
  png_set_chunk_malloc_max(png_, kMaxChunkBytes);
  png_set_chunk_cache_max(png_, kMaxCachedChunks);
  // Chunks that only describe the image (text, time, histogram, profile,
  // physical size ...) are skipped without being read into memory, so a
  // chunk claiming gigabytes costs nothing before the data runs out.
  static constexpr png_byte kSkipped[] = "tEXt\0zTXt\0iTXt\0sPLT\0iCCP\0tIME\0pCAL\0sCAL\0hIST\0oFFs\0pHYs\0sBIT\0bKGD\0eXIf";
  png_set_keep_unknown_chunks(png_, PNG_HANDLE_CHUNK_NEVER, nullptr, 0);
  png_set_keep_unknown_chunks(png_, PNG_HANDLE_CHUNK_NEVER, kSkipped, static_cast<int>(sizeof kSkipped / 5));
}

// Sets the transformations to 8-bit BGRA and sizes the image; false (with
// the message set) when the header's size is beyond the limits.
bool PngReader::Transform(DecodedImage& image) {
  const png_uint_32 width = png_get_image_width(png_, info_);
  const png_uint_32 height = png_get_image_height(png_, info_);
  const int colour = png_get_color_type(png_, info_);
  const int depth = png_get_bit_depth(png_, info_);
  {
    // Scoped, so that no string is alive when libpng may jump out below.
    std::string error;
    if (!AllocateImage(image, width, height, limits_, error)) {
      std::snprintf(message_, sizeof message_, "%s", error.c_str());
      ownMessage_ = true;
      return false;
    }
  }
  const bool transparency = png_get_valid(png_, info_, PNG_INFO_tRNS) != 0;
  image.hasAlpha = (colour & PNG_COLOR_MASK_ALPHA) != 0 || transparency;
  image.bitsPerPixel = image.hasAlpha ? 32 : 24;
  if (colour == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png_);
  if (colour == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(png_);
  if (transparency) png_set_tRNS_to_alpha(png_);
  if (depth == 16) png_set_scale_16(png_);
  if ((colour & PNG_COLOR_MASK_COLOR) == 0) png_set_gray_to_rgb(png_);
  double fileGamma = 0;
  if (!png_get_valid(png_, info_, PNG_INFO_sRGB) && png_get_gAMA(png_, info_, &fileGamma) && fileGamma > 0) {
    png_set_gamma(png_, PNG_DEFAULT_sRGB, fileGamma);
  }
  png_set_bgr(png_);
  if (!image.hasAlpha) png_set_filler(png_, 0xFF, PNG_FILLER_AFTER);
  png_set_interlace_handling(png_);
  png_read_update_info(png_, info_);
  if (png_get_rowbytes(png_, info_) != static_cast<png_size_t>(width) * 4) {
    std::snprintf(message_, sizeof message_, "the PNG image has a pixel layout this reader does not expect");
    ownMessage_ = true;
    return false;
  }
  rows_.resize(height);
  auto* bytes = reinterpret_cast<png_bytep>(image.pixels.data());
  for (png_uint_32 y = 0; y < height; ++y) rows_[y] = bytes + static_cast<std::size_t>(y) * width * 4;
  return true;
}

std::string PngReader::Message() const {
  if (ownMessage_) return message_;
  return std::string(inHeader_ ? "the PNG header is not valid: " : "the PNG data is damaged: ") + message_;
}

bool PngReader::Read(DecodedImage& image) {
  png_ = png_create_read_struct(PNG_LIBPNG_VER_STRING, this, OnError, OnWarning);
  if (!png_) return false;
  info_ = png_create_info_struct(png_);
  if (!info_) return false;
  if (setjmp(png_jmpbuf(png_))) return false;
  png_set_read_fn(png_, this, OnRead);
  SetLimits();
  png_read_info(png_, info_);
  inHeader_ = false;
  if (!Transform(image)) return false;
  png_read_image(png_, rows_.data());
  // What follows the image data (text, the end chunk) is not read: the
  // pixels are whole, and a file cut short after them loses nothing.
  return true;
}

}  // namespace

bool LooksLikePng(const std::uint8_t* data, std::size_t size) {
  return size >= sizeof kSignature && std::memcmp(data, kSignature, sizeof kSignature) == 0;
}

std::optional<PngSize> ReadPngSize(const std::uint8_t* data, std::size_t size) {
  // The header chunk comes first: its length (13), its name, then width and height.
  constexpr std::uint8_t kHeader[8] = {0, 0, 0, 13, 'I', 'H', 'D', 'R'};
  if (!LooksLikePng(data, size) || size < 24 || std::memcmp(data + 8, kHeader, sizeof kHeader) != 0) return std::nullopt;
  auto big = [&](std::size_t at) {
    return (std::uint32_t{data[at]} << 24) | (std::uint32_t{data[at + 1]} << 16) | (std::uint32_t{data[at + 2]} << 8) |
           data[at + 3];
  };
  return PngSize{big(16), big(20)};
}

DecodeResult DecodePng(const std::uint8_t* data, std::size_t size, const ImageLimits& limits) {
  if (!LooksLikePng(data, size)) return DecodeResult::Fail("not a PNG image");
  // The size first, so that a header beyond the limits is refused in this
  // reader's own words before libpng is asked to do anything.
  std::string error;
  if (const std::optional<PngSize> header = ReadPngSize(data, size);
      header && !ImageSizeAllowed(header->width, header->height, limits, error)) {
    return DecodeResult::Fail(error);
  }
  PngReader reader(data, size, limits);
  DecodeResult result;
  if (!reader.Read(result.image)) return DecodeResult::Fail(reader.Message());
  // Blue, green, red, alpha bytes into 0xAARRGGBB words, whatever the byte order.
  for (std::uint32_t& p : result.image.pixels) {
    std::uint8_t b[4];
    std::memcpy(b, &p, 4);
    p = (std::uint32_t{b[3]} << 24) | (std::uint32_t{b[2]} << 16) | (std::uint32_t{b[1]} << 8) | b[0];
  }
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
