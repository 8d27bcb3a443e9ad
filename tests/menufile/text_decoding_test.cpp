#include "menufile/text_decoding.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/text/code_page.h"

namespace pennon {
namespace {

struct Case {
  std::string bytes;
  std::string text;
};

void ExpectDecoded(const std::vector<Case>& cases, int codePage = 1252) {
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.bytes));
    EXPECT_EQ(DecodeMenuText(c.bytes, codePage).text, c.text);
  }
}

TEST(TextDecoding, ValidUtf8IsKeptWithoutItsByteOrderMark) {
  ExpectDecoded({
      {"", ""},
      {"Title=plain ASCII", "Title=plain ASCII"},
      {"caf\xC3\xA9", "caf\xC3\xA9"},
      {"\xE2\x82\xAC \xF0\x9F\x98\x80", "\xE2\x82\xAC \xF0\x9F\x98\x80"},
      {"\xEF\xBB\xBFTitle=x", "Title=x"},
      {"\xEF\xBB\xBF", ""},
      {"a\xEF\xBB\xBF", "a\xEF\xBB\xBF"},  // only a leading mark is dropped
      {std::string("a\0b", 3), std::string("a\0b", 3)},
  });
}

TEST(TextDecoding, OtherBytesAreWindows1252) {
  ExpectDecoded({
      {"caf\xE9", "caf\xC3\xA9"},        // é
      {"\x80", "\xE2\x82\xAC"},          // €
      {"\x99", "\xE2\x84\xA2"},          // ™
      {"\x9F", "\xC5\xB8"},              // Ÿ
      {"\x8A\x9A", "\xC5\xA0\xC5\xA1"},  // Š š
      {"\xA0\xFF", "\xC2\xA0\xC3\xBF"},  // no-break space, ÿ
      {"\x81\x8D\x8F\x90\x9D",           // undefined in 1252: the C1 controls
       "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D"},
      {std::string("a\0\xE9", 3), std::string("a\0\xC3\xA9", 4)},
  });
}

// One malformed sequence anywhere makes the whole file Windows-1252, valid UTF-8 parts included.
TEST(TextDecoding, MalformedUtf8MakesTheWholeFileWindows1252) {
  ExpectDecoded({
      {"\xC3\xA9\xE9", "\xC3\x83\xC2\xA9\xC3\xA9"},                      // "é" then a lone é byte
      {"\xC0\xAF", "\xC3\x80\xC2\xAF"},                                  // overlong form
      {"\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xE2\x82\xAC"},                  // a surrogate
      {"\xF4\x90\x80\x80", "\xC3\xB4\xC2\x90\xE2\x82\xAC\xE2\x82\xAC"},  // beyond U+10FFFF
      {"ab\xE2\x82", "ab\xC3\xA2\xE2\x80\x9A"},                          // cut at the end
      {"\xEF\xBB\xBF\xE9", "\xC3\xAF\xC2\xBB\xC2\xBF\xC3\xA9"},          // the mark is kept as text
  });
}

TEST(TextDecoding, Utf16WithItsByteOrderMarkInEitherOrder) {
  ExpectDecoded({
      {std::string("\xFF\xFE", 2), ""},
      {std::string("\xFF\xFET\0=\0\xE9\0", 8), "T=\xC3\xA9"},
      {std::string("\xFE\xFF\0T\0=\0\xE9", 8), "T=\xC3\xA9"},
      {std::string("\xFF\xFE\x1F\x04\x40\x04", 6), "\xD0\x9F\xD1\x80"},  // Пр
      {std::string("\xFE\xFF\x04\x1F\x04\x40", 6), "\xD0\x9F\xD1\x80"},
      {std::string("\xFF\xFE\x3D\xD8\x00\xDE", 6), "\xF0\x9F\x98\x80"},  // a surrogate pair
      {std::string("\xFF\xFE\x3D\xD8T\0", 6), "\xEF\xBF\xBDT"},          // a lone surrogate
      {std::string("\xFF\xFE\0\xDC", 4), "\xEF\xBF\xBD"},
      {std::string("\xFF\xFEx\0y", 5), "x\xEF\xBF\xBD"},  // an odd byte at the end
      {std::string("\xFF\xFE\r\0\n\0,\0", 8), "\r\n,"},
  });
  const auto how = [](const std::string& bytes) { return DecodeMenuText(bytes, 1252).how; };
  EXPECT_EQ(how(std::string("\xFF\xFEx\0", 4)).encoding, TextEncoding::Utf16LittleEndian);
  EXPECT_EQ(how(std::string("\xFE\xFF\0x", 4)).encoding, TextEncoding::Utf16BigEndian);
  EXPECT_EQ(how("\xEF\xBB\xBFx").encoding, TextEncoding::Utf8);
  EXPECT_TRUE(how("\xEF\xBB\xBFx").byteOrderMark);
  EXPECT_FALSE(how("x").byteOrderMark);
}

