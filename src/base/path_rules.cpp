/*
 * Joins folders and names under three rules that differ in when a separator is added or dropped;
 * InProgramFolder applies the first of them to the program's own folder.
 */
#include "base/path_rules.h"

namespace pennon {
namespace {

bool IsSeparator(char c) {
  return c == '\\' || c == '/';
}

// True when the folder ends in a separator and the rest begins with one.
bool BothHaveSeparator(std::string_view folder, std::string_view rest) {
  // The emptiness tests come first because back() and [0] need at least one character.
  return !folder.empty() && IsSeparator(folder.back()) && !rest.empty() && IsSeparator(rest[0]);
}

}  // namespace

std::string JoinAddingBackslash(std::string_view folder, std::string_view name) {
  std::string path(folder);
  // An empty folder also gets the backslash, so "a.pmf" becomes "\a.pmf".
  if (path.empty() || path.back() != '\\') path += '\\';
  return path.append(name);
}

std::string JoinDroppingDoubledSeparator(std::string_view folder, std::string_view rest) {
  // Just one separator goes: "D:\" and "\setup" give "D:\setup".
  if (BothHaveSeparator(folder, rest)) rest.remove_prefix(1);
  return std::string(folder).append(rest);
}

std::string JoinAddingOrDroppingSeparator(std::string_view folder, std::string_view rest) {
  if (BothHaveSeparator(folder, rest)) return JoinDroppingDoubledSeparator(folder, rest);
  return std::string(folder).append("\\").append(rest);
}

std::string InProgramFolder(RunTime& runTime, const std::string& name) {
  return JoinAddingBackslash(runTime.ProgramFolder(), name);
}

}  // namespace pennon
