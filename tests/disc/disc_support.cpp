#include "disc_support.h"

#include <fstream>
#include <iterator>
#include <sstream>

#include "disc_cli.h"
#include "image_command.h"

namespace pennon {
namespace fs = std::filesystem;

Result BuildMediumImage(const Disc& work, const std::vector<std::string>& options) {
  work.Write("pennon.exe", "MZ 32");
  work.Write("pennon64.exe", "MZ 64");
  for (const char* name : {"linux/pennon", "linux/autorun", "linux/autorun.sh"}) {
    work.Write(name, "#!/bin/sh\n");
    fs::permissions(work / name, fs::perms::owner_all);
  }
  std::vector<std::string> args = {"build",       "--force",
                                   "--windows",   work / "pennon.exe",
                                   "--windows64", work / "pennon64.exe",
                                   "--linux",     work / "linux"};
  args.insert(args.end(), options.begin(), options.end());
  args.insert(args.end(), {"--", work / "medium", work / "out.iso"});
  DiscEnvironment environment;
  environment.check.measure = MeasureByCharacters;
  std::ostringstream out, err;
  const int status = RunDisc(args, environment, out, err);
  return {status, out.str(), err.str()};
}

bool ExtractImage(const fs::path& image, const fs::path& tree) {
  // xorriso copies nothing from an image to the disk until -osirrox is on, so that comes before
  // -extract.
  return RunProgram("xorriso", {"-no_rc", "-report_about", "SORRY", "-osirrox", "on", "-indev",
                                image.string(), "-extract", "/", tree.string()}) == 0;
}

std::string ReadAll(const fs::path& path) {
  // A file that cannot be opened reads as an empty string, not as an exception.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace pennon
