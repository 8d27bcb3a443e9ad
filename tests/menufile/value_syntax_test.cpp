#include "menufile/value_syntax.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace pennon {
namespace {

struct FlagCase {
  std::string value;
  bool expected;
};

void ExpectFlags(bool (*test)(std::string_view), const std::vector<FlagCase>& cases) {
  for (const FlagCase& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.value));
    EXPECT_EQ(test(c.value), c.expected);
  }
}

TEST(ValueSyntax, SwitchIsTrueOnlyForExactlyTrue) {
  ExpectFlags(SwitchIsTrue, {
                                {"True", true},
                                {"true", false},
                                {"TRUE", false},
                                {"True ", false},
                                {" True", false},
                                {"Truex", false},
                                {"False", false},
                                {"", false},
                            });
}

TEST(ValueSyntax, HideSwitchActsOnlyForExactlyFalse) {
  ExpectFlags(HideSwitchActs, {
                                  {"False", true},
                                  {"false", false},
                                  {"FALSE", false},
                                  {"False ", false},
                                  {"True", false},
                                  {"", false},
                              });
}

TEST(ValueSyntax, ExitFlagLooksAtTheFirstFourLettersInAnyCase) {
  ExpectFlags(ExitFlagIsTrue, {
                                  {"True", true},
                                  {"TRUE", true},
                                  {"true", true},
                                  {"trueX", true},
                                  {"tRuE and more", true},
                                  {"tru", false},
                                  {" true", false},
                                  {"tr ue", false},
                                  {"tr\xC3\xBC"
                                   "e",
                                   false},  // "trüe"
                                  {"False", false},
                                  {"yes", false},
                                  {"", false},
                              });
}

TEST(ValueSyntax, SwitchWithFileSkipsTheFifthCharacter) {
  struct Case {
    std::string value;
    std::optional<std::string> file;
  };
  const std::vector<Case> cases = {
      {"True welcome.wav", "welcome.wav"},
      {"Truewelcome.wav", "elcome.wav"},
      {"True_path+\\intro.avi", "path+\\intro.avi"},
      {"True my sound.wav", "my sound.wav"},
      {"True\xC3\xA9x.wav", "x.wav"},  // a two-byte separator is one character
      {"True \xC3\xA9t\xC3\xA9.wav", "\xC3\xA9t\xC3\xA9.wav"},
      {"True", ""},
      {"TrueX", ""},
      {"True ", ""},
      {"False", std::nullopt},
      {"true x.wav", std::nullopt},
      {"TRUE x.wav", std::nullopt},
      {" True x.wav", std::nullopt},
      {"Tru", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(SwitchWithFile(c.value), c.file);
  }
}

TEST(ValueSyntax, TitleWidthIsAutoOnlyForExactlyAuto) {
  ExpectFlags(TitleWidthIsAuto, {
                                    {"Auto", true},
                                    {"auto", false},
                                    {"Auto ", false},
                                    {"Automatic", false},
                                    {"4800", false},
                                    {"", false},
                                });
}

TEST(ValueSyntax, HavePictureReadsOnlyTheLastFourCharacters) {
  ExpectFlags(HavePictureIsTrue, {
                                     {"True", true},
                                     {"NotTrue", true},
                                     {"False but True", true},
                                     {"\xC3\xA9True", true},
                                     {"True ", false},
                                     {"true", false},
                                     {"Tru", false},
                                     {"False", false},
                                     {"", false},
                                 });
}

TEST(ValueSyntax, AlignWordIsOneOfFourExactWords) {
  const std::vector<std::pair<std::string, std::optional<Alignment>>> cases = {
      {"Centre", Alignment::Center}, {"Center", Alignment::Center},
      {"Left", Alignment::Left},     {"Right", Alignment::Right},
      {"centre", std::nullopt},      {"LEFT", std::nullopt},
      {"Left ", std::nullopt},       {" Right", std::nullopt},
      {"Middle", std::nullopt},      {"", std::nullopt},
  };
  for (const auto& [value, alignment] : cases) {
    SCOPED_TRACE(value);
    EXPECT_EQ(AlignWord(value), alignment);
  }
}

TEST(ValueSyntax, TitleCaptionCutsAtThirtyCharactersUnlessTheTitleBeginsWithQuillmark) {
  struct Case {
    std::string title;
    std::string caption;
  };
  const std::string thirty = "abcdefghijklmnopqrstuvwxyz0123";
  const std::string eAcute = "\xC3\xA9";
  std::string thirtyAccents;
  for (int i = 0; i < 30; ++i) thirtyAccents += eAcute;
  const std::vector<Case> cases = {
      {"", " - Quillmark Pennon 3.0"},
      {"My Disc", "My Disc - Quillmark Pennon 3.0"},
      {thirty, thirty + " - Quillmark Pennon 3.0"},
      {thirty + "456", thirty + " - Quillmark Pennon 3.0"},
      // Characters, not bytes: thirty two-byte characters stay whole, the 31st is cut.
      {thirtyAccents + eAcute + "x", thirtyAccents + " - Quillmark Pennon 3.0"},
      {"Quillmark", "Quillmark"},
      {"Quillmark Disc " + thirty, "Quillmark Disc " + thirty},
      {"quillmark disc", "quillmark disc - Quillmark Pennon 3.0"},
      {" Quillmark", " Quillmark - Quillmark Pennon 3.0"},
      {"Quillmar", "Quillmar - Quillmark Pennon 3.0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    EXPECT_EQ(TitleCaption(c.title), c.caption);
    EXPECT_EQ(TitleStandsAsWritten(c.title), c.caption == c.title);
  }
}

TEST(ValueSyntax, CommentBeginsWithAHash) {
  ExpectFlags(IsComment, {
                             {"#", true},
                             {"# note", true},
                             {"#Title=x", true},
                             {"", false},
                             {" # note", false},
                             {"Title=#1", false},
                         });
}

}  // namespace
}  // namespace pennon
