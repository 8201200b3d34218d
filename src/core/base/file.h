#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace veltrim {

/// The library's one way to open a file. Only regular files open for reading: a name that comes out of a
/// model may be a pipe or a device, and waiting on one would hang the host. A failure to open prints one
/// line on standard output. Values are little-endian, and one that the file is too short for reads as 0.
class File {
 public:
  /// For models: turns backslashes into slashes and remembers the folder for ResourceFilePath.
  static std::optional<File> ReadResourceFile(std::string name);
  static std::optional<File> ReadFile(const std::string& name);
  static std::optional<File> WriteFile(const std::string& name);

  /// The name under which an image opens: as given, or else beside the last model. Empty when neither does.
  static std::string ResourceFilePath(std::string name);
  /// One name for all the ways to spell a file's path. Empty on failure.
  static std::string CanonicalPath(const std::string& name);

  void CloseFile() { fp_.reset(); }

  /// Everything from the current position on.
  std::string ReadAll();
  int ReadByte() { return Read<std::uint8_t>(); }
  int ReadShort() { return Read<std::uint16_t>(); }
  std::int32_t ReadInt() { return Read<std::int32_t>(); }
  std::int64_t ReadLong() { return Read<std::int64_t>(); }
  float ReadFloat() { return Read<float>(); }
  /// A 32-bit length, then that many characters or one line with its newline, whichever is shorter.
  std::string ReadString();
  /// Without NUL bytes and without its line end, which is one or two of CR and LF.
  std::string ReadLine();

  bool Eof();
  void SeekFile(int position);
  int FilePos();

  void WriteByte(std::uint8_t value) { Write(value); }
  void WriteShort(std::uint16_t value) { Write(value); }
  void WriteInt(std::int32_t value) { Write(value); }
  void WriteLong(std::int64_t value) { Write(value); }
  void WriteFloat(float value) { Write(value); }
  /// Up to the first NUL, with no length and no terminator.
  void WriteString(const std::string& text);
  void WriteLine(std::string_view text);

  std::FILE* fp() { return fp_.get(); }
  /// The length at the time of opening.
  std::uint64_t size() const { return size_; }

 private:
  struct Close {
    void operator()(std::FILE* stream) const { std::fclose(stream); }
  };

  File(std::FILE* stream, std::uint64_t size) : fp_(stream), size_(size) {}
  static std::optional<File> OpenRegularFile(const std::string& name);

  template <class T>
  T Read() {
    T value;
    return std::fread(&value, sizeof value, 1, fp()) == 1 ? value : T{};
  }
  template <class T>
  void Write(T value) {
    std::fwrite(&value, sizeof value, 1, fp());
  }

  std::unique_ptr<std::FILE, Close> fp_;
  std::uint64_t size_;
};

}  // namespace veltrim
