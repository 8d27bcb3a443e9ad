// The rule that names a menu file's language variants and the order they are looked for in, and
// the language lists it is given.
#include "base/language_variants.h"

#include <gtest/gtest.h>

#include "platform/language_list.h"

namespace pennon {
namespace {

TEST(LanguageVariants, TheTagGoesBeforeTheExtensionOfTheLastName) {
  struct Case {
    const char* path;
    const char* tag;
    const char* variant;
  } cases[] = {
      {"D:\\menu\\vudur.pmf", "de-AT", "D:\\menu\\vudur.de-AT.pmf"},
      {"extras.pmf", "de", "extras.de.pmf"},
      {"sub\\more.menu.pmf", "fr", "sub\\more.menu.fr.pmf"},
      {"D:\\v1.2\\noext", "de", "D:\\v1.2\\noext.de"},  // a dot in a folder is no extension
      {"a/b.c/d", "de", "a/b.c/d.de"},
      {"x.PMF", "de", "x.de.PMF"},
      {"", "de", ".de"},
  };
  for (const Case& c : cases) EXPECT_EQ(LanguageVariantPath(c.path, c.tag), c.variant) << c.path;
}

TEST(LanguageVariants, EachLanguageWithItsRegionThenWithout) {
  using Tags = std::vector<std::string>;
  struct Case {
    Tags languages;
    Tags tags;
  } cases[] = {
      {{}, {}},
      {{"de"}, {"de"}},
      {{"de-AT"}, {"de-AT", "de"}},
      {{"de-AT", "fr-CA", "en"}, {"de-AT", "de", "fr-CA", "fr", "en"}},
      {{"de-AT", "de", "de-CH"}, {"de-AT", "de", "de-CH"}},
      {{"DE-at", "de-AT", "De"}, {"DE-at", "DE"}},  // each tag once, whatever its case
      {{"zh-Hant-TW"}, {"zh-Hant-TW", "zh"}},
  };
  for (const Case& c : cases) EXPECT_EQ(VariantTags(c.languages), c.tags);
}

TEST(LanguageLists, AsTheDesktopAndPennonLanguageGiveThem) {
  using Tags = std::vector<std::string>;
  struct Case {
    const char* list;
    Tags tags;
  } cases[] = {
      {"", {}},
      {"de-AT:de", {"de-AT", "de"}},
      {"de_AT.UTF-8:en_GB@euro", {"de-AT", "en-GB"}},
      {"fr, de  en", {"fr", "de", "en"}},
      {"::de::", {"de"}},
      {"C:POSIX", {}},  // the C locale names no language
      {"C.UTF-8", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseLanguageList(c.list), c.tags) << c.list;
}

}  // namespace
}  // namespace pennon
