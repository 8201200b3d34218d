#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "collision/geometry/vector.h"

namespace veltrim {

/// Reads little-endian values from bytes that it does not own, and never from outside them. A value that the
/// bytes are too short for reads as 0 and uses up the rest, so every loop that reads comes to the end.
class ByteReader {
 public:
  explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}

  std::size_t position() const { return position_; }
  std::size_t Remaining() const { return bytes_.size() - position_; }
  bool AtEnd() const { return Remaining() == 0; }
  /// Whether that many records remain. Ask before allocating for a count that the file gave.
  bool Holds(std::int64_t count, std::uint64_t record_size) const {
    return count == 0 || (count > 0 && static_cast<std::uint64_t>(count) <= Remaining() / record_size);
  }

  /// Both stop at the end.
  void Seek(std::uint64_t offset) { position_ = Limited(offset, bytes_.size()); }
  void Skip(std::uint64_t count) { position_ += Limited(count, Remaining()); }

  /// The next bytes, or as many of them as there are.
  std::string_view Peek(std::uint64_t count) const {
    return {bytes_.data() + position_, Limited(count, Remaining())};
  }
  std::string_view ReadBytes(std::uint64_t count) {
    const std::string_view bytes = Peek(count);
    position_ += bytes.size();
    return bytes;
  }
  /// Up to a NUL, which is read and left out, or up to the end.
  std::string_view ReadCString() {
    const std::string_view text = ReadBytes(Peek(Remaining()).find('\0'));
    Skip(1);
    return text;
  }

  /// A number, or a struct of numbers that has no padding.
  template <class T>
  T Read() {
    T value{};
    if (Remaining() >= sizeof value) std::memcpy(&value, bytes_.data() + position_, sizeof value);
    Skip(sizeof value);
    return value;
  }
  int ReadByte() { return Read<std::uint8_t>(); }
  /// Unsigned.
  int ReadShort() { return Read<std::uint16_t>(); }
  std::int32_t ReadInt() { return Read<std::int32_t>(); }
  float ReadFloat() { return Read<float>(); }
  Vector ReadVector() { return {ReadFloat(), ReadFloat(), ReadFloat()}; }

 private:
  static std::size_t Limited(std::uint64_t count, std::size_t most) {
    return static_cast<std::size_t>(std::min<std::uint64_t>(count, most));
  }

  std::string_view bytes_;
  std::size_t position_ = 0;
};

}  // namespace veltrim
