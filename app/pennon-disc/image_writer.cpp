/*
 * Has xorriso build the image in a hidden file beside the target, patches the Joliet label into it
 * and renames it last, every failure deleting that file.
 */
#include "image_writer.h"

#include <system_error>

#include "joliet_volume.h"

namespace pennon {
namespace fs = std::filesystem;

bool WriteImage(ImagePlan plan, const fs::path& image, std::u16string_view jolietId,
                const std::string& xorriso, std::ostream& err) {
  std::error_code ec;
  // In the target's own folder, so that the rename stays within one file system: /out/disc.iso is
  // built as /out/.disc.iso.partial.
  plan.output = image.parent_path() / ("." + image.filename().string() + ".partial");
  // A leftover of an interrupted run goes first, since the plan wants its output absent.
  fs::remove(plan.output, ec);
  const auto failed = [&](const std::string& message) {
    fs::remove(plan.output, ec);
    err << "pennon-disc: " << message << '\n';
    return false;
  };
  const int status = RunProgram(xorriso, XorrisoArguments(plan));
  if (status == -1) return failed("cannot start " + xorriso + " (the Debian package xorriso)");
  if (status != 0) return failed("xorriso failed with status " + std::to_string(status));
  if (!WriteJolietVolumeId(plan.output, jolietId)) {
    return failed("the image has no Joliet volume descriptor");
  }
  fs::rename(plan.output, image, ec);
  if (ec) return failed("cannot write " + image.string() + ": " + ec.message());
  return true;
}

}  // namespace pennon
