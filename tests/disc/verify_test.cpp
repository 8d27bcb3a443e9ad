// A medium read back and compared with what was written: MD5 itself, the checksum list a medium
// carries, and pennon-disc verify on images with a changed byte and on folders with a changed
// or a missing file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "checksum_list.h"
#include "disc_cli.h"
#include "disc_support.h"
#include "image_command.h"
#include "md5.h"
#include "verify_command.h"

namespace pennon {
namespace {
namespace fs = std::filesystem;

// Runs the command in this process with a default environment and keeps both streams, so tests can
// check the exact wording.
Result Verify(const fs::path& target) {
  std::ostringstream out, err;
  const int status = RunDisc({"verify", target.string()}, {}, out, err);
  return {status, out.str(), err.str()};
}

// Changes one byte in the middle of the first place `content` occurs in the file.
bool ChangeByteOf(const fs::path& file, const std::string& content) {
  // Returns false if the content does not occur, so a test cannot go on with an unchanged file.
  // Half the length is added to the place found: in Tide the byte at offset 2 changes, which gives
  // Ti#e.
  const std::size_t at = ReadAll(file).find(content);
  if (at == std::string::npos) return false;
  // Opened for reading and writing together, because opening for output alone would empty the
  // file.
  std::fstream io(file, std::ios::binary | std::ios::in | std::ios::out);
  io.seekp(static_cast<std::streamoff>(at + content.size() / 2));
  io.put('#');
  // The flush brings a failed write to light before the result is given.
  return static_cast<bool>(io.flush());
}

TEST(Md5, TheDigestsOfRfc1321) {
  // MD5 works on blocks of 64 bytes and appends a byte 0x80 and an 8-byte length. So 55 bytes are
  // the most that fit one block (55 + 1 + 8 = 64), while the 80 digits need two.
  const std::pair<std::string, const char*> cases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"a", "0cc175b9c0f1b6a831c399e269772661"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      // Over one block, and the length of a block exactly less the padding that still fits.
      {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
       "57edf4a22be3c955ac49da2e2107b67a"},
      {std::string(55, 'x'), "04364420e25c512fd958a70738aa8f72"},
  };
  for (const auto& [text, md5] : cases) EXPECT_EQ(Md5Hex(text), md5) << text.size();
  // 200,000 bytes are exactly 3125 blocks, so the padding falls into a block of its own. The
  // digest of a file must equal that of the same bytes in memory.
  const Disc dir({{"big", std::string(200'000, 'q')}});
  EXPECT_EQ(Md5OfFile(dir / "big"), Md5Hex(std::string(200'000, 'q')));
  // A missing file has no digest, which keeps it apart from an empty one.
  EXPECT_EQ(Md5OfFile(dir / "missing"), std::nullopt);
}

TEST(ChecksumList, WrittenAndReadAsMd5sumDoes) {
  const Disc dir({{"a", "abc"}, {"b", ""}});
  std::string unreadable;
  // One name holds a backslash and a line break. Its line starts with a backslash and both
  // characters are escaped, so the list keeps one line for each file. The lines are in order of
  // name, not in the order given here.
  const std::optional<std::string> text =
      ChecksumListText({{"docs/a b.txt", dir / "a"}, {"back\\slash\nline", dir / "b"}}, unreadable);
  ASSERT_TRUE(text);
  EXPECT_EQ(*text,
            "\\d41d8cd98f00b204e9800998ecf8427e  back\\\\slash\\nline\n"
            "900150983cd24fb0d6963f7d28e17f72  docs/a b.txt\n");
  EXPECT_EQ(ParseChecksumList(*text),
            (std::vector<ListedFile>{{"back\\slash\nline", "d41d8cd98f00b204e9800998ecf8427e"},
                                     {"docs/a b.txt", "900150983cd24fb0d6963f7d28e17f72"}}));
  // A binary mark, upper-case digits and CR LF are taken; lines that are no entry are not.
  EXPECT_EQ(ParseChecksumList("900150983CD24FB0D6963F7D28E17F72 *x.exe\r\n# comment\n"
                              "90015098  short\n900150983cd24fb0d6963f7d28e17f72 \n"),
            (std::vector<ListedFile>{{"x.exe", "900150983cd24fb0d6963f7d28e17f72"}}));
  // One unreadable file means no list at all, and its name on the medium is handed back through
  // the second argument.
  EXPECT_FALSE(ChecksumListText({{"gone", dir / "gone"}}, unreadable));
  EXPECT_EQ(unreadable, "gone");
}

TEST(ChecksumList, TheFilesAsTheImageMapsThem) {
  // The same name occurs in several places on purpose: autorun.inf in all three sources and lib in
  // both the medium and the bundle.
  const Disc dir({{"medium/vudur.pmf", "menu"},
                  {"medium/lib/mine.txt", "author's"},
                  {"medium/autorun.inf", "author's"},
                  {"bundle/pennon", "program"},
                  {"bundle/lib/libx.so", "library"},
                  {"bundle/autorun.inf", "bundle's"},
                  {"bundle/translations/qtbase_de.qm", "de"},
                  {"bundle/translations/qtbase_fr.qm", "fr"},
                  {"made/autorun.inf", "made"}});
  // The link points to a real file, yet it is not expected in the result below.
  fs::create_symlink("vudur.pmf", dir / "medium/link.pmf");
  const ImagePlan plan{
      dir / "medium", dir / "bundle", {{dir / "made/autorun.inf", "autorun.inf"}}, "X", {}, {"de"}};
  // The lib folders are merged, not replaced, so both of their files are there. The autorun.inf
  // made for the image wins over the author's, the bundle's is not used, and the French
  // translation is dropped because the plan names only de.
  const std::map<std::string, fs::path> expected = {
      {"autorun.inf", dir / "made/autorun.inf"},
      {"lib/libx.so", dir / "bundle/lib/libx.so"},
      {"lib/mine.txt", dir / "medium/lib/mine.txt"},
      {"pennon", dir / "bundle/pennon"},
      {"translations/qtbase_de.qm", dir / "bundle/translations/qtbase_de.qm"},
      {"vudur.pmf", dir / "medium/vudur.pmf"}};
  EXPECT_EQ(MediumFiles(plan), expected);
}

TEST(Verify, XorrisosMismatchesNamed) {
  EXPECT_TRUE(MismatchedFiles("File contents and their MD5 checksums match.\n").empty());
  // xorriso quotes names as a shell does: an apostrophe closes the quotes, stands in double
  // quotes, and opens them again. The pieces must be joined to give /it's.txt, and the event line
  // between the two is passed over.
  EXPECT_EQ(MismatchedFiles("MD5 MISMATCH: '/docs/a b.txt'\nxorriso : SORRY : Event\n"
                            "MD5 MISMATCH: '/it'\"'\"'s.txt'\n"),
            (std::vector<std::string>{"/docs/a b.txt", "/it's.txt"}));
}

// Each test gets a scratch folder and an image of its own, so one that changes a byte does not
// disturb the others.
class VerifyImage : public ::testing::Test {
 protected:
  void SetUp() override {
    const Result built = BuildMediumImage(work_);
    // A fatal failure in SetUp keeps the test's body from running, so no test works on an image
    // that was not built.
    ASSERT_EQ(built.status, 0) << built.out << built.err;
  }
  // Declared before image_, whose initial value is made from it; members are initialised in the
  // order of their declaration.
  const Disc work_{{{"medium/vudur.pmf", "Title=Tide Tables\r\n" + kExit},
                    {"medium/docs/tides 2027.txt", "Tide table of the year 2027 for the harbour"},
                    {"medium/readme.txt", "Read me before the tide turns"}}};
  const fs::path image_ = work_ / "out.iso";
};

TEST_F(VerifyImage, ACleanImagePasses) {
  const Result r = Verify(image_);
  EXPECT_EQ(r.status, 0) << r.out << r.err;
  EXPECT_EQ(r.out, "All files and the session match their recorded MD5\n");
}

TEST_F(VerifyImage, AChangedByteNamesItsFile) {
  // The whole phrase is searched for, because the menu's title also begins with Tide and could be
  // the first match in the image.
  ASSERT_TRUE(ChangeByteOf(image_, "Tide table of the year 2027"));
  const Result r = Verify(image_);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "differs: /docs/tides 2027.txt\n1 files differ from their recorded MD5\n");
}

TEST_F(VerifyImage, AnImageWithoutChecksumsIsRefused) {
  const fs::path plain = work_ / "plain.iso";
  // The same medium written by xorriso directly, without -md5 on, so there is nothing to compare
  // with. Verify must report that as a failure and not as a match.
  ASSERT_EQ(RunProgram("xorriso",
                       {"-no_rc", "-report_about", "SORRY", "-outdev", "stdio:" + plain.string(),
                        "-map", work_ / "medium", "/", "-commit", "-end"}),
            0);
  const Result r = Verify(plain);
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("records no checksums"), std::string::npos) << r.err;
}

TEST_F(VerifyImage, AFolderAgainstItsChecksumList) {
  const fs::path tree = work_ / "tree";
  ASSERT_TRUE(ExtractImage(image_, tree));
  // Every file of the medium is listed, the program's own ones too, the list itself not.
  const std::string list = ReadAll(tree / kChecksumList);
  // The two blanks before and the line break after pin the whole name, so a longer name that
  // merely contains it does not count.
  for (const char* name : {"  vudur.pmf\n", "  docs/tides 2027.txt\n", "  pennon.exe\n",
                           "  autorun.inf\n", "  autorun.sh\n", "  .xdg-volume-info\n"}) {
    EXPECT_NE(list.find(name), std::string::npos) << name;
  }
  // The list cannot hold its own digest, since writing that in would change the file.
  EXPECT_EQ(list.find(kChecksumList), std::string::npos);
  const Result clean = Verify(tree);
  EXPECT_EQ(clean.status, 0) << clean.out << clean.err;
  EXPECT_TRUE(clean.out.starts_with("All ")) << clean.out;

  // Removing a file needs write permission on its folder, and changing a byte needs it on the file
  // itself, so both are added before the damage is done.
  fs::permissions(tree, fs::perms::owner_all, fs::perm_options::add);
  fs::permissions(tree / "docs/tides 2027.txt", fs::perms::owner_write, fs::perm_options::add);
  ASSERT_TRUE(ChangeByteOf(tree / "docs/tides 2027.txt", "Tide"));
  fs::remove(tree / "readme.txt");
  // A name that leads off the medium is not read.
  fs::permissions(tree / kChecksumList, fs::perms::owner_write, fs::perm_options::add);
  // Appended, so the entries already listed stay in force. The name climbs out of the tree, and it
  // must be reported as outside the medium, not as missing.
  std::ofstream(tree / kChecksumList, std::ios::app)
      << "d41d8cd98f00b204e9800998ecf8427e  ../outside.txt\n";
  const Result r = Verify(tree);
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.out.find("differs: /docs/tides 2027.txt\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("missing: /readme.txt\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("outside the medium: /../outside.txt\n"), std::string::npos) << r.out;
  // The changed file, the removed one and the entry outside count as one each.
  EXPECT_NE(r.out.find("3 of "), std::string::npos) << r.out;

  // A folder without the list cannot be verified.
  const Result none = Verify(work_ / "medium");
  // The build puts the list into the image and not into the author's folder, so the source medium
  // has none.
  EXPECT_EQ(none.status, 1);
  EXPECT_NE(none.err.find("has no .pennon.md5"), std::string::npos) << none.err;
}

}  // namespace
}  // namespace pennon
