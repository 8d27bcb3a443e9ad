// Turns a menu file's bytes into UTF-8 text, in the encoding its author's editor saved it in.
#pragma once

#include <string>

namespace pennon {

enum class TextEncoding { Utf8, Utf16LittleEndian, Utf16BigEndian, CodePage };

// How a file was read.
struct ReadEncoding {
  TextEncoding encoding = TextEncoding::Utf8;
  bool byteOrderMark = false;
  int codePage = 0;  // the Windows code page read in, for TextEncoding::CodePage
};

struct DecodedText {
  std::string text;  // UTF-8, without a byte-order mark
  ReadEncoding how;
};

// A UTF-16 byte-order mark (either order) decodes the rest as UTF-16; valid UTF-8 is kept, the
// bytes taken over as they are (a leading byte-order mark dropped); anything else is read in
// `codePage`, or in Windows-1252 where the host cannot decode that page.
DecodedText DecodeMenuText(std::string bytes, int codePage);

// The code page for files that are neither UTF-8 nor UTF-16: the one PENNON_CODEPAGE names when
// it is one of the pages a menu file may be saved in, else the system's ANSI code page.
int MenuCodePage();

// How pennon-check names the encoding: "UTF-8", "UTF-8 with byte-order mark", "UTF-16 LE",
// "UTF-16 BE", "Windows-1251", "code page 932".
std::string EncodingName(const ReadEncoding& how);

}  // namespace pennon
