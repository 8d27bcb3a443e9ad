// The start's files lie first in the image and together: which they are, xorriso's sort weights
// for them, and their blocks in an image written with a bundle's prefetch list.
#include "start_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "disc_support.h"
#include "image_command.h"

namespace pennon {
namespace {
namespace fs = std::filesystem;

TEST(StartFiles, WindowsThenLinuxThenThePrefetchList) {
  // Each entry is an offset, a length and a path that runs to the end of the line, blanks
  // included. The list names libQt6Core twice, a file the medium lacks, a line that is no entry,
  // and pennon, which has its place already; none of these may add a second or a false name.
  const Disc bundle(std::map<std::string, std::string>{
      {"lib/pennon.prefetch",
       "0 4096 lib/libQt6Core.so.6\n8192 4096 lib/libQt6Core.so.6\n"
       "0 4096 plugins/platforms/libqxcb.so\nnot a line\n"
       "0 4096 lib/not-on-the-medium.so\n0 100 lib/name with blanks.so\n"
       "0 4096 pennon\n"}});
  std::map<std::string, fs::path> files;
  for (const char* name :
       {"vudur.pmf", "readme.txt", "autorun.inf", "pennon.exe", "pennon", "autorun", "autorun.sh",
        "lib/pennon.prefetch", "lib/libQt6Core.so.6", "lib/libQt6Network.so.6",
        "plugins/platforms/libqxcb.so", "lib/name with blanks.so"}) {
    // All names share one source path, because the choice goes by the names on the medium. The
    // readme and libQt6Network are there to be left out.
    files[name] = "/x";
  }
  // No pennon64.exe on this medium; the list names the starter again and a file not there.
  EXPECT_EQ(
      StartFiles(files, bundle.root()),
      (std::vector<std::string>{"autorun.inf", "pennon.exe", "vudur.pmf", "autorun", "autorun.sh",
                                "pennon", "lib/pennon.prefetch", "lib/libQt6Core.so.6",
                                "plugins/platforms/libqxcb.so", "lib/name with blanks.so"}));
  // A bundle without a list: the launchers and programs alone.
  EXPECT_EQ(StartFiles({{"vudur.pmf", "/x"}, {"pennon", "/x"}}, bundle / "none"),
            (std::vector<std::string>{"vudur.pmf", "pennon"}));
}

TEST(StartFiles, WeightsFallInTheirOrderAfterTheMaps) {
  // The bundle folder does not exist, so the arguments come from the medium and the start files
  // alone. The last member holds the start files in the order wanted.
  const ImagePlan plan{"/m", "/nonexistent-bundle",       {}, "X", "/out.iso",
                       {},   {"pennon.exe", "lib/a b.so"}};
  const std::vector<std::string> args = XorrisoArguments(plan);
  const auto at = [&](const std::string& a) {
    return std::find(args.begin(), args.end(), a) - args.begin();
  };
  // Steps back one place from the path to its -find and takes six arguments from there, the whole
  // command up to the closing --.
  const std::vector<std::string> first(args.begin() + at("/pennon.exe") - 1,
                                       args.begin() + at("/pennon.exe") + 5);
  // xorriso writes files of higher weight earlier, so the weights count down by one from 1000000
  // along the list.
  EXPECT_EQ(first, (std::vector<std::string>{"-find", "/pennon.exe", "-exec", "sort_weight",
                                             "1000000", "--"}));
  const std::vector<std::string> second(args.begin() + at("/lib/a b.so") - 1,
                                        args.begin() + at("/lib/a b.so") + 5);
  EXPECT_EQ(second, (std::vector<std::string>{"-find", "/lib/a b.so", "-exec", "sort_weight",
                                              "999999", "--"}));
  // -find works on the tree already mapped into the image, so it has to follow the maps; -commit
  // writes the image, so a weight set after it would come too late.
  EXPECT_LT(at("/m"), at("/pennon.exe"));
  EXPECT_LT(at("/lib/a b.so"), at("-commit"));
}

// The first block and the number of blocks of each file in the image, by name below the root.
std::map<std::string, std::pair<long, long>> FileBlocks(const fs::path& image) {
  std::string report;
  // EXPECT and not ASSERT, because a fatal assertion can only be used in a function that returns
  // void. The last argument receives what xorriso prints.
  EXPECT_EQ(RunProgram("xorriso",
                       {"-no_rc", "-report_about", "SORRY", "-indev", image.string(), "-find", "/",
                        "-type", "f", "-exec", "report_lba", "--"},
                       &report),
            0);
  std::map<std::string, std::pair<long, long>> blocks;
  std::istringstream lines(report);
  for (std::string line; std::getline(lines, line);) {
    long extent = 0, start = 0, count = 0, size = 0;
    // One byte more than the 511 characters the format reads, for the closing zero. The format
    // takes the slash itself, so names come out relative to the root.
    char name[512] = {};
    // File data lba:  0 ,   63 ,    1 ,   23 , '/a.txt' (the test's names need no quoting)
    if (std::sscanf(line.c_str(), "File data lba: %ld , %ld , %ld , %ld , '/%511[^']'", &extent,
                    &start, &count, &size, name) == 5) {
      // Only a line that yields all five values is kept. The sample line above gives a.txt the
      // start 63 and the count 1; the last number, 23, is its size in bytes.
      blocks[name] = {start, count};
    }
  }
  return blocks;
}

TEST(StartFiles, FirstInTheImageAndTogether) {
  // Some files are here to get in the way: one that sorts first by name, a chart, and
  // libQt6Network, which the prefetch list does not name. The list puts Widgets before libqxcb and
  // Core, which is not the order of the alphabet, so a sorted result would fail. Most files span
  // several blocks: 30000 bytes take 15 blocks of 2048.
  const Disc work({{"medium/vudur.pmf", "Title=Tides\r\n" + kExit},
                   {"medium/aaa first by name.txt", std::string(5000, 'a')},
                   {"medium/docs/chart.txt", std::string(9000, 'c')},
                   {"linux/lib/libQt6Core.so.6", std::string(30000, 'q')},
                   {"linux/lib/libQt6Network.so.6", std::string(20000, 'n')},
                   {"linux/lib/libQt6Widgets.so.6", std::string(25000, 'w')},
                   {"linux/plugins/platforms/libqxcb.so", std::string(7000, 'x')},
                   {"linux/lib/pennon.prefetch",
                    "0 4096 lib/libQt6Widgets.so.6\n0 4096 plugins/platforms/libqxcb.so\n"
                    "0 8192 lib/libQt6Core.so.6\n"}});
  const Result built = BuildMediumImage(work);
  ASSERT_EQ(built.status, 0) << built.out << built.err;
  const std::map<std::string, std::pair<long, long>> blocks = FileBlocks(work / "out.iso");
  const std::vector<std::string> start = {"autorun.inf",
                                          "pennon.exe",
                                          "pennon64.exe",
                                          "vudur.pmf",
                                          "autorun",
                                          "autorun.sh",
                                          "pennon",
                                          "lib/pennon.prefetch",
                                          "lib/libQt6Widgets.so.6",
                                          "plugins/platforms/libqxcb.so",
                                          "lib/libQt6Core.so.6"};
  // The value -1 means no file seen yet: where the first one lies is left open, and only the files
  // after it are held to a place.
  long next = -1;
  for (const std::string& name : start) {
    // Stops the test here, since blocks.at would throw for a name that is not in the image.
    ASSERT_TRUE(blocks.contains(name)) << name;
    const auto [first, count] = blocks.at(name);
    if (next != -1) {
      EXPECT_EQ(first, next) << name << " does not follow the one before";
    }
    // The block right after this file: one that starts at 63 with 1 block makes 64 the only start
    // accepted for the next. After the loop this is the end of the whole group.
    next = first + count;
  }
  // Every other file lies after them.
  for (const auto& [name, extent] : blocks) {
    if (std::find(start.begin(), start.end(), name) == start.end()) {
      EXPECT_GE(extent.first, next) << name;
    }
  }
  // Without a file outside the group the loop above would pass having compared nothing.
  EXPECT_GT(blocks.size(), start.size());
}

}  // namespace
}  // namespace pennon
