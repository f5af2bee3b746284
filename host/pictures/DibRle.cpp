// Run-length compressed bitmap pixels (8 and 4 bits a pixel).
//
// Implementation notes: the data is a sequence of byte pairs. A pair
// (n > 0, c) repeats colour c n times (at 4 bits a pixel, the two nibbles of
// c alternate). (0, 0) ends the row, (0, 1) ends the bitmap, (0, 2, dx, dy)
// moves right and up, and (0, n >= 3) is followed by n literal pixels padded
// to a 16-bit boundary. Rows run bottom-up. Pixels that no run reaches stay
// black. The pixels of a run or literal that fall past the end of their row
// are dropped: encoders of odd widths write one pixel more in each row, and
// other readers take such files. A move outside the bitmap, pixels past
// the last row or data that ends before the end mark is an error.
#include "host/pictures/DibReader.h"

namespace host {

namespace {

class RleDecoder {
 public:
  RleDecoder(const ByteReader& data, std::uint64_t at, const DibHeader& h, DecodedImage& image)
      : data_(data), at_(at), h_(h), image_(image), rle4_(h.bitsPerPixel == 4) {}

  std::string Run() {
    for (;;) {
      std::uint8_t count = 0, value = 0;
      if (!Next(count) || !Next(value)) {
        // Data that stops after the last row has lost nothing.
        return row_ >= image_.height ? std::string() : "the compressed pixel data ends early";
      }
      std::string error;
      if (count > 0) {
        error = Repeat(count, value);
      } else if (value == 0) {
        x_ = 0;
        if (row_ < image_.height) ++row_;  // further row ends change nothing
      } else if (value == 1) {
        return {};
      } else if (value == 2) {
        error = Move();
      } else {
        error = Literal(value);
      }
      if (!error.empty()) return error;
    }
  }

 private:
  bool Next(std::uint8_t& out) {
    if (!data_.Has(at_, 1)) return false;
    out = data_.Data()[at_++];
    return true;
  }

  std::string Room() const {
    if (row_ >= image_.height) return "compressed pixels run past the last row";
    return {};
  }

  // One pixel at the cursor; past the end of the row it is dropped and the
  // cursor stays at the end.
  void Put(std::uint32_t index) {
    if (x_ >= image_.width) return;
    const int y = image_.height - 1 - row_;
    image_.At(x_++, y) = index < h_.palette.size() ? h_.palette[index] : 0xFF000000u;
  }

  std::string Repeat(int count, std::uint8_t value) {
    if (std::string e = Room(); !e.empty()) return e;
    for (int i = 0; i < count; ++i) Put(rle4_ ? ((i & 1) ? value & 0xF : value >> 4) : value);
    return {};
  }

  std::string Move() {
    std::uint8_t dx = 0, dy = 0;
    if (!Next(dx) || !Next(dy)) return "the compressed pixel data ends early";
    if (dx > image_.width - x_ || dy > image_.height - row_) return "a compressed move leaves the bitmap";
    x_ += dx;
    row_ += dy;
    return {};
  }

  std::string Literal(int count) {
    if (std::string e = Room(); !e.empty()) return e;
    const std::uint64_t bytes = rle4_ ? (count + 1) / 2 : count;
    const std::uint64_t padded = (bytes + 1) & ~std::uint64_t{1};
    if (!data_.Has(at_, padded)) return "the compressed pixel data ends early";
    const std::uint8_t* p = data_.Data() + at_;
    for (int i = 0; i < count; ++i) Put(rle4_ ? ((i & 1) ? p[i / 2] & 0xF : p[i / 2] >> 4) : p[i]);
    at_ += padded;
    return {};
  }

  const ByteReader& data_;
  std::uint64_t at_;
  const DibHeader& h_;
  DecodedImage& image_;
  bool rle4_;
  int x_ = 0;
  int row_ = 0;  // counted from the bottom
};

}  // namespace

std::string DecodeDibRle(const ByteReader& data, std::uint64_t at, const DibHeader& header, DecodedImage& image) {
  return RleDecoder(data, at, header, image).Run();
}

}  // namespace host