// The code page named is used only for what is neither UTF-8 nor UTF-16.
TEST(TextDecoding, OtherBytesInTheCodePageGiven) {
  struct PageCase {
    int codePage;
    std::string bytes;
    std::string text;
  };
  const std::vector<PageCase> cases = {
      {1251, "\xCF\xF0\xE8\xE2\xE5\xF2", "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82"},
      {1251, "\x80\xB9", "\xD0\x82\xE2\x84\x96"},             // Ђ №
      {1250, "\x8A\xF8\xB9", "\xC5\xA0\xC5\x99\xC4\x85"},     // Š ř ą
      {1253, "\xC1\xE2", "\xCE\x91\xCE\xB2"},                 // Α β
      {1254, "\xD0\xFD", "\xC4\x9E\xC4\xB1"},                 // Ğ ı
      {1255, "\xF9\xEC", "\xD7\xA9\xD7\x9C"},                 // ש ל
      {1256, "\xC7\xE1", "\xD8\xA7\xD9\x84"},                 // ا ل
      {1257, "\xC0\xE8", "\xC4\x84\xC4\x8D"},                 // Ą č
      {1258, "\xD2\xDE", "\xCC\x89\xCC\x83"},                 // combining hook above and tilde
      {874, "\xA1\xD2", "\xE0\xB8\x81\xE0\xB8\xB2"},          // ก า
      {932, "\x93\xFA\x96\x7B", "\xE6\x97\xA5\xE6\x9C\xAC"},  // 日本
      {932, "\xB1\xB2", "\xEF\xBD\xB1\xEF\xBD\xB2"},          // half-width kana
      {936, "\xD6\xD0\xCE\xC4", "\xE4\xB8\xAD\xE6\x96\x87"},  // 中文
      {949, "\xC7\xD1\xB1\xDB", "\xED\x95\x9C\xEA\xB8\x80"},  // 한글
      {950, "\xA4\xA4\xA4\xE5", "\xE4\xB8\xAD\xE6\x96\x87"},  // 中文
#ifdef _WIN32
      {932, "a\x93", "a\xE3\x83\xBB"},  // cut after a lead byte: Windows' default for 932, ・
#else
      {932, "a\x93", "a\xEF\xBF\xBD"},  // cut after a lead byte
#endif
      {1251, "\xEF\xBB\xBF\xE9", "\xD0\xBF\xC2\xBB\xD1\x97\xD0\xB9"},  // a broken mark is text
  };
  for (const PageCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.codePage) + " " + testing::PrintToString(c.bytes));
    const DecodedText decoded = DecodeMenuText(c.bytes, c.codePage);
    EXPECT_EQ(decoded.text, c.text);
    EXPECT_EQ(decoded.how.encoding, TextEncoding::CodePage);
    EXPECT_EQ(decoded.how.codePage, c.codePage);
  }
  // UTF-8 stays UTF-8 whatever the page.
  EXPECT_EQ(DecodeMenuText("caf\xC3\xA9", 1251).text, "caf\xC3\xA9");
}

// The tables give a byte a page leaves undefined the C1 control of its value below 0xA0, as
// Windows does, and the replacement character above, where Windows has private-use characters.
TEST(TextDecoding, TablesMarkUndefinedBytes) {
  EXPECT_EQ(DecodeSingleByteCodePage("\x98\xAA", 1253), "\xC2\x98\xEF\xBF\xBD");
  EXPECT_EQ(DecodeSingleByteCodePage("\x98", 1251), "\xC2\x98");
  EXPECT_EQ(DecodeSingleByteCodePage("\xDB\xFC", 874), "\xEF\xBF\xBD\xEF\xBF\xBD");
  EXPECT_EQ(DecodeSingleByteCodePage("x", 932), std::nullopt);
}

TEST(TextDecoding, EncodingNames) {
  EXPECT_EQ(EncodingName({TextEncoding::Utf8, false, 0}), "UTF-8");
  EXPECT_EQ(EncodingName({TextEncoding::Utf8, true, 0}), "UTF-8 with byte-order mark");
  EXPECT_EQ(EncodingName({TextEncoding::Utf16LittleEndian, true, 0}), "UTF-16 LE");
  EXPECT_EQ(EncodingName({TextEncoding::Utf16BigEndian, true, 0}), "UTF-16 BE");
  EXPECT_EQ(EncodingName({TextEncoding::CodePage, false, 1251}), "Windows-1251");
  EXPECT_EQ(EncodingName({TextEncoding::CodePage, false, 932}), "code page 932");
}

// PENNON_CODEPAGE counts only when it names a page menu files may be saved in.
TEST(TextDecoding, MenuCodePageFromTheEnvironment) {
  struct SettingCase {
    const char* setting;  // null: unset
    int page;
  };
  const int host = HostAnsiCodePage();
  for (const SettingCase& c :
       {SettingCase{nullptr, host}, SettingCase{"1251", 1251}, SettingCase{"932", 932},
        SettingCase{"874", 874}, SettingCase{"65001", host}, SettingCase{"1259", host},
        SettingCase{"1251x", host}, SettingCase{"", host}, SettingCase{"4294968547", host}}) {
    SCOPED_TRACE(c.setting ? c.setting : "(unset)");
#ifdef _WIN32
    _putenv_s("PENNON_CODEPAGE", c.setting ? c.setting : "");
#else
    if (c.setting) {
      setenv("PENNON_CODEPAGE", c.setting, 1);
    } else {
      unsetenv("PENNON_CODEPAGE");
    }
#endif
    EXPECT_EQ(MenuCodePage(), c.page);
  }
#ifdef _WIN32
  _putenv_s("PENNON_CODEPAGE", "");
#else
  unsetenv("PENNON_CODEPAGE");
#endif
}

}  // namespace
}  // namespace pennon
