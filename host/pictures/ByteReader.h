// Bounds-checked little-endian reads from a block of bytes: every read says
// whether the bytes were there, so a decoder never reads past the end.
#pragma once

#include <cstddef>
#include <cstdint>

namespace host {

class ByteReader {
 public:
  ByteReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  std::size_t Size() const { return size_; }
  const std::uint8_t* Data() const { return data_; }
  // True when [offset, offset + count) lies inside the block.
  bool Has(std::uint64_t offset, std::uint64_t count) const { return offset <= size_ && count <= size_ - offset; }

  bool U8(std::size_t at, std::uint8_t& out) const {
    if (!Has(at, 1)) return false;
    out = data_[at];
    return true;
  }
  bool U16(std::size_t at, std::uint16_t& out) const {
    if (!Has(at, 2)) return false;
    out = static_cast<std::uint16_t>(data_[at] | (data_[at + 1] << 8));
    return true;
  }
  bool U32(std::size_t at, std::uint32_t& out) const {
    if (!Has(at, 4)) return false;
    out = static_cast<std::uint32_t>(data_[at]) | (static_cast<std::uint32_t>(data_[at + 1]) << 8) |
          (static_cast<std::uint32_t>(data_[at + 2]) << 16) | (static_cast<std::uint32_t>(data_[at + 3]) << 24);
    return true;
  }
  bool S32(std::size_t at, std::int32_t& out) const {
    std::uint32_t u = 0;
    if (!U32(at, u)) return false;
    out = static_cast<std::int32_t>(u);
    return true;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
};

}  // namespace host
