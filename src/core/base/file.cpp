/*
 * Opens files and reads or writes them through a C stream that the File object owns. Names for
 * reading pass through OpenRegularFile, and the public openers report a failure and return an
 * empty optional. ReadResourceFile leaves its folder in last_resource_dir, where ResourceFilePath
 * later looks for images, so the model has to be opened before its images are resolved.
 */
#include "core/base/file.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

namespace veltrim {
namespace {

std::string last_resource_dir;

void Report(const std::string& line) {
  std::puts(line.c_str());
  std::fflush(stdout);
}

void UseForwardSlashes(std::string& name) { std::replace(name.begin(), name.end(), '\\', '/'); }

bool EndsLine(int byte) { return byte == '\r' || byte == '\n'; }

}  // namespace

std::optional<File> File::OpenRegularFile(const std::string& name) {
  struct stat status;
  if (stat(name.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  std::FILE* stream = std::fopen(name.c_str(), "rb");
  if (!stream) return std::nullopt;
  return File(stream, status.st_size);
}

std::optional<File> File::ReadResourceFile(std::string name) {
  UseForwardSlashes(name);
  if (const std::size_t slash = name.rfind('/'); slash != std::string::npos) {
    // The folder is stored before the open is tried, so it changes even if that fails. A name
    // without a slash leaves the earlier folder in place.
    last_resource_dir = name.substr(0, slash);
  }
  if (name.empty()) Report("Error: No Filename: ");
  std::optional<File> file = OpenRegularFile(name);
  if (!file) Report("Error: Cannot Find Resource File: " + name);
  return file;
}

std::optional<File> File::ReadFile(const std::string& name) {
  std::optional<File> file = OpenRegularFile(name);
  if (!file) Report("Error: Can't Find Document File '" + name + "'");
  return file;
}

std::optional<File> File::WriteFile(const std::string& name) {
  if (std::FILE* stream = std::fopen(name.c_str(), "wb")) return File(stream, 0);
  Report("Error: Can't Write File '" + name + "'");
  return std::nullopt;
}

std::string File::ResourceFilePath(std::string name) {
  UseForwardSlashes(name);
  // The file is opened just to see whether that works; the temporary closes it again straight
  // away.
  if (ReadFile(name)) return name;
  // Without a slash, rfind gives npos, and npos + 1 wraps to 0, so nothing is erased. With the
  // folder "models", "tex/a.png" becomes "a.png" and then "models/a.png".
  name.erase(0, name.rfind('/') + 1);
  if (!last_resource_dir.empty()) name = last_resource_dir + "/" + name;
  return ReadFile(name) ? name : "";
}

std::string File::CanonicalPath(const std::string& name) {
  using Path = std::unique_ptr<char, void (*)(void*)>;
#ifdef _WIN32
  const Path path(_fullpath(nullptr, name.c_str(), 0), std::free);
  // Windows paths ignore case, so lower case gives two spellings of one file the same name.
  if (path) _strlwr(path.get());
#else
  // Given a null buffer, realpath allocates the result with malloc, hence the deleter. It fails
  // for a path that does not exist.
  const Path path(realpath(name.c_str(), nullptr), std::free);
#endif
  return path ? path.get() : "";
}

std::string File::ReadAll() {
  std::string bytes;
  // The subtraction is unsigned, and the min keeps it from wrapping: at position 12 of a file of
  // 10 bytes, 0 remain.
  const std::uint64_t remaining = size_ - std::min<std::uint64_t>(size_, FilePos());
  if (remaining > bytes.max_size()) throw std::bad_alloc();
  bytes.resize(static_cast<std::size_t>(remaining));
  // Cuts the string to what was really read, in case the file has shrunk since it was opened.
  bytes.resize(std::fread(bytes.data(), 1, bytes.size(), fp()));
  return bytes;
}

std::string File::ReadString() {
  std::string text;
  for (int left = ReadInt(); left > 0; --left) {
    const int byte = std::fgetc(fp());
    if (byte == EOF) break;
    text += static_cast<char>(byte);
    if (byte == '\n') break;
  }
  // Characters after a NUL are dropped but have been consumed: a length of 5 over "ab", NUL, "cd"
  // returns "ab" and leaves the stream after "cd".
  return text.substr(0, text.find('\0'));
}

std::string File::ReadLine() {
  std::string line;
  for (int byte; (byte = std::fgetc(fp())) != EOF;) {
    if (EndsLine(byte)) {
      // Takes the second half of a CR LF pair, or puts the byte back for the next line. At the end
      // of the file next is EOF, which ungetc ignores.
      if (const int next = std::fgetc(fp()); !EndsLine(next)) std::ungetc(next, fp());
      break;
    }
    if (byte != 0) line += static_cast<char>(byte);
  }
  return line;
}

// Peeks one byte and puts it back, so the end shows before a read has failed.
bool File::Eof() { return std::ungetc(std::fgetc(fp()), fp()) == EOF; }

void File::SeekFile(int position) { std::fseek(fp(), position, SEEK_SET); }

int File::FilePos() { return static_cast<int>(std::ftell(fp())); }

void File::WriteString(const std::string& text) { std::fputs(text.c_str(), fp()); }

void File::WriteLine(std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), fp());
  WriteString("\r\n");
}

}  // namespace veltrim
