// How property values are written: the form of pennon-sim's `get` lines.
#include <gtest/gtest.h>

#include "platform/property.h"

namespace pennon {
namespace {

TEST(FormatPropValue, ShortestFormsForNumbersAndWordsForBooleans) {
  EXPECT_EQ(FormatPropValue(true), "True");
  EXPECT_EQ(FormatPropValue(false), "False");
  EXPECT_EQ(FormatPropValue(5220.0), "5220");
  EXPECT_EQ(FormatPropValue(20.25), "20.25");
  EXPECT_EQ(FormatPropValue(2147483666.0), "2147483666");
  EXPECT_EQ(FormatPropValue(-0.5), "-0.5");
  EXPECT_EQ(FormatPropValue(std::string("a \"b\"")), "a \"b\"");
}

TEST(PropFromName, KnowsEveryNameItWrites) {
  for (Prop p : {Prop::Caption, Prop::ForeColor, Prop::ScaleMode, Prop::Enabled}) {
    EXPECT_EQ(PropFromName(PropName(p)), p);
  }
  EXPECT_EQ(PropFromName("Colour"), std::nullopt);
}

}  // namespace
}  // namespace pennon
