/*
 * Runs the commands of pennon-disc: a starter medium, an image, signed programs or the
 * verification of a medium. RunDisc has the arguments read into one Arguments value, whose first
 * positional is the command, and hands that to the command's function, whose result is the exit
 * status. The build is a chain in which each step needs the ones before it: paths, programs,
 * signing, the menu's check, the files made for the root, the plan, its checksums, then the image.
 * Files made on the way lie in one scratch folder and enter the image as root files of the plan.
 * Helpers that refuse something return the reason as text, empty when there is none, and the
 * caller prints it.
 */
#include "disc_cli.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <system_error>

#include "base/version.h"
#include "capacity.h"
#include "checksum_list.h"
#include "code_signing.h"
#include "image_writer.h"
#include "medium_fit.h"
#include "medium_languages.h"
#include "menu_title.h"
#include "menufile/utf8_text.h"
#include "scratch_folder.h"
#include "start_files.h"
#include "starter_medium.h"
#include "verify_command.h"
#include "volume_icon.h"
#include "volume_info.h"
#include "volume_label.h"

namespace pennon {
namespace fs = std::filesystem;
namespace {

constexpr const char* kUsageCommands =
    "usage: pennon-disc init DIR\n"
    "       pennon-disc build DIR OUT.iso [--label TEXT] [--force] [--medium KIND]\n"
    "                   [--windows FILE] [--windows64 FILE] [--linux DIR] [SIGNING]\n"
    "       pennon-disc sign SIGNING FILE.exe...\n"
    "       pennon-disc verify IMAGE|DEVICE|FOLDER\n"
    "       pennon-disc --help | --version\n"
    "  init   makes DIR (new or empty) a starter medium: a commented vudur.pmf, its pictures\n"
    "         and sounds, a readme\n"
    "  build  checks DIR/vudur.pmf as pennon-check does and writes OUT.iso: ISO 9660 with\n"
    "         Rock Ridge and Joliet, holding DIR's files, pennon.exe (32-bit) and pennon64.exe\n"
    "         (64-bit) with their autorun.inf, and the Linux program with its autorun launcher;\n"
    "         with SIGNING, the Windows programs on the medium are signed copies; the MD5 of\n"
    "         each file is recorded in the image and listed in .pennon.md5 at its root\n"
    "  sign   replaces each Windows program FILE.exe by its signed form\n"
    "  verify reads a medium back and names each file that differs from what build wrote, is\n"
    "         missing or cannot be read: an image or a disc against the MD5s recorded in it, a\n"
    "         folder (a mounted disc, a copied stick) against its .pennon.md5\n"
    "  --label TEXT      the medium's label (default: the menu's Title=)\n"
    "  --force           write the image even when the check finds errors\n"
    "  --medium KIND     refuse an image that does not fit the medium: cd (700 MB), dvd (4.7 GB),\n"
    "                    dvd-dl (8.5 GB), usb (FAT32: no file of 4 GiB or more)\n"
    "  --windows FILE    the 32-bit pennon.exe to put on the medium (default: the installed one,\n"
    "                    or build-win32/ of the source tree, made by scripts/build-windows);\n"
    "                    given without --windows64, the medium carries this one alone\n"
    "  --windows64 FILE  the 64-bit pennon.exe, put on the medium as pennon64.exe (default: the\n"
    "                    installed one, or build-win64/ of the source tree; none found, the\n"
    "                    medium carries the 32-bit one alone)\n"
    "  --linux DIR       the Linux bundle to put on the medium (default: the installed one, or\n"
    "                    the one scripts/bundle makes in dist/)\n"
    "SIGNING, the author's code-signing certificate (the password never on the command line):\n";

constexpr const char* kUsageEnd =
    "  --                ends the options: what follows are paths\n"
    "Exit status: 0 done, 1 refused or failed, 2 bad usage. See pennon-disc(1).\n";

// The signing options' text goes in the middle because the first part ends with the heading it
// belongs under.
std::string Usage() {
  return std::string(kUsageCommands) + kSigningUsage + kUsageEnd;
}

// The menu file marks a folder as a medium's root: without it there the build is refused, and the
// check and the default label read it.
constexpr const char* kMenuFile = "vudur.pmf";

struct Arguments {
  // The command comes first, then its paths; a successful Parse leaves at least the command here.
  std::vector<std::string> positional;
  // Optional, so that an empty label given on purpose differs from none given, which falls back to
  // the menu's title.
  std::optional<std::string> label;
  std::optional<MediumCapacity> medium;
  bool force = false;
  ProgramFiles programs;
  SigningOptions signing;
};

// Reads the options wherever they stand among the paths, then checks that the command has the
// right number of paths and only options it takes. False with the reason in `error`, which must
// come in empty, since an empty `error` at the end is what counts as success.
bool Parse(const std::vector<std::string>& args, Arguments& parsed, std::string& error) {
  bool options = true;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // An option that is the last argument has no value; it then matches none of the branches below
    // and ends in the last one, which says so.
    const bool hasValue = i + 1 < args.size();
    // Signing options are tried first, but not after "--", where even "--sign-cert" is a path.
    const OptionTaken signing =
        options ? TakeSigningOption(args, i, parsed.signing) : OptionTaken::kNotSigning;
    if (signing == OptionTaken::kNoValue) {
      error = a + " needs a value";
      return false;
    }
    if (signing == OptionTaken::kTaken) continue;
    // A lone "-" counts as a path, and so does a second "--" once the first has ended the options.
    if (!options || !a.starts_with("-") || a == "-") {
      parsed.positional.push_back(a);
    } else if (a == "--") {
      options = false;
    } else if (a == "--force") {
      parsed.force = true;
    } else if (a == "--medium" && hasValue) {
      // Stepping `i` here keeps the loop from reading the value as an argument of its own, so the
      // message below finds the refused kind at args[i]: "--medium floppy" is told "not floppy".
      const auto kind = MediumCapacities().find(args[++i]);
      if (kind == MediumCapacities().end()) {
        error = "--medium takes cd, dvd, dvd-dl or usb, not " + args[i];
        return false;
      }
      parsed.medium = kind->second;
    } else if (a == "--label" && hasValue) {
      // The next argument is taken whatever it looks like: "--label --force" names the medium
      // "--force" and forces nothing.
      parsed.label = args[++i];
    } else if (a == "--windows" && hasValue) {
      parsed.programs.windowsExe = args[++i];
    } else if (a == "--windows64" && hasValue) {
      parsed.programs.windowsExe64 = args[++i];
    } else if (a == "--linux" && hasValue) {
      parsed.programs.linuxBundle = args[++i];
    } else {
      // Tells a known option without its value from an unknown one: a final "--label" gives
      // "--label needs a value", while "--lable" gives "unknown option --lable".
      const bool valued = a == "--label" || a == "--medium" || a == "--windows" ||
                          a == "--windows64" || a == "--linux";
      error = valued ? a + " needs a value" : "unknown option " + a;
      return false;
    }
  }
  const std::string command = parsed.positional.empty() ? "" : parsed.positional.front();
  // Whether an option that only build takes was given; the other commands refuse them.
  const bool medium = parsed.label || parsed.medium || parsed.force ||
                      !parsed.programs.windowsExe.empty() ||
                      !parsed.programs.windowsExe64.empty() || !parsed.programs.linuxBundle.empty();
  if (command.empty()) {
    error = "no command given";
  } else if (command == "init") {
    // Where several rules are broken the last one tested is told: "init a b --force" gives "init
    // takes no options", not the complaint about the folders.
    if (parsed.positional.size() != 2) error = "init makes one folder";
    if (medium || parsed.signing.Given()) error = "init takes no options";
  } else if (command == "build") {
    if (parsed.positional.size() != 3) error = "build needs a folder and an image file";
  } else if (command == "verify") {
    if (parsed.positional.size() != 2) error = "verify reads one image, device or folder";
    if (medium || parsed.signing.Given()) error = "verify takes no options";
  } else if (command == "sign") {
    if (parsed.positional.size() < 2) error = "sign needs the programs to sign";
    if (medium) error = "sign takes the signing options only";
    if (!parsed.signing.Given()) error = "sign needs --sign-pkcs12 FILE or --sign-cert FILE";
  } else {
    error = "unknown command " + command;
  }
  // The signing options are judged only when the command line is otherwise right, so that its own
  // error is not overwritten.
  if (error.empty()) error = SigningOptionsRefused(parsed.signing);
  return error.empty();
}

// Whether `inner` is `outer` or lies below it (both absolute and without "..").
bool Within(const fs::path& inner, const fs::path& outer) {
  // Compares whole path components, not characters. With outer /m/disc, the inner /m/disc/out.iso
  // matches until outer is used up, so it lies within; /m/disc2/out.iso already differs at
  // "disc2", so it does not.
  const auto [end, _] = std::mismatch(outer.begin(), outer.end(), inner.begin(), inner.end());
  return end == outer.end();
}

// Why the medium's folder or the image's name cannot be used; empty when they can.
std::string RefusedPaths(const std::string& given, const fs::path& folder, const fs::path& image) {
  // Passed so that the tests do not throw; a path that cannot be examined counts as missing.
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return given + " is not a folder";
  if (!fs::is_regular_file(folder / kMenuFile, ec)) {
    // A folder given one level too high holds the medium in one of its folders.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) {
      // An autorun.inf is a sign of a medium's root too, even where the menu file is missing. For
      // "work" whose folder "disc" holds one of the two, the message proposes "work/disc", built
      // on the path as the author typed it.
      for (const char* name : {kMenuFile, "autorun.inf"}) {
        if (fs::is_regular_file(entry.path() / name, ec)) {
          return given + " has no " + kMenuFile + ", but its folder " +
                 entry.path().filename().string() + " holds " + name +
                 ": give the medium's root, " +
                 (fs::path(given) / entry.path().filename()).string();
        }
      }
    }
    return given + " has no " + kMenuFile + " (pennon-disc init makes a starter medium)";
  }
  // The whole folder is mapped to the image's root, so an image inside it would become part of
  // itself.
  if (Within(image, folder)) return "the image cannot be written inside the medium's folder";
  if (!fs::is_directory(image.parent_path(), ec)) {
    return "no folder " + image.parent_path().string() + " for the image";
  }
  return {};
}

