#include "menufile/conversions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/runtime_error.h"

namespace pennon {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// EXPECT_DOUBLE_EQ takes the largest finite double for infinity, one unit in the last place
// away: an infinity is checked as one, with its sign.
void ExpectSameDouble(double actual, double expected) {
  if (std::isinf(expected)) {
    EXPECT_TRUE(std::isinf(actual)) << actual;
    EXPECT_EQ(std::signbit(actual), std::signbit(expected)) << actual;
  } else {
    EXPECT_DOUBLE_EQ(actual, expected);
  }
}

TEST(Val, TakesTheNumericPrefixAfterLeadingBlanks) {
  struct Case {
    std::string text;
    double value;
  };
  const std::vector<Case> cases = {
      {"", 0},
      {"   ", 0},
      {"abc", 0},
      {"Auto", 0},
      {"12", 12},
      {"  12", 12},
      {"\t 12", 12},
      {"12abc", 12},
      {"12 34", 12},
      {"5220 twips", 5220},
      {"-5", -5},
      {"+5", 5},
      {"- 5", 0},
      {"--5", 0},
      {"$5", 0},
      {"3.25", 3.25},
      {".5", 0.5},
      {"5.", 5},
      {".", 0},
      {"-", 0},
      {"1.2.3", 1.2},
      {"1,5", 1},
      {"0x10", 0},
      {"1e3", 1000},
      {"1E3x", 1000},
      {"1E-2", 0.01},
      {"2D2", 200},
      {"2d+2", 200},
      {"3.5E2.5", 350},
      {"1e", 1},
      {"1e+", 1},
      {"7Exit", 7},
      {"E5", 0},
      {"&H10", 16},
      {"&hff", 255},
      {"&H7FFFFFFF", 2147483647},
      {"&H80000000", -2147483648.0},
      {"&HFFFFFFFF", -1},
      {"&HFFFF", 65535},
      {"&H100000000", 4294967296.0},
      {"&H1G", 1},
      {"&H", 0},
      {"&O17", 15},
      {"&o777", 511},
      {"&O8", 0},
      {"&O", 0},
      {"1e-400", 0},
      {"1e-310", 1e-310},
      {"1e400", kInfinity},
      {"-1e400", -kInfinity},
      {"1" + std::string(400, '0'), kInfinity},
      {"0." + std::string(400, '0') + "1", 0},
      {"1" + std::string(400, '0') + "e-398", 100},
      {"1e99999999999999999999", kInfinity},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ExpectSameDouble(Val(c.text), c.value);
  }
}

TEST(Val, NeverGivesNegativeZero) {
  for (const char* text : {"-0", "-0.0", "-1e-400"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(std::signbit(Val(text)));
  }
}

TEST(ToLongStrict, ConvertsWholeNumbers) {
  struct Case {
    std::string text;
    std::int32_t value;
  };
  const std::vector<Case> cases = {
      {"0", 0},
      {"42", 42},
      {" 42 ", 42},
      {"\t42\t", 42},
      {"+42", 42},
      {"-42", -42},
      {"16711680", 16711680},
      {"1e3", 1000},
      {"1.5E1", 15},
      {"2D1", 20},
      {"2147483647", 2147483647},
      {"-2147483648", -2147483647 - 1},
      {"&HFF", 255},
      {"&hff", 255},
      {" &HFF0000 ", 16711680},
      {"&H000000001", 1},
      {"&H7FFFFFFF", 2147483647},
      {"&H80000000", -2147483647 - 1},
      {"&HFFFFFFFF", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ToLongStrict(c.text), c.value);
  }
}

TEST(ToLongStrict, RoundsHalvesToEven) {
  struct Case {
    std::string text;
    std::int32_t value;
  };
  const std::vector<Case> cases = {
      {"0.5", 0},
      {"1.5", 2},
      {"2.5", 2},
      {"3.5", 4},
      {"-2.5", -2},
      {"-3.5", -4},
      {"2.4999", 2},
      {"2.5001", 3},
      {"-0.4", 0},
      {"2147483647.4", 2147483647},
      {"-2147483648.5", -2147483647 - 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ToLongStrict(c.text), c.value);
  }
}

// The run-time errors as the error box shows them: the number and the text naming the value.
struct Expected {
  int number;
  std::string description;
};

Expected TypeMismatch(const std::string& text) {
  return {13, "Type mismatch: \"" + text + "\""};
}

Expected Overflow(const std::string& text) {
  return {6, "Overflow: \"" + text + "\""};
}

void ExpectError(double (*convert)(std::string_view), const std::string& text,
                 const Expected& expected) {
  SCOPED_TRACE(text);
  try {
    convert(text);
    ADD_FAILURE() << "no error raised";
  } catch (const RuntimeError& error) {
    EXPECT_EQ(error.number(), expected.number);
    EXPECT_EQ(error.description(), expected.description);
  }
}

double LongAsDouble(std::string_view text) {
  return ToLongStrict(text);
}

const std::vector<std::string> kNotNumbers = {
    "",     "  ",    "abc",  "12abc", "1 2", "12pt",  "&H",   "&HG", "&H1G",
    "&H-1", "-&H1",  "&O17", "1e",    "1e+", "e5",    "+",    "-",   ".",
    "--1",  "1,000", "0x10", "$5",    "- 5", "1.2.3", "True",
};

TEST(StrictConversions, TextThatIsNotANumberIsATypeMismatch) {
  for (const std::string& text : kNotNumbers) {
    ExpectError(LongAsDouble, text, TypeMismatch(text));
    ExpectError(ToDoubleStrict, text, TypeMismatch(text));
  }
}

TEST(ToLongStrict, BeyondThirtyTwoBitsIsAnOverflow) {
  for (const std::string text : {"2147483648", "-2147483649", "2147483647.5", "1e10", "-1e10",
                                 "&H100000000", "&H123456789", "1e400"}) {
    ExpectError(LongAsDouble, text, Overflow(text));
  }
}

TEST(ToDoubleStrict, ConvertsNumbers) {
  struct Case {
    std::string text;
    double value;
  };
  const std::vector<Case> cases = {
      {"12", 12},         {"20.25", 20.25}, {" 8 ", 8},
      {"-1.5e2", -150},   {"1D-1", 0.1},    {".75", 0.75},
      {"&HFFFFFFFF", -1}, {"&H10", 16},     {"2147483648", 2147483648.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_DOUBLE_EQ(ToDoubleStrict(c.text), c.value);
  }
}

TEST(ToDoubleStrict, BeyondTheRangeOfADoubleIsAnOverflow) {
  for (const std::string& text :
       std::vector<std::string>{"1e400", "-1e400", "1" + std::string(400, '0')}) {
    ExpectError(ToDoubleStrict, text, Overflow(text));
  }
}

}  // namespace
}  // namespace pennon
