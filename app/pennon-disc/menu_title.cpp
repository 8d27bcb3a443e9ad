#include "menu_title.h"

#include "disc_files.h"
#include "menufile/key_table.h"
#include "menufile/menu_item_reader.h"
#include "platform/runtime_error.h"

namespace pennon {

std::optional<std::string> MenuTitle(const std::string& folder, const std::string& name) {
  DiscRunTime disc(folder, folder);
  std::optional<std::string> title;
  try {
    ReadMenuFile(disc, name, [&](std::string_view item) {
      const std::optional<KeyMatch> m = MatchKey(item);
      if (m && !m->isButton && m->windowKey == WindowKey::Title) title = m->value;
    });
  } catch (const RuntimeError&) {
    // A file the program could not read to its end names the medium as far as it was read.
  }
  return title;
}

}  // namespace pennon
