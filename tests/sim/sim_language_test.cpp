// pennon-sim end to end on discs with menu files in several languages and encodings: which file a
// user's language list opens at start-up and after "SETFILE=", from --language or
// PENNON_LANGUAGE, and how PENNON_CODEPAGE and a byte-order mark decode a file.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

using Files = std::vector<std::pair<std::string, std::string>>;

std::string Quote(const std::string& text) {
  std::string out = "'";
  for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

// A menu whose window title names it; its first button switches to extras.pmf.
std::string Menu(const std::string& title) {
  return "Title=" + title + "\r\nCommandButton1.command=SETFILE=extras.pmf\r\n";
}

std::string Utf16(const std::u16string& text, bool bigEndian) {
  std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
  for (const char16_t unit : text) {
    const char high = static_cast<char>(unit >> 8);
    const char low = static_cast<char>(unit & 0xFF);
    bytes += bigEndian ? std::string{high, low} : std::string{low, high};
  }
  return bytes;
}

// A button 1 that reads the menu again, for the files that hold their own title only.
const std::u16string kAgain = u"CommandButton1.command=SETFILE=vudur.pmf\r\n";
const std::string kAgain8 = "CommandButton1.command=SETFILE=vudur.pmf\r\n";

struct Case {
  const char* name;
  Files files;          // in D:\menu
  std::string options;  // pennon-sim's options and environment before them
  std::string tail;
  std::string titles;  // the window's title at start, then after a click on button 1
};

// What a run printed, its standard error after its trace, and its exit status.
struct SimRun {
  std::string out;
  int status = -1;
};

SimRun RunOn(const Case& c) {
  std::random_device random;
  const fs::path root =
      fs::temp_directory_path() / ("pennon-sim-language-" + std::to_string(random()));
  fs::create_directories(root / "menu");
  for (const auto& [name, content] : c.files) {
    std::ofstream(root / "menu" / name, std::ios::binary) << content;
  }
  std::ofstream(root / "script") << "get AutoMain.Caption\nclick AutoMain.cmdBut1\n"
                                    "get AutoMain.Caption\n";
  // The environment of the test run does not count: each case names what it sets.
  const std::string command =
      "env -u PENNON_LANGUAGE -u PENNON_CODEPAGE " + c.options.substr(0, c.options.find("--")) +
      PENNON_SIM + " --folder 'D:\\menu' --drive " + Quote("D:=" + root.string()) + " --cwd " +
      Quote((root / "menu").string()) + " " +
      (c.options.find("--") == std::string::npos ? "" : c.options.substr(c.options.find("--"))) +
      " -- " + (c.tail.empty() ? "" : Quote(c.tail)) + " < " + Quote((root / "script").string()) +
      " 2>&1";
  SimRun run;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    while (std::size_t n = fread(buffer, 1, sizeof buffer, pipe)) run.out.append(buffer, n);
    run.status = pclose(pipe);
  }
  fs::remove_all(root);
  return run;
}

// The whole trace of a run whose window had `titles` ("first | second"): at start, then after
// the click that switches files.
std::string TraceWithTitles(const std::string& titles) {
  const std::size_t bar = titles.find(" | ");
  const std::string show = "Show AutoMain modeless\nHide AutoMain\nShow AutoMain modeless\n";
  const auto caption = [](const std::string& title) {
    return "AutoMain.Caption = " + title + " - Quillmark Pennon 3.0\n";
  };
  return show + caption(titles.substr(0, bar)) + "PlaySound \"click.wav\" 1\nUnload AutoMain\n" +
         show + caption(titles.substr(bar + 3)) + "Idle\n";
}

