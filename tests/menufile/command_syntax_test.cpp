#include "menufile/command_syntax.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace pennon {
namespace {

TEST(CommandSyntax, ClassifyCommandTakesAnExactPrefixAndKeepsTheRest) {
  struct Case {
    std::string command;
    CommandKind kind;
    std::string rest;
  };
  const std::vector<Case> cases = {
      {"path+\\setup.exe", CommandKind::ProgramPath, "\\setup.exe"},
      {"path+", CommandKind::ProgramPath, ""},
      {"root+docs\\read me.txt", CommandKind::DriveRoot, "docs\\read me.txt"},
      {"SETFILE=second.pmf", CommandKind::SwitchMenu, "second.pmf"},
      {"SETFILE=", CommandKind::SwitchMenu, ""},
      {"SETFILE==x.pmf", CommandKind::SwitchMenu, "=x.pmf"},
      {"alert:Insert disc 2", CommandKind::Alert, "Insert disc 2"},
      {"alert:", CommandKind::Alert, ""},
      // The rest after a prefix is counted in characters: a multi-byte one stays whole.
      {"alert:\xC3\xA9t\xC3\xA9", CommandKind::Alert, "\xC3\xA9t\xC3\xA9"},
      {"SETFILE=\xE2\x82\xAC.pmf", CommandKind::SwitchMenu, "\xE2\x82\xAC.pmf"},
      // Letter case counts, and a prefix stands only at the start.
      {"Path+\\setup.exe", CommandKind::Shell, "Path+\\setup.exe"},
      {"ROOT+x", CommandKind::Shell, "ROOT+x"},
      {"setfile=second.pmf", CommandKind::Shell, "setfile=second.pmf"},
      {"Alert:hello", CommandKind::Shell, "Alert:hello"},
      {" alert:hello", CommandKind::Shell, " alert:hello"},
      {"SETFILE second.pmf", CommandKind::Shell, "SETFILE second.pmf"},
      {"path", CommandKind::Shell, "path"},
      {"\xC3\xA9path+x", CommandKind::Shell, "\xC3\xA9path+x"},
      {"https://quillmark.example/", CommandKind::Shell, "https://quillmark.example/"},
      {"", CommandKind::Shell, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    const CommandForm form = ClassifyCommand(c.command);
    EXPECT_EQ(form.kind, c.kind);
    EXPECT_EQ(form.rest, c.rest);
    EXPECT_EQ(IsPathCommand(form.kind),
              c.kind == CommandKind::ProgramPath || c.kind == CommandKind::DriveRoot);
  }
}

TEST(CommandSyntax, EachPrefixedKindHasItsOwnPrefix) {
  EXPECT_EQ(CommandPrefix(CommandKind::ProgramPath), "path+");
  EXPECT_EQ(CommandPrefix(CommandKind::DriveRoot), "root+");
  EXPECT_EQ(CommandPrefix(CommandKind::SwitchMenu), "SETFILE=");
  EXPECT_EQ(CommandPrefix(CommandKind::Alert), "alert:");
  EXPECT_EQ(CommandPrefix(CommandKind::Shell), "");
  for (const CommandKind kind : kPrefixedCommandKinds) {
    const std::string prefix(CommandPrefix(kind));
    SCOPED_TRACE(prefix);
    EXPECT_EQ(ClassifyCommand(prefix + "x").kind, kind);
  }
}

TEST(CommandSyntax, ExitCommandIsOneOfTwoExactWords) {
  const std::vector<std::pair<std::string, ExitCommandKind>> cases = {
      {"Exit", ExitCommandKind::Exit},      {"ExitConfirm", ExitCommandKind::ExitConfirm},
      {"exit", ExitCommandKind::Other},     {"EXITCONFIRM", ExitCommandKind::Other},
      {"Exit ", ExitCommandKind::Other},    {"ExitConfirm?", ExitCommandKind::Other},
      {"path+\\x", ExitCommandKind::Other}, {"", ExitCommandKind::Other},
  };
  for (const auto& [command, kind] : cases) {
    SCOPED_TRACE(command);
    EXPECT_EQ(ClassifyExitCommand(command), kind);
  }
}

}  // namespace
}  // namespace pennon
