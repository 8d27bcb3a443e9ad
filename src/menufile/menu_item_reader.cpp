#include "menufile/menu_item_reader.h"

#include "menufile/text_decoding.h"

namespace pennon {

namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

// The next comma or line end at or after `from`, or the text's size. A plain scan: the standard
// find_first_of searches the set of separators once per character of the text.
std::size_t FindSeparator(const std::string& text, std::size_t from) {
  for (; from < text.size(); ++from) {
    const char c = text[from];
    if (c == ',' || c == '\r' || c == '\n') return from;
  }
  return text.size();
}

}  // namespace

void MenuItemReader::OpenMenuFile(const std::string& path) {
  DecodedText decoded = DecodeMenuText(runTime_.ReadInputFile(path), MenuCodePage());
  text_ = std::move(decoded.text);
  how_ = decoded.how;
  path_ = path;
  pos_ = 0;
  line_ = 1;
  column_ = 1;
  itemLine_ = 0;
  itemColumn_ = 0;
}

std::string_view MenuItemReader::NextItem() {
  if (AtEndOfFile()) throw RuntimeError::InputPastEnd(path_);
  std::size_t start = pos_;
  while (start < text_.size() && IsBlank(text_[start])) ++start;
  AdvanceTo(start);
  itemLine_ = line_;
  itemColumn_ = column_;

  const bool quoted = start < text_.size() && text_[start] == '"';
  const std::string_view text(text_);
  std::string_view item;
  std::size_t rest = start;
  if (quoted) {
    const std::size_t closing = text_.find('"', start + 1);
    if (closing == std::string::npos) throw RuntimeError::InputPastEnd(path_);
    item = text.substr(start + 1, closing - start - 1);
    rest = closing + 1;
  }
  // An unquoted item runs to the separator; after a quoted one, the rest up to it is dropped.
  const std::size_t end = FindSeparator(text_, rest);
  if (!quoted) item = text.substr(start, end - start);

  // Consume the separator: a comma, or one line end (CR LF counts as one).
  std::size_t next = end;
  if (next < text_.size()) {
    const bool crLf = text_[next] == '\r' && next + 1 < text_.size() && text_[next + 1] == '\n';
    next += crLf ? 2 : 1;
  }
  AdvanceTo(next);
  return item;
}

bool MenuItemReader::AtEndOfFile() const {
  return pos_ >= text_.size();
}

void MenuItemReader::CloseMenuFile() {
  text_.clear();
  text_.shrink_to_fit();
  pos_ = 0;
}

void MenuItemReader::AdvanceTo(std::size_t target) {
  for (; pos_ < target; ++pos_) {
    const char c = text_[pos_];
    // A CR LF pair ends its line at the LF; a bare CR or LF ends it at once.
    const bool lineEnd =
        c == '\n' || (c == '\r' && (pos_ + 1 >= text_.size() || text_[pos_ + 1] != '\n'));
    if (lineEnd) {
      ++line_;
      column_ = 1;
    } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80 && c != '\r') {
      // The text is UTF-8: every byte but a continuation byte begins a character.
      ++column_;
    }
  }
}

void ReadMenuFile(RunTime& runTime, const std::string& path,
                  const std::function<void(std::string_view item)>& handle) {
  MenuItemReader reader(runTime);
  reader.OpenMenuFile(path);
  do {
    handle(reader.NextItem());
  } while (!reader.AtEndOfFile());
  reader.CloseMenuFile();
}

}  // namespace pennon
