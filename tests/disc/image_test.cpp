// The parts of an image that are ours: xorriso's arguments, the Joliet volume id written into
// the image, the size against a CD and a DVD.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "capacity.h"
#include "check_support.h"
#include "image_command.h"
#include "joliet_volume.h"
#include "medium_languages.h"

namespace pennon {
namespace {
namespace fs = std::filesystem;

TEST(XorrisoArguments, EveryPathIsOneAbsoluteArgument) {
  const Disc dir({});
  const fs::path root = dir.root();
  const fs::path bundle = root / "-bundle dir";
  // Only the bundle is made on disk, since its entries are mapped one by one; the medium goes in
  // as one folder mapped to the root.
  fs::create_directories(bundle / "lib");
  for (const char* name :
       {"pennon", "autorun", "autorun.sh", "qt.conf", "autorun.inf", "authoring.md"}) {
    std::ofstream(bundle / name) << "x";
  }
  // The names hold leading dashes, blanks, a semicolon and a star, which an option parser, a shell
  // or a pattern matcher would act on. Each must still come out as one argument, unchanged.
  const ImagePlan plan{root / "-My Medium; rm -rf ~",
                       bundle,
                       {{root / "win dir/-pennon.exe", "pennon.exe"},
                        {root / "win dir/-pennon64.exe", "pennon64.exe"},
                        {root / "autorun.inf", "autorun.inf"}},
                       "MY_MEDIUM",
                       root / "--out image*.iso",
                       {}};
  const std::vector<std::string> args = XorrisoArguments(plan);
  // Looks for the two values side by side anywhere in the list, so an option that takes two
  // values, such as -map, is checked as two overlapping pairs.
  const auto after = [&](const std::string& option, const std::string& value) {
    for (std::size_t i = 0; i + 1 < args.size(); ++i) {
      if (args[i] == option && args[i + 1] == value) return true;
    }
    return false;
  };
  EXPECT_TRUE(after("-outdev", "stdio:" + plan.output.string()));
  EXPECT_TRUE(after("-volid", "MY_MEDIUM"));
  EXPECT_TRUE(after("-map", plan.mediumFolder.string()));
  EXPECT_TRUE(after(plan.mediumFolder.string(), "/"));
  for (const RootFile& file : plan.rootFiles) {
    EXPECT_TRUE(after(file.source.string(), "/" + file.name)) << file.name;
  }
  for (const char* name : {"pennon", "autorun", "autorun.sh", "qt.conf", "lib"}) {
    EXPECT_TRUE(after((bundle / name).string(), std::string("/") + name)) << name;
  }
  // The bundle's own autorun.inf and the authors' guide stay off the medium.
  for (const std::string& a : args) {
    // The guide's name may not occur in any argument, but autorun.inf is compared as a whole path,
    // because the plan's own autorun.inf from another folder does belong in the list.
    EXPECT_EQ(a.find("authoring.md"), std::string::npos) << a;
    EXPECT_NE(a, (bundle / "autorun.inf").string());
  }
  // Patterns are off before any path is given; the program's files come after the author's.
  const auto at = [&](const std::string& a) {
    // An absent argument gives args.size(), which is past every real index, so a missing left side
    // fails the comparisons below.
    return std::find(args.begin(), args.end(), a) - args.begin();
  };
  EXPECT_LT(at("-disk_pattern"), at("-outdev"));
  EXPECT_LT(at("-iso_rr_pattern"), at("-outdev"));
  EXPECT_LT(at("-volid"), at("-joliet"));
  // xorriso records the MD5s only when told before the output is chosen.
  EXPECT_TRUE(after("-md5", "on"));
  EXPECT_LT(at("-md5"), at("-outdev"));
  // The order decides who wins when two maps name the same path on the medium: the author's folder
  // first, then the bundle, then the root files made for this image.
  EXPECT_LT(at(plan.mediumFolder.string()), at((bundle / "pennon").string()));
  for (const RootFile& file : plan.rootFiles) {
    EXPECT_LT(at((bundle / "pennon").string()), at(file.source.string())) << file.name;
  }
  EXPECT_EQ(args.back(), "-end");
  // Nothing that names a file of ours begins with a dash.
  for (std::size_t i = 1; i < args.size(); ++i) {
    // The argument after -map is the source on disk. As an absolute path it starts with a slash,
    // so a file called -pennon.exe cannot be taken for an option.
    if (args[i - 1] == "-map") {
      EXPECT_EQ(args[i].front(), '/') << args[i];
    }
  }
}

// Of Qt's translations in the bundle, only those of the languages the medium's menus are written
// in go on it.
TEST(XorrisoArguments, OnlyTheMediumsLanguagesTranslationsGoOn) {
  const Disc dir({});
  const fs::path root = dir.root();
  const fs::path medium = root / "medium", bundle = root / "bundle";
  fs::create_directories(medium / "more");
  fs::create_directories(bundle / "translations");
  // Two of these names give a language: vudur.de.pmf gives de, and extras.PT-br.pmf, one folder
  // down, gives pt in lower case without its region. The words backup and x are no languages, and
  // notes.fr.txt is no menu.
  for (const char* name : {"vudur.pmf", "vudur.de.pmf", "more/extras.PT-br.pmf", "vudur.backup.pmf",
                           "notes.fr.txt", "vudur.x.pmf"}) {
    std::ofstream(medium / name) << "x";
  }
  const std::set<std::string> languages = MediumLanguages(medium);
  EXPECT_EQ(languages, (std::set<std::string>{"de", "pt"}));

  // The region is ignored when matching, so pt takes qtbase_pt_BR.qm. French and Chinese are not
  // among the languages, qt_de.qm lacks the qtbase prefix and qtbase_de.ts has the wrong ending.
  for (const char* name : {"qtbase_de.qm", "qtbase_fr.qm", "qtbase_pt_BR.qm", "qtbase_zh_TW.qm",
                           "qt_de.qm", "qtbase_de.ts"}) {
    std::ofstream(bundle / "translations" / name) << "x";
  }
  const ImagePlan plan{medium, bundle, {}, "X", root / "out.iso", languages};
  const std::vector<std::string> args = XorrisoArguments(plan);
  std::vector<std::string> mapped;
  for (std::size_t i = 0; i + 2 < args.size(); ++i) {
    // -map is followed by the source and then the target, hence i + 2; rfind with position 0 tests
    // for a prefix.
    if (args[i] == "-map" && args[i + 2].rfind("/translations", 0) == 0)
      mapped.push_back(args[i + 2]);
  }
  EXPECT_EQ(mapped, (std::vector<std::string>{"/translations/qtbase_de.qm",
                                              "/translations/qtbase_pt_BR.qm"}));
}

TEST(XorrisoArguments, RunProgramGivesTheStatusWithoutAShell) {
  const Disc dir({});
  const fs::path root = dir.root();
  // A shell would expand these; the program receives them as they are.
  const fs::path out = root / "args $HOME *.txt";
  // With sh -c, the first argument after the script becomes $0 and the rest become $@. The output
  // path travels as $0, and printf writes each remaining argument on its own line.
  EXPECT_EQ(RunProgram("sh", {"-c", "printf '%s\\n' \"$@\" > \"$0\"", out.string(), "$HOME", "*",
                              "; exit 3"}),
            0);
  std::ifstream in(out);
  std::string a, b, c;
  std::getline(in, a);
  std::getline(in, b);
  std::getline(in, c);
  EXPECT_EQ(a, "$HOME");
  EXPECT_EQ(b, "*");
  EXPECT_EQ(c, "; exit 3");
  EXPECT_EQ(RunProgram("sh", {"-c", "exit 7"}), 7);
  // A program ended by a signal gives 128 plus the signal's number, as shells report it; SIGTERM
  // is 15. A program that cannot start gives -1, which no exit status can be.
  EXPECT_EQ(RunProgram("sh", {"-c", "kill -TERM $$"}), 128 + 15);
  EXPECT_EQ(RunProgram("pennon-no-such-program", {}), -1);
}

// Volume descriptors from sector 16 on, as an image holds them.
void WriteDescriptors(const fs::path& path, const std::vector<std::string>& descriptors) {
  std::string bytes(16 * 2048, '\0');
  // Pads each descriptor to one sector of 2048 bytes, so number n, counted from 0, starts at (16 +
  // n) * 2048. The subtraction is unsigned: a descriptor may not be longer than a sector.
  for (const std::string& d : descriptors) bytes += d + std::string(2048 - d.size(), '\0');
  std::ofstream(path, std::ios::binary) << bytes;
}

// Makes just the start of a volume descriptor: type, the mark CD001, version 1 and, at byte 88,
// the escape sequence that tells Joliet from other supplementary descriptors. The 91 bytes end
// right after a three-character escape.
std::string Descriptor(unsigned char type, const std::string& escape = "") {
  std::string d(91, '\0');
  d[0] = static_cast<char>(type);
  d.replace(1, 5, "CD001");
  d[6] = 1;
  d.replace(88, escape.size(), escape);
  return d;
}

TEST(JolietVolume, WrittenIntoTheJolietDescriptorOnly) {
  const Disc dir({});
  const fs::path root = dir.root();
  const fs::path image = root / "image.iso";
  // A supplementary descriptor of another kind comes before the Joliet one.
  WriteDescriptors(image,
                   {Descriptor(1), Descriptor(2, "XYZ"), Descriptor(2, "%/E"), Descriptor(255)});
  ASSERT_TRUE(WriteJolietVolumeId(image, u"Océan Atlas"));
  EXPECT_EQ(ReadJolietVolumeId(image), u"Océan Atlas");
  std::ifstream in(image, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), {});
  // UCS-2 big-endian, padded with blanks to 16 characters.
  const std::size_t field = 18 * 2048 + 40;
  // The length is given because the literal holds zero bytes, at which a plain conversion to a
  // string would stop.
  EXPECT_EQ(bytes.substr(field, 4), std::string("\0O\0c", 4));
  EXPECT_EQ(bytes.substr(field + 30, 2), std::string("\0 ", 2));
  EXPECT_EQ(bytes.substr(field + 32, 4), std::string(4, '\0'));
  // The other descriptors keep their bytes.
  EXPECT_EQ(bytes.substr(16 * 2048 + 40, 32), std::string(32, '\0'));
  EXPECT_EQ(bytes.substr(17 * 2048 + 40, 32), std::string(32, '\0'));
}

TEST(JolietVolume, NoJolietDescriptorIsRefused) {
  const Disc dir({});
  const fs::path root = dir.root();
  const fs::path image = root / "image.iso";
  const std::vector<std::vector<std::string>> images = {
      {Descriptor(1), Descriptor(255), Descriptor(2, "%/E")},  // after the terminator
      {Descriptor(1), Descriptor(2, "%/Q"), Descriptor(255)},
      {},
  };
  for (const auto& descriptors : images) {
    // Opening the file for writing empties it first, so nothing of the image before is left over.
    WriteDescriptors(image, descriptors);
    EXPECT_FALSE(WriteJolietVolumeId(image, u"X"));
    EXPECT_EQ(ReadJolietVolumeId(image), u"");
  }
  EXPECT_FALSE(WriteJolietVolumeId(root / "missing.iso", u"X"));
}

TEST(Capacity, AgainstACdAndADvd) {
  // Percentages are rounded up: 84.2 MB of 737.3 MB is 11.4%, reported as 12%, and a single byte
  // already counts as 1%. Exactly kCdBytes still fits at 100%; one byte more does not.
  const std::pair<std::uintmax_t, const char*> cases[] = {
      {0, "0.0 MB: 0% of a 700 MB CD, 0% of a 4.7 GB DVD"},
      {1, "0.0 MB: 1% of a 700 MB CD, 1% of a 4.7 GB DVD"},
      {84'200'000, "84.2 MB: 12% of a 700 MB CD, 2% of a 4.7 GB DVD"},
      {kCdBytes, "737.3 MB: 100% of a 700 MB CD, 16% of a 4.7 GB DVD"},
      {kCdBytes + 1, "737.3 MB: too large for a 700 MB CD, 16% of a 4.7 GB DVD"},
      {kDvdBytes + 1, "4700.4 MB: too large for a 700 MB CD, too large for a 4.7 GB DVD"},
  };
  for (const auto& [bytes, report] : cases) EXPECT_EQ(CapacityReport(bytes), report) << bytes;
}

}  // namespace
}  // namespace pennon