// Why a name at the root of the medium's folder cannot go beside the program's own files: it
// differs from one of them only in letter case, and Windows and FAT sticks keep only one of the
// two. Empty when none does.
std::string CaseClash(const fs::path& folder, const std::vector<std::string>& own) {
  std::error_code ec;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) {
    const std::string name = entry.path().filename().string();
    for (const std::string& mine : own) {
      // An identical name is no clash, since the program's file simply takes its place:
      // "autorun.inf" passes here, "Autorun.inf" is refused.
      if (name != mine && AsciiLower(name) == AsciiLower(mine)) {
        return "the medium's " + name + " differs from the program's own " + mine +
               " only in letter case: rename or remove it";
      }
    }
  }
  return {};
}

// Writes a file made for the medium; false with a message on `err` when it could not be.
bool WriteMadeFile(const fs::path& path, const std::string& text, std::ostream& err) {
  std::ofstream file(path, std::ios::binary);
  file << text;
  // Flushing before the test brings out write errors, such as a full disk, that buffering would
  // hide; a file that could not be opened fails here as well.
  if (file.flush()) return true;
  err << "pennon-disc: cannot write " << path.string() << '\n';
  return false;
}

// Signs copies of the medium's Windows programs in `scratch` and puts them in the programs'
// place; the programs given stay as they were.
bool SignOnMedium(const SigningOptions& options, const SigningTools& tools, const fs::path& scratch,
                  ProgramFiles& programs, std::ostream& out, std::ostream& err) {
  // The order counts: the 32-bit program is files[0] and the 64-bit one, where there is one,
  // files[1], as they are read back below.
  std::vector<FileToSign> files = {{programs.windowsExe, scratch / "signed" / kWindowsProgram}};
  if (!programs.windowsExe64.empty()) {
    files.push_back({programs.windowsExe64, scratch / "signed" / kWindows64Program});
  }
  std::error_code ec;
  // The folder must be there before osslsigncode writes the copies into it.
  fs::create_directory(scratch / "signed", ec);
  if (!SignPrograms(options, tools, files, err)) return false;
  // The paths change only after every signature has succeeded; from here on the build reads the
  // signed copies, so the scratch folder must outlast the writing of the image.
  programs.windowsExe = files[0].signedCopy;
  if (files.size() > 1) programs.windowsExe64 = files[1].signedCopy;
  out << "Signed the Windows programs" << (options.timestamp.empty() ? "" : ", timestamped")
      << '\n';
  return true;
}

