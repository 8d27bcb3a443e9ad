// Qt's own folders as a qt.conf names them. Qt reads qt.conf beside its executable only; a
// program started through the dynamic loader (from a medium without exec bits) has the loader for
// its executable, so its folder, once known, is read here instead.
#pragma once

#include <QString>
#include <optional>
#include <string>

namespace pennon {

struct QtConfFolders {
  QString plugins;
  QString translations;
};

// The plug-in and translation folders that `folder`/qt.conf names, as Qt resolves them: relative
// to its [Paths] Prefix, itself relative to the folder. Nothing where the folder has no qt.conf.
std::optional<QtConfFolders> ReadQtConf(const std::string& folder);

}  // namespace pennon
