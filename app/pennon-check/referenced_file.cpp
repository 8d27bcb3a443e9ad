/*
 * Turns a file or command named by a menu into findings for its author. CheckCommandTarget deals
 * with what only commands have, such as addresses and the path+ form, and hands the file behind
 * the command to CheckNamedFile. That function first settles where the file is and whether it
 * exists, since its content and permissions can be looked at only after that. An empty result
 * means that nothing was found to report.
 */
#include "referenced_file.h"

#include <filesystem>

#include "checker_text.h"
#include "mainwindow/command_launch.h"
#include "medium_reference.h"
#include "menu_file_check.h"
#include "menufile/command_syntax.h"
#include "menufile/utf8_text.h"
#include "platform/host_file.h"
#include "platform/media/wav_data.h"
#include "platform/program_file.h"

namespace pennon {
namespace fs = std::filesystem;
namespace {

// Whether pennon plays the sound: a WAV file within the size it reads, that decodes.
bool PlayableWav(const std::string& hostPath) {
  // The size is asked for first, so that a file over the limit is never read into memory. A size
  // that cannot be had, a failed read and a failed decoding all count as not playable.
  std::error_code ec;
  const std::uintmax_t size = fs::file_size(hostPath, ec);
  if (ec || size > kMaxWavFileBytes) return false;
  const std::optional<std::string> bytes = ReadHostFile(hostPath);
  return bytes &&
         DecodeWav(std::span(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()))
             .has_value();
}

bool LacksExecBit(const std::string& hostPath) {
#ifdef _WIN32
  (void)hostPath;
  return false;  // no exec bits to see; the disc image tool sets them
#else
  std::error_code ec;
  // Only the owner's bit counts: mode 0644 lacks it, 0755 has it. When the status cannot be read
  // the answer is false, so no warning rests on a failed query.
  const fs::perms perms = fs::status(hostPath, ec).permissions();
  return !ec && (perms & fs::perms::owner_exec) == fs::perms::none;
#endif
}

}  // namespace

std::vector<Finding> CheckNamedFile(DiscRunTime& disc, FileUse use, const std::string& kind,
                                    const std::string& name, const std::string& path) {
  // A file off the medium or missing gives a single error and ends the check. Past that point the
  // findings are warnings and can add up: a sound in other letter case that also does not decode
  // gets two.
  const Reference where = Locate(disc, path);
  const std::string named = kind + " " + Quoted(name);
  if (where.place == Place::Outside) {
    return {{Severity::Error, named + " is not on the medium: " + where.why}};
  }
  // Locate has already looked up a file on the medium, and that result is reused. A path it takes
  // for an address or for nothing is looked up as a plain file name instead.
  const FileLookup found = where.place == Place::Medium ? where.file : disc.Find(path);
  if (found.presence == Presence::Missing) {
    return {
        {Severity::Error, named + " is missing (looked for " + ShownPath(found.hostPath) + ")"}};
  }
  std::vector<Finding> findings;
  if (found.presence == Presence::OtherCase) {
    findings.push_back({Severity::Warning, named + " is present only in other letter case, as " +
                                               ShownPath(found.hostPath)});
  }
  if (use == FileUse::Sound && fs::is_regular_file(found.hostPath) &&
      !PlayableWav(found.hostPath)) {
    findings.push_back({Severity::Warning, named + " is not a WAV file that pennon can play (RIFF "
                                                   "WAVE with PCM or floating-point samples): it "
                                                   "stays silent"});
  }
  // The head of the file decides whether it is a program, not its extension, and only for files
  // that a command opens.
  if (use == FileUse::Opened && IsProgramHead(HostFileHead(found.hostPath)) &&
      LacksExecBit(found.hostPath)) {
    findings.push_back({Severity::Warning, named + " is a program without its exec bit: Linux "
                                                   "opens it as a document instead of running it "
                                                   "(chmod +x, and keep the bit on the medium)"});
  }
  return findings;
}

std::vector<Finding> CheckCommandTarget(DiscRunTime& disc, const std::string& command) {
  if (IsAddressWithoutScheme(command)) {
    return {{Severity::Warning, "the address " + Quoted(command) +
                                    " has no scheme: the Linux desktop takes it for a file and "
                                    "cannot open it; write https://" +
                                    command}};
  }
  // An empty command or an address names no file, so there is nothing to look for. A place outside
  // the medium goes on, and CheckNamedFile reports it.
  const Reference where = LocateCommand(disc, command);
  if (where.place == Place::Nothing || where.place == Place::Address) return {};
  std::vector<Finding> findings =
      CheckNamedFile(disc, FileUse::Opened, "file", command, CommandTarget(command, disc));
  // The program's folder ends without a separator: "path+name" names a file beside the folder.
  const CommandForm form = ClassifyCommand(command);
  const std::string& rest = form.rest;
  // With the program in /disc/menu, path+setup.exe comes out as /disc/menusetup.exe, while
  // path+\setup.exe names the file inside the folder.
  if (form.kind == CommandKind::ProgramPath && !rest.starts_with("\\") && !rest.starts_with("/")) {
    for (Finding& f : findings) {
      // Only an error is reworded, because a warning means that the file was found and the missing
      // separator did no harm. The new text replaces the old one, whether the file was missing or
      // off the medium.
      if (f.severity != Severity::Error) continue;
      f.message = "file " + Quoted(command) + " names " +
                  ShownPath(disc.Find(CommandTarget(command, disc)).hostPath) +
                  ", beside the program's folder rather than in it: path+ adds no separator, "
                  "write path+\\" +
                  rest;
    }
  }
  return findings;
}

}  // namespace pennon