// Replaces each program named by its signed form: signed beside it under a name of its own and
// renamed once all are signed, so that a failure leaves every program as it was.
int Sign(const Arguments& parsed, const SigningTools& tools, std::ostream& out, std::ostream& err) {
  std::vector<FileToSign> files;
  // Starts at 1, past the command itself.
  for (std::size_t i = 1; i < parsed.positional.size(); ++i) {
    const fs::path program = parsed.positional[i];
    // For dir/setup.exe the copy is dir/.setup.exe.signed. It lies in the same folder because a
    // rename cannot cross file systems.
    files.push_back(
        {program, program.parent_path() / ("." + program.filename().string() + ".signed")});
  }
  if (!SignPrograms(parsed.signing, tools, files, err)) return 1;
  std::error_code ec;
  for (const FileToSign& file : files) {
    fs::rename(file.signedCopy, file.program, ec);
    if (ec) {
      err << "pennon-disc: cannot replace " << file.program.string() << ": " << ec.message()
          << '\n';
      return 1;
    }
    out << "Signed " << file.program.string() << '\n';
  }
  return 0;
}

// Makes the image from the medium's folder, positional[1], and writes it to positional[2]. Each
// step that fails has its reason on `err` and ends the build with 1; apart from the size test at
// the end, all refusals come before the image is written.
int Build(const Arguments& parsed, const DiscEnvironment& environment, std::ostream& out,
          std::ostream& err) {
  std::error_code ec;
  // Resolved to absolute paths without links or "..", as Within needs to compare them; the weak
  // form also takes an image that does not exist yet.
  const fs::path folder = fs::weakly_canonical(fs::absolute(parsed.positional[1], ec), ec);
  const fs::path image = fs::weakly_canonical(fs::absolute(parsed.positional[2], ec), ec);
  const std::string refused = RefusedPaths(parsed.positional[1], folder, image);
  if (!refused.empty()) {
    err << "pennon-disc: " << refused << '\n';
    return 1;
  }
  std::optional<ProgramFiles> programs = FindProgramFiles(parsed.programs, environment.places, err);
  if (!programs) return 1;
  // Declared here, not in a narrower block, because xorriso still reads the signed programs and
  // the made files from it at the very end.
  ScratchFolder scratch;
  if (scratch.path().empty()) {
    err << "pennon-disc: cannot make a temporary folder\n";
    return 1;
  }
  // Signed before the check, so that a refused certificate is told at once.
  if (parsed.signing.Given() &&
      !SignOnMedium(parsed.signing, environment.signing, scratch.path(), *programs, out, err)) {
    return 1;
  }

  // The checks of pennon-check on the medium's folder, its root.
  out << "Checking " << (folder / kMenuFile).string() << '\n';
  const int checked = RunCheck({"--", (folder / kMenuFile).string()}, environment.check, out, err);
  // With --force the findings are still printed, but the build goes on.
  if (checked != 0 && !parsed.force) {
    err << "pennon-disc: the check found errors; mend them, or give --force to write the image "
           "anyway\n";
    return 1;
  }

  // The label: as given, else the top menu's title, else the folder's name.
  std::string label = parsed.label.value_or(MenuTitle(folder.string(), kMenuFile).value_or(""));
  // An empty label from --label stays empty; only a missing or empty menu title is replaced by the
  // folder's name.
  if (!parsed.label && label.empty()) label = folder.filename().string();
  const bool with64 = !programs->windowsExe64.empty();
  if (!with64) {
    out << "note: the medium carries the 32-bit pennon.exe alone, which 64-bit Windows runs "
           "too; --windows64 FILE adds the 64-bit one (scripts/build-windows makes it)\n";
  }
  // Made anew for each medium, as it carries the label and depends on whether there is a 64-bit
  // program; BundleEntries leaves out the Linux bundle's own autorun.inf.
  const fs::path autorun = scratch.path() / "autorun.inf";
  if (!WriteMadeFile(autorun, AutorunInf(label, with64), err)) return 1;
  std::vector<RootFile> rootFiles = {{fs::absolute(programs->windowsExe, ec), kWindowsProgram}};
  if (with64) rootFiles.push_back({fs::absolute(programs->windowsExe64, ec), kWindows64Program});
  rootFiles.push_back({autorun, "autorun.inf"});

  // The name and icon Linux desktops and macOS show. The name is the label; the titles of the
  // menu's language variants translate it, unless the author named the medium.
  const std::optional<std::vector<RootFile>> icons =
      WriteVolumeIcons(scratch.path(), environment.png2icns, out, err);
  // Only an absent list ends the build; an empty one would just add no icons.
  if (!icons) return 1;
  rootFiles.insert(rootFiles.end(), icons->begin(), icons->end());
  const fs::path volumeInfo = scratch.path() / ".xdg-volume-info";
  const std::map<std::string, std::string> translated =
      parsed.label ? std::map<std::string, std::string>()
                   : VariantTitles(folder.string(), kMenuFile);
  if (!WriteMadeFile(volumeInfo, XdgVolumeInfo(label, translated, kVolumeIconPng), err)) {
    return 1;
  }
  rootFiles.push_back({volumeInfo, ".xdg-volume-info"});

  // The program's files go to the root over any of the same names in the medium's folder.
  std::vector<std::string> own;
  // Collects the names the program puts at the root, from both the made files and the Linux
  // bundle, for the two comparisons with the medium's folder that follow.
  own.reserve(rootFiles.size());
  for (const RootFile& file : rootFiles) own.push_back(file.name);
  for (const fs::path& entry : BundleEntries(programs->linuxBundle)) {
    own.push_back(entry.filename().string());
  }
  for (const std::string& name : own) {
    if (fs::exists(folder / name, ec)) {
      out << "note: the program's own " << name << " takes the place of the medium's\n";
    }
  }
  if (const std::string clash = CaseClash(folder, own); !clash.empty()) {
    err << "pennon-disc: " << clash << '\n';
    return 1;
  }

  // The start files are filled in below, since choosing them needs the list of files that this
  // plan yields.
  ImagePlan plan{folder,    fs::absolute(programs->linuxBundle, ec),
                 rootFiles, IsoVolumeId(label),
                 {},        MediumLanguages(folder)};
  // The checksum list of every other file, last, so that a copy of the medium can be verified.
  std::map<std::string, fs::path> files = MediumFiles(plan);
  // The medium's folder may hold a list of its own, for instance when it was copied from an
  // earlier medium. That file is replaced by the new list, so its MD5 must not be recorded.
  files.erase(kChecksumList);
  if (parsed.medium) {
    // Tested before the files are hashed and the image is written, so that a medium that cannot
    // fit is refused early.
    if (const std::string tooMuch = FilesRefused(files, *parsed.medium); !tooMuch.empty()) {
      err << "pennon-disc: the medium's files take " << tooMuch << '\n';
      return 1;
    }
  }
  // Their order matters: XorrisoArguments gives the first a weight of 1000000, the next 999999 and
  // so on, which puts their data at the front of the image in this order.
  plan.startFiles = StartFiles(files, plan.linuxBundle);
  std::string unreadable;
  const std::optional<std::string> checksums = ChecksumListText(files, unreadable);
  if (!checksums) {
    err << "pennon-disc: cannot read " << files[unreadable].string() << '\n';
    return 1;
  }
  const fs::path checksumList = scratch.path() / kChecksumList;
  if (!WriteMadeFile(checksumList, *checksums, err)) return 1;
  // Added only after the checksums are computed, so the list does not contain itself; as the last
  // mapping it also wins over a file of that name in the medium's folder.
  plan.rootFiles.push_back({checksumList, kChecksumList});
  if (!WriteImage(plan, image, JolietVolumeId(label), environment.xorriso, err)) return 1;
  const std::uintmax_t written = fs::file_size(image, ec);
  // The finished image is measured again because the file system's own structures add to the
  // files' sizes. A kind of medium without a total is held to the first test alone.
  if (parsed.medium && parsed.medium->total && written > *parsed.medium->total) {
    // An image too big for its medium is not left behind to be burned by mistake.
    fs::remove(image, ec);
    err << "pennon-disc: the image takes " << CapacityRefused(*parsed.medium, written, 0) << '\n';
    return 1;
  }
  out << "Wrote " << image.string() << " (label " << plan.volumeId << "), "
      << CapacityReport(written) << '\n';
  return 0;
}

}  // namespace

