#include "menufile/menu_item_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "map_run_time.h"

namespace pennon {
namespace {

const std::string kPath = "D:\\menu\\vudur.pmf";

std::vector<std::string> ReadAll(test::MapRunTime& runTime) {
  std::vector<std::string> items;
  ReadMenuFile(runTime, kPath, [&](std::string_view item) { items.emplace_back(item); });
  return items;
}

struct ItemsCase {
  std::string name;
  std::string bytes;
  std::vector<std::string> items;
};

void ExpectItems(const std::vector<ItemsCase>& cases) {
  for (const ItemsCase& c : cases) {
    SCOPED_TRACE(c.name + ": " + testing::PrintToString(c.bytes));
    test::MapRunTime runTime;
    runTime.files[kPath] = c.bytes;
    EXPECT_EQ(ReadAll(runTime), c.items);
  }
}

TEST(MenuItemReader, SplitsItemsAtCommasAndLineEnds) {
  ExpectItems({
      {"comma splits a value", "Title=My Menu, Volume 2\r\n", {"Title=My Menu", "Volume 2"}},
      {"comment with a comma", "# note, with a comma\r\n", {"# note", "with a comma"}},
      {"blank line", "a\r\n\r\nb\r\n", {"a", "", "b"}},
      {"only a line end", "\r\n", {""}},
      {"only blanks", "   ", {""}},
      {"blank-only line", "a\r\n  \t\r\nb", {"a", "", "b"}},
      {"leading blanks and tabs",
       "   Title=x\r\n\t\tMe.width=5\r\n \t y\r\n",
       {"Title=x", "Me.width=5", "y"}},
      {"trailing blanks kept",
       "ShowMenus=True \r\nx=1 , y \r\n",
       {"ShowMenus=True ", "x=1 ", "y "}},
      {"inner tab kept", "a\tb", {"a\tb"}},
      {"comma before line end", "a,\r\nb\r\n", {"a", "", "b"}},
      {"two commas", "a,,b", {"a", "", "b"}},
      {"comma at the end of the file", "a,", {"a"}},
      {"no final line end", "last line", {"last line"}},
      {"only comments", "# one\r\n#two\r\n", {"# one", "#two"}},
      {"NUL byte", std::string("a\0b,c", 5), {std::string("a\0b", 3), "c"}},
  });
}

TEST(MenuItemReader, AcceptsEveryLineEnd) {
  ExpectItems({
      {"CR LF", "a\r\nb\r\n", {"a", "b"}},
      {"LF", "a\nb\n", {"a", "b"}},
      {"CR", "a\rb\r", {"a", "b"}},
      {"mixed", "a\nb\rc\r\nd", {"a", "b", "c", "d"}},
      {"LF CR is two line ends", "a\n\rb", {"a", "", "b"}},
      {"CR CR LF is two line ends", "a\r\r\nb", {"a", "", "b"}},
      {"blank LF lines", "a\n\nb\n", {"a", "", "b"}},
  });
}

TEST(MenuItemReader, QuotedItems) {
  ExpectItems({
      {"comma kept", "\"Title=My Menu, Volume 2\"\r\n", {"Title=My Menu, Volume 2"}},
      {"blanks kept", "  \"quoted, with blanks \"  ,x", {"quoted, with blanks ", "x"}},
      {"rest up to a comma dropped", "\"a\"junk,b", {"a", "b"}},
      {"rest up to a line end dropped", "\"a\" junk\r\nb", {"a", "b"}},
      {"line ends kept", "\"line1\r\nline2\",x", {"line1\r\nline2", "x"}},
      {"empty quotes", "\"\"\r\n", {""}},
      {"closing quote at the end", "\"a\"", {"a"}},
      {"quote inside an unquoted item", "say \"hi\", there", {"say \"hi\"", "there"}},
      {"quote after a letter", "a\"b,c\"d", {"a\"b", "c\"d"}},
  });
}

TEST(MenuItemReader, DecodesTheFile) {
  ExpectItems({
      {"UTF-8", "Title=caf\xC3\xA9\r\n", {"Title=caf\xC3\xA9"}},
      {"UTF-8 with a byte-order mark", "\xEF\xBB\xBFTitle=x\r\n", {"Title=x"}},
      {"Windows-1252", "Title=caf\xE9 \x80\r\n", {"Title=caf\xC3\xA9 \xE2\x82\xAC"}},
  });
}

void ExpectInputPastEnd(const std::string& name, const std::string& bytes,
                        const std::vector<std::string>& itemsBefore) {
  SCOPED_TRACE(name);
  test::MapRunTime runTime;
  runTime.files[kPath] = bytes;
  std::vector<std::string> items;
  try {
    ReadMenuFile(runTime, kPath, [&](std::string_view item) { items.emplace_back(item); });
    ADD_FAILURE() << "no error raised";
  } catch (const RuntimeError& error) {
    EXPECT_EQ(error.number(), 62);
    EXPECT_EQ(error.description(), std::string("Input past end of file: ") + kPath);
  }
  EXPECT_EQ(items, itemsBefore);
}

TEST(MenuItemReader, ReadingPastTheEndRaisesError62) {
  ExpectInputPastEnd("empty file", "", {});
  ExpectInputPastEnd("byte-order mark only", "\xEF\xBB\xBF", {});
  ExpectInputPastEnd("unterminated quote", "\"Title=open", {});
  ExpectInputPastEnd("unterminated quote after items", "a,b\r\n\"Title=open\r\nmore\r\n",
                     {"a", "b"});
}

TEST(MenuItemReader, MissingFileRaisesError53) {
  test::MapRunTime runTime;
  MenuItemReader reader(runTime);
  try {
    reader.OpenMenuFile(kPath);
    ADD_FAILURE() << "no error raised";
  } catch (const RuntimeError& error) {
    EXPECT_EQ(error.number(), 53);
  }
}

TEST(MenuItemReader, EndOfFileOnceTheLastLineEndIsConsumed) {
  test::MapRunTime runTime;
  runTime.files[kPath] = "a\r\nb,\r\n";
  MenuItemReader reader(runTime);
  reader.OpenMenuFile(kPath);
  EXPECT_FALSE(reader.AtEndOfFile());
  EXPECT_EQ(reader.NextItem(), "a");
  EXPECT_FALSE(reader.AtEndOfFile());
  EXPECT_EQ(reader.NextItem(), "b");
  EXPECT_FALSE(reader.AtEndOfFile());
  EXPECT_EQ(reader.NextItem(), "");
  EXPECT_TRUE(reader.AtEndOfFile());
  EXPECT_THROW(reader.NextItem(), RuntimeError);
}

TEST(MenuItemReader, ReopeningStartsAgainFromTheFirstItem) {
  test::MapRunTime runTime;
  runTime.files[kPath] = "a\nb\n";
  runTime.files["other.pmf"] = "c\n";
  MenuItemReader reader(runTime);
  reader.OpenMenuFile(kPath);
  EXPECT_EQ(reader.NextItem(), "a");
  reader.CloseMenuFile();
  EXPECT_TRUE(reader.AtEndOfFile());
  reader.OpenMenuFile("other.pmf");
  EXPECT_EQ(reader.NextItem(), "c");
  EXPECT_EQ(reader.ItemLine(), 1);
  reader.CloseMenuFile();
  reader.OpenMenuFile(kPath);
  EXPECT_EQ(reader.NextItem(), "a");
  EXPECT_EQ(reader.NextItem(), "b");
  EXPECT_EQ(reader.ItemLine(), 2);
}

TEST(MenuItemReader, ItemPositionsCountLinesAndCharacters) {
  struct Position {
    std::string item;
    int line;
    int column;
  };
  struct Case {
    std::string name;
    std::string bytes;
    std::vector<Position> positions;
  };
  const std::vector<Case> cases = {
      {"commas and blanks",
       "Title=x, y\r\n  z\r\n",
       {{"Title=x", 1, 1}, {"y", 1, 10}, {"z", 2, 3}}},
      {"multi-byte characters count once",
       "\"q\",\xC3\xA9,w\r\n\xE2\x82\xAC\xE2\x82\xAC,v",
       {{"q", 1, 1},
        {"\xC3\xA9", 1, 5},
        {"w", 1, 7},
        {"\xE2\x82\xAC\xE2\x82\xAC", 2, 1},
        {"v", 2, 4}}},
      {"Windows-1252 bytes count once", "\xE9\xE9,x", {{"\xC3\xA9\xC3\xA9", 1, 1}, {"x", 1, 4}}},
      {"tab skipped", "\tx", {{"x", 1, 2}}},
      {"bare CR and LF", "a\rb\nc", {{"a", 1, 1}, {"b", 2, 1}, {"c", 3, 1}}},
      {"empty lines", "\r\n\r\nx", {{"", 1, 1}, {"", 2, 1}, {"x", 3, 1}}},
      {"line ends inside quotes", "\"a\r\nb\",c\nd", {{"a\r\nb", 1, 1}, {"c", 2, 4}, {"d", 3, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::MapRunTime runTime;
    runTime.files[kPath] = c.bytes;
    MenuItemReader reader(runTime);
    reader.OpenMenuFile(kPath);
    for (const Position& expected : c.positions) {
      SCOPED_TRACE(expected.item);
      ASSERT_FALSE(reader.AtEndOfFile());
      EXPECT_EQ(reader.NextItem(), expected.item);
      EXPECT_EQ(reader.ItemLine(), expected.line);
      EXPECT_EQ(reader.ItemColumn(), expected.column);
    }
    EXPECT_TRUE(reader.AtEndOfFile());
  }
}

}  // namespace
}  // namespace pennon
