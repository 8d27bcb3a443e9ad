// Reads a menu file item by item: the one reader of every pass over a menu file.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "menufile/text_decoding.h"
#include "platform/platform.h"

namespace pennon {

// Items are separated by commas and line ends (CR LF, LF or CR); blanks and tabs in front of an
// item are skipped; an item that begins with a double quote runs to the next one and drops what
// follows up to the next separator; an unquoted item keeps its trailing blanks and any quote in
// it. The whole file is read at open, on the run time's channel 1.
class MenuItemReader {
 public:
  explicit MenuItemReader(RunTime& runTime) : runTime_(runTime) {}

  // Raises error 53 when the file cannot be opened.
  void OpenMenuFile(const std::string& path);
  // The next item, a view of the file's text valid until the next call or the close; raises
  // error 62 when nothing is left, or when a quoted item is still open at the end of the file.
  std::string_view NextItem();
  bool AtEndOfFile() const;
  void CloseMenuFile();

  // How the open file was read.
  const ReadEncoding& readEncoding() const { return how_; }

  // Where the item that NextItem returned last begins: line and column (characters), from 1.
  int ItemLine() const { return itemLine_; }
  int ItemColumn() const { return itemColumn_; }

 private:
  // Moves the position forward, keeping its line and column up to date.
  void AdvanceTo(std::size_t target);

  RunTime& runTime_;
  std::string path_;
  std::string text_;
  ReadEncoding how_;
  std::size_t pos_ = 0;
  int line_ = 1;
  int column_ = 1;
  int itemLine_ = 0;
  int itemColumn_ = 0;
};

// The reading pass every reader makes: open, read the first item before any end test, hand each
// item to `handle` (a view valid during the call), stop at the end, close.
void ReadMenuFile(RunTime& runTime, const std::string& path,
                  const std::function<void(std::string_view item)>& handle);

}  // namespace pennon
