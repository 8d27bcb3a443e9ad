// The item reader on arbitrary file bytes, and the key table, the value conversions and the
// character-wise text operations on every item it returns.
#include <string>

#include "fuzz_check.h"
#include "fuzz_targets.h"
#include "menufile/conversions.h"
#include "menufile/key_table.h"
#include "menufile/menu_item_reader.h"
#include "menufile/utf8_text.h"
#include "platform/fake/fake_platform.h"
#include "platform/runtime_error.h"

namespace pennon::fuzz {
namespace {

// A run time whose only file is the fuzz input.
class BytesRunTime : public FakeRunTime {
 public:
  explicit BytesRunTime(std::string_view bytes) : bytes_(bytes) {}
  bool FileExists(const std::string&) override { return true; }
  std::string ReadInputFile(const std::string&) override { return std::string(bytes_); }

 private:
  std::string_view bytes_;
};

// The conversion a key's syntax calls for: Val never raises, the strict ones only run-time
// errors.
void CheckConversion(const KeyMatch& match) {
  if (match.syntax == KeySyntax::Number) {
    (void)Val(match.value);
    return;
  }
  if (match.syntax != KeySyntax::FontSize && match.syntax != KeySyntax::ColourNumber) return;
  try {
    if (match.syntax == KeySyntax::FontSize) {
      (void)ToDoubleStrict(match.value);
    } else {
      (void)ToLongStrict(match.value);
    }
  } catch (const RuntimeError& error) {
    PENNON_FUZZ_CHECK(error.number() == kErrTypeMismatch || error.number() == kErrOverflow);
  }
}

void CheckCharacters(std::string_view item) {
  const std::size_t count = CharCount(item);
  PENNON_FUZZ_CHECK(count <= item.size());
  for (const std::size_t n : {std::size_t{4}, count / 2}) {
    // The first n characters and the rest from character n+1 make up the whole text again.
    PENNON_FUZZ_CHECK(LeftChars(item, n) + MidChars(item, n + 1) == item);
    PENNON_FUZZ_CHECK(CharCount(RightChars(item, n)) == std::min(n, count));
  }
}

void CheckKey(std::string_view item) {
  const auto match = MatchKey(item);
  if (!match) return;
  PENNON_FUZZ_CHECK(KeyMatches(item, match->key));
  PENNON_FUZZ_CHECK(std::string(match->key) + match->value == item);
  PENNON_FUZZ_CHECK(KeyValue(item, match->key) == match->value);
  CheckConversion(*match);
}

}  // namespace

void FuzzMenuReader(std::string_view data) {
  BytesRunTime runTime(data);
  MenuItemReader reader(runTime);
  reader.OpenMenuFile("D:\\menu\\vudur.pmf");
  // Every item takes at least its separator, so there are never more items than bytes (an empty
  // file has none: its first read raises).
  std::size_t items = 0;
  int lastLine = 1;
  try {
    do {
      const std::string_view item = reader.NextItem();
      ++items;
      PENNON_FUZZ_CHECK(items <= data.size());
      PENNON_FUZZ_CHECK(reader.ItemLine() >= lastLine && reader.ItemColumn() >= 1);
      lastLine = reader.ItemLine();
      CheckCharacters(item);
      CheckKey(item);
    } while (!reader.AtEndOfFile());
  } catch (const RuntimeError& error) {
    PENNON_FUZZ_CHECK(error.number() == kErrInputPastEnd);
  }
  reader.CloseMenuFile();
}

}  // namespace pennon::fuzz
