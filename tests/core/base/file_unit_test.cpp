/*
 * Checks how File reads, writes and seeks, and where it looks for images, with real files in a
 * temporary folder. Open saves a byte string and opens it for reading, so a test can spell out its
 * input byte by byte. OutputOf catches what failed opens print, and WithSlashes keeps the expected
 * paths free of the platform's own separator.
 */
#include "core/base/file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "support/temp_folder.h"

namespace veltrim {
namespace {

using namespace std::string_literals;

class Files : public testing::Test {
 protected:
  File Open(std::string_view bytes) { return File::ReadFile(folder.Write("data", bytes)).value(); }

  template <class Work>
  static std::string OutputOf(Work work) {
    // Google Test allows one capture of stdout at a time, so calls of OutputOf must not nest.
    testing::internal::CaptureStdout();
    work();
    return testing::internal::GetCapturedStdout();
  }

  static std::string WithSlashes(std::string path, char slash) {
    std::replace(path.begin(), path.end(), slash == '/' ? '\\' : '/', slash);
    return path;
  }

  TempFolder folder;
};

TEST_F(Files, ValuesAreLittleEndianAndAShortReadGivesZero) {
  // The s suffix keeps the zeros, which would end a plain literal. The long 0x200000001 is 1 in
  // its low four bytes and 2 in its high four, and 1.5f is 00 00 C0 3F. The string goes out
  // without a length and stops at its NUL, while the line adds CR LF.
  const std::string bytes = "\xFF\xFE\xFF\xFD\xFF\xFF\xFF\1\0\0\0\2\0\0\0\0\0\xC0\x3Fxy\r\n"s;
  File out = File::WriteFile(folder.Path("out")).value();
  out.WriteByte(255);
  out.WriteShort(65534);
  out.WriteInt(-3);
  out.WriteLong(0x200000001);
  out.WriteFloat(1.5f);
  out.WriteString("x\0ignored"s);
  out.WriteLine("y");
  out.CloseFile();
  EXPECT_EQ(File::ReadFile(folder.Path("out")).value().ReadAll(), bytes);

  File in = Open(bytes);
  EXPECT_EQ(in.ReadByte(), 255);
  EXPECT_EQ(in.ReadShort(), 65534);
  EXPECT_EQ(in.ReadInt(), -3);
  EXPECT_EQ(in.ReadLong(), 0x200000001);
  EXPECT_EQ(in.ReadFloat(), 1.5f);
  // Four bytes are left, too few for a long.
  EXPECT_EQ(in.ReadLong(), 0);
}

TEST_F(Files, AskingForTheEndDoesNotMove) {
  EXPECT_TRUE(Open("").Eof());

  // The byte 0xFF must come back as 255 and not pass for the end of the file.
  File file = Open("a\xFF");
  file.SeekFile(1);
  EXPECT_FALSE(file.Eof());
  EXPECT_EQ(file.FilePos(), 1);
  EXPECT_EQ(file.ReadByte(), 255);
  EXPECT_TRUE(file.Eof());
  file.SeekFile(1);
  EXPECT_EQ(file.ReadAll(), "\xFF");
}

TEST_F(Files, ALineEndIsOneOrTwoBytes) {
  // CR LF and a doubled LF each make one line end, so of the three LFs after g, two end that line
  // and the third ends an empty one. The NUL between e and f is dropped.
  File file = Open("ab\r\ncd\n\ne\0f\rg\n\n\nh"s);
  std::vector<std::string> lines;
  while (!file.Eof()) lines.push_back(file.ReadLine());
  EXPECT_EQ(lines, (std::vector<std::string>{"ab", "cd", "ef", "g", "", "h"}));
  EXPECT_EQ(file.ReadLine(), "");
}

TEST_F(Files, AStringEndsAtItsLengthANewlineANulOrTheEndOfTheFile) {
  // The length comes first, in four bytes. A newline that ends the string is kept but a NUL is
  // not, and a length of -1 gives nothing.
  const std::pair<std::string, std::string> cases[] = {{"\2\0\0\0xyz"s, "xy"},
                                                       {"\3\0\0\0x\nz"s, "x\n"},
                                                       {"\3\0\0\0x\0z"s, "x"},
                                                       {"\xFF\xFF\xFF\x7Fxyz", "xyz"},
                                                       {"\xFF\xFF\xFF\xFFxyz", ""}};
  for (const auto& [bytes, text] : cases) EXPECT_EQ(Open(bytes).ReadString(), text);
}

TEST_F(Files, EachFailureToOpenPrintsItsLine) {
  const std::string output = OutputOf([] {
    EXPECT_FALSE(File::ReadResourceFile(""));
    EXPECT_FALSE(File::ReadResourceFile("missing.b3d"));
    EXPECT_FALSE(File::ReadFile("."));
    EXPECT_FALSE(File::WriteFile("missing/out"));
  });
  EXPECT_EQ(output,
            "Error: No Filename: \n"
            "Error: Cannot Find Resource File: \n"
            "Error: Cannot Find Resource File: missing.b3d\n"
            "Error: Can't Find Document File '.'\n"
            "Error: Can't Write File 'missing/out'\n");
}

TEST_F(Files, AnImageIsLookedForAsNamedThenBesideTheLastModelThatHadAFolder) {
  const std::string paint = WithSlashes(folder.Write("paint.png", ""), '/');
  const std::string lost = WithSlashes(folder.Path("lost.png"), '/');
  ASSERT_TRUE(File::ReadResourceFile(WithSlashes(folder.Write("car.b3d", ""), '\\')));
  // This name has no folder, so the folder of car.b3d must still be the one searched below.
  OutputOf([] { File::ReadResourceFile("no_folder.b3d"); });

  const std::string output = OutputOf([&] {
    EXPECT_EQ(File::ResourceFilePath(WithSlashes(paint, '\\')), paint);
    // The full path fails and prints a line, then its last part is found beside car.b3d. The lost
    // image fails in both places and so prints two lines.
    EXPECT_EQ(File::ResourceFilePath("C:\\tex\\paint.png"), paint);
    EXPECT_EQ(File::ResourceFilePath("lost.png"), "");
  });
  EXPECT_EQ(output,
            "Error: Can't Find Document File 'C:/tex/paint.png'\n"
            "Error: Can't Find Document File 'lost.png'\n"
            "Error: Can't Find Document File '" +
                lost + "'\n");
}

}  // namespace
}  // namespace veltrim
