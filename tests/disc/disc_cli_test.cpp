// pennon-disc's commands up to the image writer: the command line, the starter medium, the
// programs looked for, the check that refuses a medium, and the label from the menu.
#include "disc_cli.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "base/version.h"
#include "check_support.h"
#include "code_signing.h"
#include "menu_title.h"
#include "program_files.h"

namespace pennon {
namespace {
namespace fs = std::filesystem;

// pennon-disc with programs looked for in `places` and an image writer that cannot start, so
// that a run reaching it says so.
Result RunDiscTool(const std::vector<std::string>& args, const ProgramPlaces& places = {}) {
  // The whole command runs inside the test process, so a test can set what it finds: with the
  // default empty places no pennon.exe and no bundle turn up, and captions are measured without
  // the windows' fonts.
  DiscEnvironment environment;
  environment.check.measure = MeasureByCharacters;
  environment.places = places;
  // The name doubles as a marker of how far a run came: "cannot start" with this name in the error
  // output means that everything before the image writer passed, and its absence means the run
  // stopped earlier.
  environment.xorriso = "pennon-no-such-image-writer";
  // The two streams are kept apart because the tests tell them apart: the check's findings are
  // looked for in out, refusals and usage errors in err.
  std::ostringstream out, err;
  const int status = RunDisc(args, environment, out, err);
  return {status, out.str(), err.str()};
}

// A source tree with both pennon.exe and the bundle where its scripts put them.
void MakeSourceTree(const Disc& tree) {
  // Every program the tests want accepted begins with "MZ", while the refused not-a-program.exe
  // holds plain text. Change these contents and the lookups that rely on this tree may refuse the
  // files.
  tree.Write("build-win32/app/pennon-win/pennon.exe", "MZ stand-in");
  tree.Write("build-win64/app/pennon-win/pennon.exe", "MZ stand-in, 64-bit");
  // The folder name carries the version number, so the tree follows a version change by itself; a
  // fixed number here would leave the bundle unfound after the next one.
  const std::string bundle = "dist/pennon-" + std::string(kVersionNumber) + "-linux-x86_64/";
  for (const char* name : {"pennon", "autorun", "autorun.sh"}) {
    tree.Write(bundle + name, "#!/bin/sh\n");
    // This replaces the permissions rather than adding to them. The exec bits matter: a bundle
    // whose pennon lacks them is refused, as MissingOrWrongNamesTheScriptThatMakesIt shows.
    fs::permissions(tree / (bundle + name), fs::perms::owner_all);
  }
}

TEST(DiscCommandLine, WrongUsageIsStatusTwo) {
  // None of the files named here is made by the test. Status 2 instead of 1 therefore also shows
  // that the command line is judged before the disk: a well-formed build of a missing folder ends
  // with status 1.
  const std::vector<std::vector<std::string>> cases = {
      {},
      {"burn", "dir"},
      {"init"},
      {"init", "a", "b"},
      {"init", "a", "--force"},
      {"build", "dir"},
      {"build", "dir", "out.iso", "extra"},
      {"build", "dir", "out.iso", "--label"},
      {"build", "dir", "out.iso", "--windows"},
      {"build", "dir", "out.iso", "--windows64"},
      {"init", "a", "--windows64", "x.exe"},
      {"build", "dir", "out.iso", "--bogus"},
      {"build", "-dir", "out.iso"},
      // Signing: the key named once and whole, the password from one source, values given.
      {"build", "dir", "out.iso", "--sign-pkcs12"},
      {"build", "dir", "out.iso", "--sign-pkcs12", ""},
      {"build", "dir", "out.iso", "--sign-cert", "c.pem"},
      {"build", "dir", "out.iso", "--sign-key", "k.pem"},
      {"build", "dir", "out.iso", "--sign-pkcs12", "a.p12", "--sign-cert", "c.pem", "--sign-key",
       "k.pem"},
      {"build", "dir", "out.iso", "--sign-pkcs12", "a.p12", "--sign-password-file", "p",
       "--sign-password-env", "P"},
      {"build", "dir", "out.iso", "--sign-password-env", "P"},
      {"build", "dir", "out.iso", "--timestamp", "http://ts.example"},
      {"build", "dir", "out.iso", "--sign-pkcs12", "a.p12", "--timestamp"},
      {"init", "a", "--sign-pkcs12", "a.p12"},
      {"sign", "a.exe"},
      {"verify"},
      {"verify", "a.iso", "b.iso"},
      {"verify", "a.iso", "--force"},
      {"verify", "a.iso", "--sign-pkcs12", "a.p12"},
      {"sign", "--sign-pkcs12", "a.p12"},
      {"sign", "a.exe", "--sign-pkcs12", "a.p12", "--windows", "b.exe"},
      // The password itself has no option: the command line is every user's to read.
      {"sign", "a.exe", "--sign-pkcs12", "a.p12", "--sign-password", "secret"},
  };
  for (const auto& args : cases) {
    const Result r = RunDiscTool(args);
    // The arguments are printed on failure, as the cases share this one line and could not be told
    // apart otherwise.
    EXPECT_EQ(r.status, 2) << ::testing::PrintToString(args);
    EXPECT_NE(r.err.find("usage: pennon-disc"), std::string::npos);
  }
}

TEST(DiscCommandLine, HelpAndVersion) {
  // The output is compared whole, so one more line or a missing line end fails the test.
  EXPECT_EQ(RunDiscTool({"--version"}).out,
            "pennon-disc (Pennon) " + std::string(kVersionNumber) + "\n");
  // Asked for, the usage goes to the standard output with status 0; after a wrong command line it
  // goes to the error output with status 2.
  const Result help = RunDiscTool({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_TRUE(help.out.starts_with("usage: pennon-disc init DIR\n"));
}

TEST(Signing, OsslsigncodeReadsThePasswordFromItsFile) {
  // The list of arguments is all that is compared, so none of these paths has to exist.
  const std::filesystem::path in = "/m/-pennon.exe", out = "/s/pennon.exe", pw = "/p/password";
  struct Case {
    SigningOptions options;
    // Handed over apart from the options, because the signer reads a file wherever the password
    // came from. An empty path leaves "-readpass" out altogether, as in the last case.
    fs::path passwordFile;
    std::vector<std::string> expected;
  };
  // The order counts, since whole lists are compared. The options choose between "-pkcs12" and the
  // pair "-certs" and "-key", and "-ts" appears only where a timestamp address is given.
  const Case cases[] = {
      {{.pkcs12 = "/k/a.p12"},
       pw,
       {"sign", "-pkcs12", "/k/a.p12", "-readpass", "/p/password", "-h", "sha256", "-in",
        "/m/-pennon.exe", "-out", "/s/pennon.exe"}},
      {{.certificate = "/k/c.pem", .key = "/k/k.pem", .timestamp = "http://ts.example/"},
       pw,
       {"sign", "-certs", "/k/c.pem", "-key", "/k/k.pem", "-readpass", "/p/password", "-h",
        "sha256", "-ts", "http://ts.example/", "-in", "/m/-pennon.exe", "-out", "/s/pennon.exe"}},
      // A key without a password: none to read.
      {{.certificate = "/k/c.pem", .key = "/k/k.pem"},
       {},
       {"sign", "-certs", "/k/c.pem", "-key", "/k/k.pem", "-h", "sha256", "-in", "/m/-pennon.exe",
        "-out", "/s/pennon.exe"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SignArguments(c.options, c.passwordFile, in, out), c.expected);
  }
}

TEST(Signing, MissingFilesAreToldBeforeAnyToolStarts) {
  const Disc tree({{"a.p12", "x"}, {"password", "secret\n"}, {"pennon.exe", "MZ"}});
  // Neither program can be started. The last case expects the openssl name in its message, which
  // fixes the order: openssl is started before the signer.
  const SigningTools none{"pennon-no-such-signer", "pennon-no-such-openssl"};
  struct Case {
    SigningOptions options;
    std::string program;
    std::string message;
  };
  // Each of the first five cases lacks exactly one thing, so its message can have no other cause.
  // The second, for example, names the existing a.p12 as its key, which leaves the certificate as
  // the only missing file.
  const Case cases[] = {
      {{.pkcs12 = tree / "b.p12"}, tree / "pennon.exe", "no PKCS#12 file " + tree / "b.p12"},
      {{.certificate = tree / "c.pem", .key = tree / "a.p12"},
       tree / "pennon.exe",
       "no certificate file " + tree / "c.pem"},
      {{.pkcs12 = tree / "a.p12", .passwordFile = tree / "nopassword"},
       tree / "pennon.exe",
       "no password file " + tree / "nopassword"},
      {{.pkcs12 = tree / "a.p12", .passwordFile = tree / "password"},
       tree / "other.exe",
       "no program " + tree / "other.exe"},
      {{.pkcs12 = tree / "a.p12", .passwordVariable = "PENNON_TEST_NO_SUCH_VARIABLE"},
       tree / "pennon.exe",
       "the environment variable PENNON_TEST_NO_SUCH_VARIABLE that --sign-password-env names "
       "is not set or empty"},
      // All there: the first tool is reached.
      {{.pkcs12 = tree / "a.p12", .passwordFile = tree / "password"},
       tree / "pennon.exe",
       "cannot start pennon-no-such-openssl (the Debian package openssl)"},
  };
  for (const Case& c : cases) {
    std::ostringstream err;
    EXPECT_FALSE(SignPrograms(c.options, none, {{c.program, tree / "signed.exe"}}, err));
    // Compared whole: one message for one cause, with nothing from a later step behind it.
    EXPECT_EQ(err.str(), "pennon-disc: " + c.message + "\n");
    // A failed signing must leave no file under the target name, or it could be taken for a signed
    // program.
    EXPECT_FALSE(fs::exists(tree / "signed.exe"));
  }
}

TEST(StarterMedium, PassesTheCheckWithoutWarnings) {
  // An empty folder, which init accepts as it does a new one.
  const Disc disc({});
  const Result made = RunDiscTool({"init", disc.root()});
  ASSERT_EQ(made.status, 0) << made.err;
  for (const char* name : {"vudur.pmf", "readme.txt", "autorun.inf", "docs/readme.txt",
                           "backdrop.bmp", "splash.bmp", "welcome.wav", "over.wav", "click.wav"}) {
    EXPECT_TRUE(fs::is_regular_file(disc / name)) << name;
  }
  // The captions are measured with the windows' fonts by the disc_image test.
  std::ostringstream out, err;
  // With --werror a warning would change the status as well, so 0 here stands for a medium with
  // neither errors nor warnings.
  EXPECT_EQ(RunCheck({"--werror", disc / "vudur.pmf"}, {}, out, err), 0) << out.str();
  // Not even a note: every file is reached.
  EXPECT_EQ(out.str(), "0 errors, 0 warnings in 1 menu file\n");
  EXPECT_EQ(MenuTitle(disc.root(), "vudur.pmf"), "My Pennon Disc");
}

TEST(StarterMedium, ANewFolderOrAnEmptyOneOnly) {
  const Disc parent({{"full/keep.txt", "mine"}, {"file", "x"}});
  // Made by hand, because the tree above is given as files and an empty folder has none to bring
  // it into being.
  fs::create_directories(parent / "empty");
  EXPECT_EQ(RunDiscTool({"init", parent / "full"}).status, 1);
  EXPECT_EQ(RunDiscTool({"init", parent / "file"}).status, 1);
  // The 4 bytes are the word "mine": the refused init has not overwritten the file, and the next
  // line shows that it added no menu beside it.
  EXPECT_EQ(fs::file_size(parent / "full/keep.txt"), 4u);
  EXPECT_FALSE(fs::exists(parent / "full/vudur.pmf"));
  EXPECT_EQ(RunDiscTool({"init", parent / "empty"}).status, 0);
  EXPECT_TRUE(fs::exists(parent / "empty/vudur.pmf"));
  // A new folder below a new one, its name with a blank and a leading dash, after "--".
  EXPECT_EQ(RunDiscTool({"init", "--", parent / "new/-My Disc"}).status, 0);
  EXPECT_TRUE(fs::exists(parent / "new/-My Disc/vudur.pmf"));
}

TEST(ProgramFiles, GivenThenDataFolderThenSourceTree) {
  const Disc tree(std::map<std::string, std::string>{{"data/pennon.exe", "MZ installed"},
                                                     {"other.exe", "MZ other"},
                                                     {"other64.exe", "MZ other, 64-bit"}});
  // The source tree now holds a 32-bit pennon.exe too, so the first case proves that the data
  // folder comes before it and not merely that the file there is found.
  MakeSourceTree(tree);
  const fs::path win64 = tree / "build-win64/app/pennon-win/pennon.exe";
  struct Case {
    ProgramFiles given;
    // An empty exe64 means that no 64-bit program goes on the medium. The second case expects this
    // although the source tree has one: a 32-bit program named alone is not paired with a 64-bit
    // one from elsewhere.
    fs::path exe, exe64;
  };
  const Case cases[] = {
      // pennon.exe from the data folder, the 64-bit one and the bundle (missing there) from the
      // source tree.
      {{}, tree / "data/pennon.exe", win64},
      // What the command line names comes first; the 32-bit program named alone goes alone.
      {{tree / "other.exe", {}, {}}, tree / "other.exe", {}},
      {{tree / "other.exe", tree / "other64.exe", {}}, tree / "other.exe", tree / "other64.exe"},
      {{{}, tree / "other64.exe", {}}, tree / "data/pennon.exe", tree / "other64.exe"},
  };
  for (const Case& c : cases) {
    std::ostringstream err;
    const std::optional<ProgramFiles> found =
        FindProgramFiles(c.given, {tree / "data", tree.root()}, err);
    // This has to stop the test, as the lines below read through the optional, which is empty when
    // a file was not found.
    ASSERT_TRUE(found) << err.str();
    EXPECT_EQ(found->windowsExe, c.exe);
    EXPECT_EQ(found->windowsExe64, c.exe64) << c.given.windowsExe;
    EXPECT_EQ(found->linuxBundle.filename(),
              "pennon-" + std::string(kVersionNumber) + "-linux-x86_64");
  }
  // The 64-bit program found nowhere: the medium carries the 32-bit one alone.
  fs::remove(win64);
  std::ostringstream err;
  // Without a data folder the 32-bit program comes from the source tree. The lookup still succeeds
  // and, as the last line demands, says nothing: only the 64-bit program may be missing, while a
  // missing 32-bit one is an error.
  const std::optional<ProgramFiles> found = FindProgramFiles({}, {{}, tree.root()}, err);
  ASSERT_TRUE(found) << err.str();
  EXPECT_EQ(found->windowsExe64, fs::path());
  EXPECT_EQ(err.str(), "");
}

TEST(ProgramFiles, MissingOrWrongNamesTheScriptThatMakesIt) {
  // A bundle whose pennon has no exec bit, and one without autorun.sh, the launcher for media
  // that keep no exec bits.
  const Disc tree({{"not-a-program.exe", "text"},
                   {"bundle/pennon", "no exec bit"},
                   {"older/pennon", "#!/bin/sh\n"},
                   {"older/autorun", "#!/bin/sh\n"}});
  // bundle/pennon is left out on purpose, so that its missing exec bit is the fault found. The
  // older bundle gets its bits, which leaves the missing autorun.sh as its only fault.
  for (const char* name : {"older/pennon", "older/autorun"}) {
    fs::permissions(tree / name, fs::perms::owner_all);
  }
  struct Case {
    ProgramFiles given;
    const char* message;
  };
  // The first two cases make the same call and look for different messages, so one run must report
  // both the missing program and the missing bundle instead of stopping at the first.
  const Case cases[] = {
      {{},
       "the 32-bit pennon.exe was not found; scripts/build-windows makes it, or give "
       "--windows FILE"},
      {{}, "the Linux bundle was not found; scripts/bundle makes it, or give --linux DIR"},
      {{tree / "not-a-program.exe", {}, {}},
       "not-a-program.exe is not the 32-bit pennon.exe "
       "(scripts/build-windows makes it)"},
      {{{}, tree / "not-a-program.exe", {}},
       "not-a-program.exe is not the 64-bit pennon.exe "
       "(scripts/build-windows makes it)"},
      {{{}, {}, tree / "bundle"}, "bundle is not the Linux bundle (scripts/bundle makes it)"},
      {{{}, {}, tree / "older"}, "older is not the Linux bundle (scripts/bundle makes it)"},
  };
  for (const Case& c : cases) {
    std::ostringstream err;
    // Neither folder exists in this tree, so whatever a case does not name is missing as well.
    // That is why the message is searched for in the output and not compared with all of it.
    EXPECT_FALSE(FindProgramFiles(c.given, {tree / "data", tree / "src"}, err));
    EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
  }
}

TEST(DiscBuild, RefusesAMediumWithErrorsUnlessForced) {
  const Disc tree({{"medium/vudur.pmf", "Title=Faulty\r\nBigBan.color=blue\r\n" + kExit}});
  // With the programs in place, the error in the menu is the only reason left for a refusal.
  MakeSourceTree(tree);
  const ProgramPlaces places{{}, tree.root()};
  const Result refused = RunDiscTool({"build", tree / "medium", tree / "out.iso"}, places);
  EXPECT_EQ(refused.status, 1);
  EXPECT_NE(refused.out.find("vudur.pmf:2:1: error: colour 'blue'"), std::string::npos)
      << refused.out;
  EXPECT_NE(refused.err.find("give --force"), std::string::npos) << refused.err;
  EXPECT_EQ(refused.err.find("cannot start"), std::string::npos);
  // Forced, it goes on to the image writer (here one that cannot start).
  const Result forced =
      RunDiscTool({"build", tree / "medium", tree / "out.iso", "--force"}, places);
  // The status is 1 with and without --force, so it cannot tell the two runs apart; the message
  // about the image writer does.
  EXPECT_EQ(forced.status, 1);
  EXPECT_NE(forced.err.find("cannot start pennon-no-such-image-writer"), std::string::npos)
      << forced.err;
  EXPECT_FALSE(fs::exists(tree / "out.iso"));
}

TEST(DiscBuild, RefusedBeforeTheCheck) {
  const Disc tree({{"medium/vudur.pmf", "Title=Fine\r\n" + kExit}, {"nomenu/readme.txt", "x"}});
  MakeSourceTree(tree);
  const ProgramPlaces places{{}, tree.root()};
  // The path through "sub/.." leads back to medium/out.iso, though no folder "sub" exists.
  // Comparing the paths as written with the medium's folder alone would not be enough, so they
  // have to be resolved first.
  const std::pair<std::vector<std::string>, const char*> cases[] = {
      {{"build", tree / "missing", tree / "out.iso"}, "is not a folder"},
      {{"build", tree / "nomenu", tree / "out.iso"}, "has no vudur.pmf"},
      {{"build", tree / "medium", tree / "medium/out.iso"}, "inside the medium's folder"},
      {{"build", tree / "medium", tree / "medium/sub/../out.iso"}, "inside the medium's folder"},
      {{"build", tree / "medium", tree / "no-folder/out.iso"}, "no folder"},
  };
  for (const auto& [args, message] : cases) {
    const Result r = RunDiscTool(args, places);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find(message), std::string::npos) << r.err;
    // No trace of the check in the output: these refusals come before the menu is read for errors.
    EXPECT_EQ(r.out.find("Checking"), std::string::npos);
  }
  // Without pennon.exe anywhere, before the check too.
  const Result missing = RunDiscTool({"build", tree / "medium", tree / "out.iso"}, {});
  EXPECT_EQ(missing.status, 1);
  EXPECT_NE(missing.err.find("scripts/build-windows makes it"), std::string::npos);
}

TEST(MenuTitle, TheLastTitleAsTheProgramReadsIt) {
  // The title in c.pmf is split into two literals because a hex escape takes in every hex digit
  // that follows: written in one piece, the "a" of "an" would become part of the escape for the
  // byte before it.
  const Disc disc({{"a.pmf", "Title=First\r\n\"Title=Maps, Charts\"\r\n"},
                   {"b.pmf", "title=lower case is no key\r\nBigBan.text=x\r\n"},
                   {"c.pmf",
                    "\xEF\xBB\xBFTitle=Oc\xC3\xA9"
                    "an\r\nTitle=Cut, here\r\n"},
                   {"d.pmf", "Title=Read\r\n\"Title=never closed\r\n"}});
  // The second title replaces the first, and the quotes around the whole line keep its comma.
  EXPECT_EQ(MenuTitle(disc.root(), "a.pmf"), "Maps, Charts");
  EXPECT_EQ(MenuTitle(disc.root(), "b.pmf"), std::nullopt);
  // Without quotes the value ends at the comma, so "Cut, here" gives "Cut".
  EXPECT_EQ(MenuTitle(disc.root(), "c.pmf"), "Cut");
  // The line whose quote is never closed does not count, and the title before it stands.
  EXPECT_EQ(MenuTitle(disc.root(), "d.pmf"), "Read");
  // A file that cannot be found gives the same empty result as a menu without a title, not an
  // error.
  EXPECT_EQ(MenuTitle(disc.root(), "missing.pmf"), std::nullopt);
}

}  // namespace
}  // namespace pennon