int RunDisc(const std::vector<std::string>& args, const DiscEnvironment& environment,
            std::ostream& out, std::ostream& err) {
  // Answered before Parse, which would call --help an unknown option.
  if (AnswerHelpOrVersion(args, "pennon-disc", Usage(), out)) return 0;
  Arguments parsed;
  std::string error;
  if (!Parse(args, parsed, error)) {
    err << "pennon-disc: " << error << '\n' << Usage();
    return 2;
  }
  // front() is valid here, since Parse fails when no command is given.
  if (parsed.positional.front() == "init") {
    if (!WriteStarterMedium(parsed.positional[1], err)) return 1;
    out << "Made a starter medium in " << parsed.positional[1] << "; read its readme.txt\n";
    return 0;
  }
  if (parsed.positional.front() == "sign") return Sign(parsed, environment.signing, out, err);
  if (parsed.positional.front() == "verify") {
    std::error_code ec;
    // VerifyMedium's result is the exit status as it stands; unlike in a build, the path is only
    // made absolute and its links are not resolved here.
    return VerifyMedium(fs::absolute(parsed.positional[1], ec), environment.xorriso, out, err);
  }
  // Build is all that remains, as Parse has refused every other command.
  return Build(parsed, environment, out, err);
}

}  // namespace pennon
