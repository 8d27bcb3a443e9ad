// The pitfalls of a medium caught before its image is made: names Joliet would cut, names that
// differ only in letter case, a tree deeper than ISO 9660 holds, an autorun.inf below the root,
// files the medium chosen cannot hold; found by pennon-check's layout check, which pennon-disc
// build runs, and by build's own checks of the plan.
#include "medium_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "base/version.h"
#include "capacity.h"
#include "check_support.h"
#include "disc_cli.h"

namespace pennon {
namespace {
namespace fs = std::filesystem;

// The findings as "severity path: message", the path below the root.
std::vector<std::string> Layout(const Disc& disc) {
  std::vector<std::string> found;
  for (const Diagnostic& d : MediumLayoutFindings(disc.root())) {
    const std::string path = fs::path(d.file).lexically_relative(disc.root()).generic_string();
    found.push_back(std::string(d.severity == Severity::Error ? "error " : "warning ") + path +
                    ": " + d.message);
  }
  return found;
}

std::string Repeated(const std::string& piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

TEST(MediumLayout, EachPitfallNamedOnce) {
  const std::string long104 = std::string(100, 'n') + ".txt";
  const std::string deep = "1/2/3/4/5/6/7/8/9/deepest.txt";
  const Disc disc({
      {std::string(99, 'n') + ".txt", "103 characters: whole"},
      {long104, "104 characters: cut"},
      // Two bytes of UTF-8 but one character each; outside the basic plane, two units each.
      {Repeated("\xC3\xA9", 103), "103 characters"},
      {Repeated("\xF0\x9F\x8C\x8A", 52), "104 units of UTF-16"},
      {"Readme.txt", "a"},
      {"README.TXT", "b"},
      {"docs/Oc\xC3\xA9"
       "an.txt",
       "a"},
      {"docs/OC\xC3\x89"
       "AN.TXT",
       "b"},
      // The same name in other folders, and names that differ in more than case, are fine.
      {"other/readme.txt", "c"},
      {"docs/Ocean.txt", "c"},
      {deep, "nine folders down"},
      {"1/2/3/4/5/6/7/seven deep.txt", "fine"},
      {"autorun.inf", "at the root: fine"},
      {"disc/AutoRun.inf", "one level down"},
      {"disc/more/autorun.inf", "deeper: an installer's own"},
  });
  const std::vector<std::string> expected = {
      "error " + Repeated("\xF0\x9F\x8C\x8A", 52) +
          ": the name has 104 characters: the image's Joliet tree, which Windows reads, cuts "
          "names at 103",
      "error Readme.txt: differs from README.TXT only in letter case: Windows and FAT sticks "
      "keep only one of them",
      "error disc/AutoRun.inf: autorun.inf is read at the medium's root only: is disc/ the "
      "medium's root?",
      "error docs/Oc\xC3\xA9"
      "an.txt: differs from OC\xC3\x89"
      "AN.TXT only in letter case: "
      "Windows and FAT sticks keep only one of them",
      "error " + long104 +
          ": the name has 104 characters: the image's Joliet tree, which Windows reads, cuts "
          "names at 103",
      "warning 1/2/3/4/5/6/7/8: the folder lies 8 levels below the root: plain ISO 9660 holds "
      "7, and its readers see it moved (Joliet and Rock Ridge have it in place)",
  };
  std::vector<std::string> found = Layout(disc);
  std::sort(found.begin(), found.end());
  std::vector<std::string> sorted = expected;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(found, sorted);
}

// pennon-disc with stand-in programs of a source tree and an image writer that cannot start, so
// that a run past the checks says so.
Result BuildWithoutWriter(const Disc& tree, const std::vector<std::string>& options) {
  tree.Write("build-win32/app/pennon-win/pennon.exe", "MZ stand-in");
  const std::string bundle = "dist/pennon-" + std::string(kVersionNumber) + "-linux-x86_64/";
  for (const char* name : {"pennon", "autorun", "autorun.sh"}) {
    tree.Write(bundle + name, "#!/bin/sh\n");
    fs::permissions(tree / (bundle + name), fs::perms::owner_all);
  }
  DiscEnvironment environment;
  environment.check.measure = MeasureByCharacters;
  environment.places = {{}, tree.root()};
  environment.xorriso = "pennon-no-such-image-writer";
  std::vector<std::string> args = {"build", tree / "medium", tree / "out.iso"};
  args.insert(args.end(), options.begin(), options.end());
  std::ostringstream out, err;
  const int status = RunDisc(args, environment, out, err);
  return {status, out.str(), err.str()};
}

TEST(MediumLayout, BuildRefusesBeforeTheImage) {
  const std::string menu = "Title=Tides\r\n" + kExit;
  struct Case {
    std::map<std::string, std::string> files;
    std::vector<std::string> options;
    std::string message;  // on the output or the errors
  };
  const Case cases[] = {
      {{{"medium/Notes.txt", "a"}, {"medium/notes.TXT", "b"}},
       {},
       "differs from Notes.txt only in letter case"},
      {{{"medium/" + std::string(110, 'x'), "a"}}, {}, "the name has 110 characters"},
      {{{"medium/disc/autorun.inf", "a"}}, {}, "is disc/ the medium's root?"},
      // The program's own files go to the root: a name of the medium's in other case clashes.
      {{{"medium/Autorun.inf", "a"}},
       {"--force"},
       "the medium's Autorun.inf differs from the program's own autorun.inf only in letter case"},
      {{{"medium/PENNON.EXE", "a"}}, {"--force"}, "the program's own pennon.exe only in letter"},
  };
  for (const Case& c : cases) {
    const Disc tree(c.files);
    tree.Write("medium/vudur.pmf", menu);
    const Result r = BuildWithoutWriter(tree, c.options);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE((r.out + r.err).find(c.message), std::string::npos) << r.out << r.err;
    EXPECT_EQ(r.err.find("cannot start"), std::string::npos) << c.message;
  }
}

TEST(MediumLayout, ADeepTreeIsAWarningOnly) {
  const Disc tree({{"medium/a/b/c/d/e/f/g/h/i.txt", "deep"}, {"medium/vudur.pmf", "x"}});
  tree.Write("medium/vudur.pmf", "Title=Tides\r\n" + kExit);
  const Result r = BuildWithoutWriter(tree, {});
  EXPECT_NE(r.out.find("warning: the folder lies 8 levels below the root"), std::string::npos)
      << r.out;
  EXPECT_NE(r.err.find("cannot start pennon-no-such-image-writer"), std::string::npos) << r.err;
}

TEST(MediumLayout, TheRootGivenOneLevelTooHigh) {
  const Disc tree({{"above/disc/autorun.inf", "[AutoRun]\r\n"}, {"above/disc/vudur.pmf", "x"}});
  DiscEnvironment environment;
  std::ostringstream out, err;
  EXPECT_EQ(RunDisc({"build", tree / "above", tree / "out.iso"}, environment, out, err), 1);
  EXPECT_NE(err.str().find("has no vudur.pmf, but its folder disc holds"), std::string::npos)
      << err.str();
  EXPECT_NE(err.str().find("give the medium's root, " + tree / "above/disc"), std::string::npos)
      << err.str();
}

TEST(MediumCapacity, TheFilesMustFitTheMediumChosen) {
  struct Case {
    const char* medium;
    std::uintmax_t size;
    const char* message;  // empty: it fits, and the run goes on to the image writer
  };
  const Case cases[] = {
      {"cd", 700'000'000, ""},
      {"cd", kCdBytes, "are more than a 700 MB CD holds (737.3 MB)"},
      {"dvd", kCdBytes, ""},
      {"dvd", kDvdBytes, "are more than a 4.7 GB DVD holds (4700.4 MB)"},
      {"dvd-dl", kDvdBytes, ""},
      {"usb", kFat32FileBytes, ""},
      {"usb", kFat32FileBytes + 1,
       "a file of 4295.0 MB is more than a USB stick (FAT32) holds in one file"},
  };
  for (const Case& c : cases) {
    const Disc tree(std::map<std::string, std::string>{});
    tree.Write("medium/vudur.pmf", "Title=Tides\r\nPlaySound=False\r\n" + kExit);
    tree.Write("medium/big.bin", "");
    // A sparse file: its size without its bytes.
    fs::resize_file(tree / "medium/big.bin", c.size);
    const Result r = BuildWithoutWriter(tree, {"--medium", c.medium});
    EXPECT_EQ(r.status, 1);
    if (*c.message) {
      EXPECT_NE(r.err.find("the medium's files take "), std::string::npos) << r.err;
      EXPECT_NE(r.err.find(c.message), std::string::npos) << c.medium << ": " << r.err;
    } else {
      EXPECT_NE(r.err.find("cannot start pennon-no-such-image-writer"), std::string::npos)
          << c.medium << ": " << r.err;
    }
  }
  const Disc tree({{"medium/vudur.pmf", "Title=Tides\r\n" + kExit}});
  const Result bad = BuildWithoutWriter(tree, {"--medium", "floppy"});
  EXPECT_EQ(bad.status, 2);
  EXPECT_NE(bad.err.find("--medium takes cd, dvd, dvd-dl or usb, not floppy"), std::string::npos);
}

}  // namespace
}  // namespace pennon
