#include "platform/mapped_pages.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace pennon {
namespace {

namespace fs = std::filesystem;

class MappedPagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() /
              ("pennon-mapped-pages-" + std::to_string(getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(folder_ / "sub dir");
  }
  void TearDown() override {
    for (auto& [address, size] : mappings_) munmap(address, size);
    fs::remove_all(folder_);
  }
  // Maps a file of `pages` pages, written first so that its pages are in the page cache.
  const char* MapFile(const fs::path& path, std::size_t pages) {
    const std::size_t size = pages * kPage;
    std::ofstream(path, std::ios::binary) << std::string(size, 'x');
    std::FILE* file = std::fopen(path.c_str(), "rb");
    void* address = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fileno(file), 0);
    std::fclose(file);
    EXPECT_NE(address, MAP_FAILED);
    mappings_.push_back({address, size});
    return static_cast<const char*>(address);
  }
  static bool Covers(const std::vector<FileRange>& ranges, const std::string& path,
                     std::uint64_t page) {
    for (const FileRange& range : ranges)
      if (range.path == path && range.offset <= page * kPage &&
          page * kPage < range.offset + range.length)
        return true;
    return false;
  }

  static inline const std::size_t kPage = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  fs::path folder_;
  std::vector<std::pair<void*, std::size_t>> mappings_;
};

TEST_F(MappedPagesTest, ListsTheTouchedPagesOfTheFolderFilesOnly) {
  const char* big = MapFile(folder_ / "sub dir" / "big file.bin", 256);
  const fs::path outside =
      fs::temp_directory_path() / ("pennon-outside-" + std::to_string(getpid()));
  const char* other = MapFile(outside, 4);
  volatile char sum = 0;
  sum = sum + big[3 * kPage] + big[200 * kPage + 17] + other[0];
  const std::vector<FileRange> ranges = MappedFileRanges(folder_.string());
  fs::remove(outside);

  EXPECT_TRUE(Covers(ranges, "sub dir/big file.bin", 3));
  EXPECT_TRUE(Covers(ranges, "sub dir/big file.bin", 200));
  // Far from both touched pages, beyond the kernel's fault-around of 64 KB.
  EXPECT_FALSE(Covers(ranges, "sub dir/big file.bin", 100));
  for (const FileRange& range : ranges) {
    EXPECT_EQ(range.path, "sub dir/big file.bin") << "only files under the folder";
    EXPECT_EQ(range.offset % kPage, 0u);
    EXPECT_EQ(range.length % kPage, 0u);
    EXPECT_LE(range.offset + range.length, 256 * kPage);
  }
  // Runs are merged and sorted: each begins after the previous one ends, with a gap.
  for (std::size_t i = 1; i < ranges.size(); ++i)
    EXPECT_GT(ranges[i].offset, ranges[i - 1].offset + ranges[i - 1].length);
}

TEST_F(MappedPagesTest, AFolderWithNothingMappedOrMissingGivesNoRanges) {
  EXPECT_TRUE(MappedFileRanges(folder_.string()).empty());
  EXPECT_TRUE(MappedFileRanges((folder_ / "missing").string()).empty());
}

TEST(PrefetchListTextTest, OneLinePerRunInBytes) {
  EXPECT_EQ(PrefetchListText({{"lib/libQt6Core.so.6", 0, 16384}, {"a b/c", 1 << 20, 4096}}),
            "0 16384 lib/libQt6Core.so.6\n1048576 4096 a b/c\n");
  EXPECT_EQ(PrefetchListText({}), "");
}

}  // namespace
}  // namespace pennon
