// Large and odd menu files through the whole program on the fake backend: each loads to the end
// or stops with the run-time error box, in bounded memory, with what it set readable back.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "process_memory.h"
#include "sim_disc.h"

namespace pennon::test {
namespace {

constexpr std::size_t kMiB = 1024 * 1024;
// The command line of debug mode, which reports every unknown item in a message box.
constexpr const char* kDebug = "/debug D:\\menu\\vudur.pmf";

// The value a `get` line printed, or "<missing>".
std::string GetValue(const std::string& out, const std::string& name) {
  const std::string line = LinesStartingWith(out, name + " = ");
  return line.empty() ? "<missing>" : line.substr(name.size() + 3);
}

// Whether `text` is UTF-8 as RFC 3629 has it: no overlong forms, no surrogates, nothing past
// U+10FFFF. Written here rather than taken from the program's decoder, which it checks.
bool IsUtf8(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    const unsigned char lead = byte(i);
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;
    if (lead < 0x80) {
      ++i;
      continue;
    }
    if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      if (lead == 0xE0) low = 0xA0;
      if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      if (lead == 0xF0) low = 0x90;
      if (lead == 0xF4) high = 0x8F;
    } else {
      return false;
    }
    if (i + length > text.size() || byte(i + 1) < low || byte(i + 1) > high) return false;
    for (std::size_t k = 2; k < length; ++k) {
      if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return false;
    }
    i += length;
  }
  return true;
}

// About `bytes` of keys, comments and unknown items in turn, the last caption of button 1 being
// "last".
std::string ManyItems(std::size_t bytes) {
  std::string text;
  text.reserve(bytes + 64);
  for (int n = 0; text.size() < bytes; ++n) {
    text += "CommandButton" + std::to_string(n % 12 + 1) + ".caption=Item " + std::to_string(n) +
            "\r\n# a comment, with a comma\r\nCommandButton1.top=" + std::to_string(n % 5000) +
            ",not a key\r\n";
  }
  return text + "CommandButton1.caption=last\r\n";
}

struct HostileFile {
  const char* name;
  std::string content;
  std::string tail;            // the command line
  int status;                  // 0: loaded (the script ran to its end); 1: the error box
  const char* get;             // a property to read back after the load, or ""
  std::string expected;        // its value
  std::size_t traceLines = 0;  // when not 0, the number of "MsgBox" lines in the trace
};

class HostileMenu : public testing::TestWithParam<HostileFile> {};

TEST_P(HostileMenu, LoadsOrStopsWithTheErrorBoxInBoundedMemory) {
  const HostileFile& file = GetParam();
  SimDisc disc;
  disc.Write("menu/vudur.pmf", file.content);
  const std::size_t before = ResidentBytes();
  ResetPeakResident();
  const SimResult r = disc.Run(file.get[0] ? std::string("get ") + file.get + "\n" : "", file.tail);
  EXPECT_EQ(r.status, file.status) << r.err << r.out.substr(0, 2000);
  if (file.get[0]) {
    EXPECT_EQ(GetValue(r.out, file.get), file.expected);
  }
  // Every text the program kept is UTF-8, whatever the file held.
  EXPECT_TRUE(IsUtf8(r.out));
  if (file.traceLines) {
    std::size_t boxes = 0;
    for (std::size_t at = r.out.find("MsgBox "); at != std::string::npos;
         at = r.out.find("MsgBox ", at + 1)) {
      ++boxes;
    }
    EXPECT_EQ(boxes, file.traceLines);
  }
  if (kMeasureMemory) {
    // The file is held a few times over while it is read and decoded; nothing grows with the
    // number of items beyond that.
    const std::size_t peak = PeakResidentBytes();
    EXPECT_LT(peak, before + 8 * file.content.size() + 64 * kMiB)
        << "peak " << peak / kMiB << " MiB from " << before / kMiB << " MiB";
  }
}

std::vector<HostileFile> HostileFiles() {
  const std::size_t big = 50 * kMiB / kHostileScale;
  const std::size_t line = 5 * kMiB / kHostileScale;
  const std::string longText(line, 'x');
  const std::string commas(100000 / kHostileScale, ',');
  using namespace std::string_literals;
  return {
      {"FiftyMegabytesOfItems", ManyItems(big), "", 0, "AutoMain.cmdBut1.Caption", "last"},
      {"OneLineOfFiveMegabytes", "BigBan.text=" + longText + "\r\n", "", 0,
       "AutoMain.lblTitleHeader.Caption", longText},
      {"LongTitleCutToThirtyCharacters", "Title=" + longText, "", 0, "AutoMain.Caption",
       std::string(30, 'x') + " - Quillmark Pennon 3.0"},
      {"LongUnknownItemReportedOnce", longText, kDebug, 0, "", "", 2},
      {"LongQuotedItemLeftOpen", "\"Title=" + longText, "", 1, "", ""},
      {"ManyCommas", commas + "CommandButton2.caption=after", "", 0, "AutoMain.cmdBut2.Caption",
       "after"},
      // The debug warning, then one report for each empty item.
      {"ManyCommasInDebugMode", commas + "Title=x", kDebug, 0, "", "", commas.size() + 1},
      {"ManyCommasInOneQuotedItem", "\"BigBan.text=" + commas + "\"", "", 0,
       "AutoMain.lblTitleHeader.Caption", commas},
      {"NulInAValue", "CommandButton1.caption=a\0b\r\n"s, "", 0, "AutoMain.cmdBut1.Caption",
       "a\0b"s},
      {"NulInAKeyIsNoKey", "CommandButton1.cap\0tion=a\r\n"s, "", 0, "AutoMain.cmdBut1.Caption",
       "Command Button #1"},
      {"OnlyNuls", std::string(4096, '\0'), "", 0, "", ""},
      {"NulInAColour", "BigBan.color=25\0005\r\n"s, "", 1, "", ""},
      {"Windows1252Byte", "CommandButton1.caption=Caf\xE9\r\n", "", 0, "AutoMain.cmdBut1.Caption",
       "Caf\xC3\xA9"},
      {"CutUtf8Sequence", "CommandButton1.caption=\xC3", "", 0, "AutoMain.cmdBut1.Caption",
       "\xC3\x83"},
      {"OverlongUtf8", "CommandButton1.caption=\xC0\xAF", "", 0, "AutoMain.cmdBut1.Caption",
       "\xC3\x80\xC2\xAF"},
      {"Utf16Surrogate", "CommandButton1.caption=\xED\xA0\x80", "", 0, "AutoMain.cmdBut1.Caption",
       "\xC3\xAD\xC2\xA0\xE2\x82\xAC"},
      // A file that is not UTF-8 throughout is Windows-1252 throughout: its byte-order mark
      // becomes three characters in front of the key, which then matches no more.
      {"ByteOrderMarkThenBadByte",
       "\xEF\xBB\xBF"
       "CommandButton1.caption=\xFF",
       "", 0, "AutoMain.cmdBut1.Caption", "Command Button #1"},
      {"EmptyFile", "", "", 1, "", ""},
  };
}

std::string CaseName(const testing::TestParamInfo<HostileFile>& param) {
  return param.param.name;
}

INSTANTIATE_TEST_SUITE_P(Files, HostileMenu, testing::ValuesIn(HostileFiles()), CaseName);

}  // namespace
}  // namespace pennon::test