TEST(SimLanguages, EachListOpensItsFilesAndEachEncodingReadsRight) {
  const std::string privet = "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82";  // Привет
  const Files main = {{"vudur.pmf", Menu("en")}, {"extras.pmf", Menu("extras")}};
  auto with = [&main](Files more) {
    more.insert(more.begin(), main.begin(), main.end());
    return more;
  };
  const std::vector<Case> cases = {
      {"no list, the default file", with({{"vudur.de.pmf", Menu("de")}}), "", "", "en | extras"},
      {"language and region first",
       with({{"vudur.de.pmf", Menu("de")}, {"vudur.de-AT.pmf", Menu("de-AT")}}),
       "--language de-AT:de", "", "de-AT | extras"},
      {"the language without its region",
       with({{"vudur.de.pmf", Menu("de")}, {"vudur.de-CH.pmf", Menu("de-CH")}}), "--language de-AT",
       "", "de | extras"},
      {"the next language",
       with({{"vudur.fr.pmf", Menu("fr")}, {"vudur.de-CH.pmf", Menu("de-CH")}}),
       "--language de-AT:fr-CA:de-CH", "", "fr | extras"},
      {"no variant for any language", with({{"vudur.fr.pmf", Menu("fr")}}), "--language de-AT:it",
       "", "en | extras"},
      {"letter case of names and tags", with({{"VUDUR.De-at.PMF", Menu("de-AT")}}),
       "--language de-AT", "", "de-AT | extras"},
      {"SETFILE= prefers its variant",
       with({{"vudur.de.pmf", Menu("de")}, {"extras.de.pmf", Menu("extras de")}}), "--language de",
       "", "de | extras de"},
      {"SETFILE= without a variant",
       with({{"vudur.de.pmf", Menu("de")}, {"extras.fr.pmf", Menu("extras fr")}}),
       "--language de:fr", "", "de | extras fr"},
      {"a name on the command line is used as given",
       with({{"other.pmf", Menu("other")},
             {"other.de.pmf", Menu("other de")},
             {"extras.de.pmf", Menu("extras de")}}),
       "--language de", "other.pmf", "other | extras de"},
      {"PENNON_LANGUAGE", with({{"vudur.de.pmf", Menu("de")}}), "PENNON_LANGUAGE=it:de ", "",
       "de | extras"},
      {"--language before PENNON_LANGUAGE",
       with({{"vudur.de.pmf", Menu("de")}, {"vudur.fr.pmf", Menu("fr")}}),
       "PENNON_LANGUAGE=fr --language de", "", "de | extras"},
      {"an empty PENNON_LANGUAGE names no language", with({{"vudur.de.pmf", Menu("de")}}),
       "PENNON_LANGUAGE= ", "", "en | extras"},
      {"UTF-16 LE",
       {{"vudur.pmf", Utf16(u"Title=\u041F\u0440\u0438\u0432\u0435\u0442\r\n" + kAgain, false)}},
       "",
       "",
       privet + " | " + privet},
      {"UTF-16 BE",
       {{"vudur.pmf", Utf16(u"Title=\u041F\u0440\u0438\u0432\u0435\u0442\r\n" + kAgain, true)}},
       "",
       "",
       privet + " | " + privet},
      {"Windows-1251 with PENNON_CODEPAGE=1251",
       {{"vudur.pmf", "Title=\xCF\xF0\xE8\xE2\xE5\xF2\r\n" + kAgain8}},
       "PENNON_CODEPAGE=1251 ",
       "",
       privet + " | " + privet},
      {"Windows-1251 read as Windows-1252 by default",
       {{"vudur.pmf", "Title=\xCF\xF0\r\n" + kAgain8}},
       "",
       "",
       "\xC3\x8F\xC3\xB0 | \xC3\x8F\xC3\xB0"},
      {"a variant in UTF-16 beside a UTF-8 default",
       {{"vudur.pmf", Menu("en")}, {"vudur.ru.pmf", Utf16(u"Title=\u041F\r\n" + kAgain, false)}},
       "PENNON_CODEPAGE=1251 --language ru-RU",
       "",
       "\xD0\x9F | \xD0\x9F"},
  };
  for (const Case& c : cases) {
    const SimRun run = RunOn(c);
    EXPECT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0)
        << c.name << ": status " << run.status;
    EXPECT_EQ(run.out, TraceWithTitles(c.titles)) << c.name;
  }
}

}  // namespace
