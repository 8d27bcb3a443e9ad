// The item reader over a large menu file of the keys authors write: bytes and items per second of
// a whole reading pass (file read, text decoding, splitting).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "menufile/menu_item_reader.h"
#include "platform/fake/fake_platform.h"

namespace {

// One button's block as authors write it, line ends as on the discs they make (CR LF).
std::string ButtonBlock(int n) {
  const std::string b = "CommandButton" + std::to_string(n);
  return "# Button " + std::to_string(n) + ": documents on the disc\r\n" + b +
         ".caption=Read Me First\r\n" + b + ".command=path+\\docs\\readme.txt\r\n" + b +
         ".tooltip=Start here: what is on this disc\r\n" + b + ".color=13691380\r\n" + b +
         ".highcolor=5753087\r\n" + b + ".fontsize=15.75\r\n\"" + b +
         ".command=alert:Support is open Monday to Friday, 9:00 to 17:00.\"\r\n" + b +
         ".oversound=over.wav\r\nBgSound=True ambient.wav\r\nMain.BackPicture=backdrop.bmp\r\n";
}

class MenuFile {
 public:
  explicit MenuFile(std::size_t bytes)
      : path_(std::filesystem::temp_directory_path() / "pennon-bench-reader.pmf") {
    std::string text = "Title=Halyard Atlas 2027\r\nBigBan.text=Halyard Atlas 2027\r\n";
    for (int n = 0; text.size() < bytes; ++n) text += ButtonBlock(n % 12 + 1);
    std::ofstream(path_, std::ios::binary) << text;
    size_ = text.size();
  }
  ~MenuFile() { std::filesystem::remove(path_); }
  MenuFile(const MenuFile&) = delete;
  MenuFile& operator=(const MenuFile&) = delete;

  std::string path() const { return path_.string(); }
  std::size_t size() const { return size_; }

 private:
  std::filesystem::path path_;
  std::size_t size_ = 0;
};

void BM_ReadMenuFile(benchmark::State& state) {
  const MenuFile file(static_cast<std::size_t>(state.range(0)));
  pennon::FakeRunTime runTime;
  std::int64_t items = 0;
  for (auto _ : state) {
    pennon::ReadMenuFile(runTime, file.path(), [&](std::string_view item) {
      benchmark::DoNotOptimize(item.data());
      ++items;
    });
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.size()));
  state.SetItemsProcessed(items);
}
BENCHMARK(BM_ReadMenuFile)->Arg(1 << 20)->Unit(benchmark::kMillisecond);

}  // namespace
