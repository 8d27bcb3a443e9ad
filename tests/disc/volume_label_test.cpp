// The medium's label fitted to ISO 9660, to Joliet and to autorun.inf.
#include "volume_label.h"

#include <gtest/gtest.h>

#include <string>

namespace pennon {
namespace {

struct LabelCase {
  const char* label;
  const char* iso;
  const char16_t* joliet;
};

TEST(VolumeLabel, FitsEachFormat) {
  const LabelCase cases[] = {
      {"Halyard Atlas 2027", "HALYARD_ATLAS_2027", u"Halyard Atlas 20"},
      {"short", "SHORT", u"short"},
      // Runs of other characters are one '_', none at the ends.
      {"  --Maps & Charts--  ", "MAPS_CHARTS", u"--Maps & Charts-"},
      {"under_score", "UNDER_SCORE", u"under_score"},
      // Cut at 32 with no '_' left at the end; Joliet at 16 with no blank at the end.
      {"Aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa Bbbb", "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA",
       u"Aaaaaaaaaaaaaaaa"},
      {"Fifteen chars. x", "FIFTEEN_CHARS_X", u"Fifteen chars. x"},
      {"Sixteen chars  xy", "SIXTEEN_CHARS_XY", u"Sixteen chars  x"},
      {"Fifteen letters y", "FIFTEEN_LETTERS_Y", u"Fifteen letters"},
      // What Joliet forbids in names becomes '_'; letters outside ASCII stay in Joliet.
      {"a*b/c:d;e?f\\g", "A_B_C_D_E_F_G", u"a_b_c_d_e_f_g"},
      {"Océan Édition", "OC_AN_DITION", u"Océan Édition"},
      {"Tab\there", "TAB_HERE", u"Tab_here"},
      // Outside the basic plane: one '_' in Joliet (UCS-2 has no surrogates).
      {"Music \xF0\x9F\x8E\xB5 disc", "MUSIC_DISC", u"Music _ disc"},
      // Bytes that are not UTF-8 are one character each.
      {"Caf\xE9", "CAF", u"Caf\uFFFD"},
      // Nothing usable: the ISO id's default, in both.
      {"", "PENNON", u"PENNON"},
      {"---", "PENNON", u"---"},
      {"   ", "PENNON", u"PENNON"},
      {"Привет", "PENNON", u"Привет"},
  };
  for (const LabelCase& c : cases) {
    EXPECT_EQ(IsoVolumeId(c.label), c.iso) << c.label;
    EXPECT_EQ(JolietVolumeId(c.label), c.joliet) << c.label;
  }
}

TEST(VolumeLabel, IsoVolumeIdHoldsOnlyDCharacters) {
  for (const char* label : {"a b c", "Ünïcödé 2027!", "x\x01y\x7Fz", "____"}) {
    const std::string id = IsoVolumeId(label);
    EXPECT_LE(id.size(), 32u);
    for (const char c : id) {
      EXPECT_TRUE((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_') << label;
    }
  }
}

TEST(AutorunInf, AsciiLabelGivesAnAsciiFile) {
  struct Case {
    const char* label;
    bool withAmd64;
    const char* file;
  };
  const Case cases[] = {
      // The 32-bit program alone: one section.
      {"Halyard Atlas 2027", false,
       "[AutoRun]\r\nopen=pennon.exe\r\nicon=pennon.exe\r\nlabel=Halyard Atlas 2027\r\n"
       "action=Halyard Atlas 2027\r\n"},
      // Both: the plain section for every Windows first, then the one 64-bit Windows prefers.
      {"Halyard Atlas 2027", true,
       "[AutoRun]\r\nopen=pennon.exe\r\nicon=pennon.exe\r\nlabel=Halyard Atlas 2027\r\n"
       "action=Halyard Atlas 2027\r\n"
       "[AutoRun.Amd64]\r\nopen=pennon64.exe\r\nicon=pennon64.exe\r\nlabel=Halyard Atlas 2027\r\n"
       "action=Halyard Atlas 2027\r\n"},
      // A label cannot add lines of its own: line breaks and controls are blanks.
      {"Atlas\r\nopen=evil.exe\x01", true,
       "[AutoRun]\r\nopen=pennon.exe\r\nicon=pennon.exe\r\nlabel=Atlas  open=evil.exe \r\n"
       "action=Atlas  open=evil.exe \r\n"
       "[AutoRun.Amd64]\r\nopen=pennon64.exe\r\nicon=pennon64.exe\r\n"
       "label=Atlas  open=evil.exe \r\naction=Atlas  open=evil.exe \r\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(AutorunInf(c.label, c.withAmd64), c.file) << c.label;
}

TEST(AutorunInf, OtherLabelGivesUtf16WithItsMark) {
  const std::string file = AutorunInf("Océan \xF0\x9F\x8E\xB5", true);
  const std::u16string expected =
      u"\uFEFF[AutoRun]\r\nopen=pennon.exe\r\nicon=pennon.exe\r\nlabel=Océan \U0001F3B5\r\n"
      u"action=Océan \U0001F3B5\r\n[AutoRun.Amd64]\r\nopen=pennon64.exe\r\nicon=pennon64.exe\r\n"
      u"label=Océan \U0001F3B5\r\naction=Océan \U0001F3B5\r\n";
  ASSERT_EQ(file.size(), expected.size() * 2);
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const char16_t unit = static_cast<char16_t>(static_cast<unsigned char>(file[2 * i]) |
                                                static_cast<unsigned char>(file[2 * i + 1]) << 8);
    EXPECT_EQ(unit, expected[i]) << "unit " << i;
  }
}

}  // namespace
}  // namespace pennon
