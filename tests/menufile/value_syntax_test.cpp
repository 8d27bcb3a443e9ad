#include "menufile/value_syntax.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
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
