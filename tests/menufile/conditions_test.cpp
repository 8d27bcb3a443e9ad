#include "menufile/conditions.h"

#include <gtest/gtest.h>

namespace pennon {
namespace {

// Each condition as one line: kind, negation, system, subject, lowest version and processors.
std::string Described(const Condition& c) {
  static const char* kKinds[] = {"system", "arch", "file", "program", "product"};
  std::string text = std::string(c.negated ? "no " : "") + kKinds[static_cast<int>(c.kind)];
  if (c.kind == ConditionKind::System) {
    text += c.system == OperatingSystem::Windows ? " windows" : " linux";
  }
  if (!c.subject.empty()) text += " [" + c.subject + "]";
  if (!c.atLeast.empty()) text += " >= " + c.atLeast;
  for (const std::string& arch : c.arches) text += " " + arch;
  return text;
}

TEST(Conditions, TermsAreReadOrNamedAsErrors) {
  struct Case {
    std::string value;
    std::vector<std::string> conditions;
    std::vector<std::string> errors;  // the terms that could not be read
  } cases[] = {
      {"", {}, {}},
      {" ; ;", {}, {}},
      {"Windows", {"system windows"}, {}},
      {"windows >= 10.0.19041", {"system windows >= 10.0.19041"}, {}},
      {"windows>=6.1", {"system windows >= 6.1"}, {}},
      {"LINUX debian >= 12; arch x64 ARM64", {"system linux [debian] >= 12", "arch x64 arm64"}, {}},
      {"linux", {"system linux"}, {}},
      {"file %ProgramFiles%\\My Tool\\tool.exe; no file ~/.config/tool",
       {"file [%ProgramFiles%\\My Tool\\tool.exe]", "no file [~/.config/tool]"},
       {}},
      {"program wine; No Program apt", {"program [wine]", "no program [apt]"}, {}},
      {"product Microsoft Edge >= 120.0; no product Old Tool",
       {"product [Microsoft Edge] >= 120.0", "no product [Old Tool]"},
       {}},
      {"file path+\\setup.exe", {"file [path+\\setup.exe]"}, {}},
      {"windows 10", {}, {"windows 10"}},
      {"windows >= 10 0", {}, {"windows >= 10 0"}},
      {"linux red hat", {}, {"linux red hat"}},
      {"arch sparc", {}, {"arch sparc"}},
      {"arch", {}, {"arch"}},
      {"no windows", {}, {"no windows"}},
      {"file", {}, {"file"}},
      {"product >= 2", {}, {"product >= 2"}},
      {"no product Tool >= 2", {}, {"no product Tool >= 2"}},
      {"macos; program zip", {"program [zip]"}, {"macos"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    const ConditionList list = ReadConditions(c.value);
    std::vector<std::string> conditions, errors;
    for (const Condition& condition : list.conditions) conditions.push_back(Described(condition));
    for (const ConditionError& error : list.errors) {
      errors.push_back(error.term);
      EXPECT_FALSE(error.why.empty());
    }
    EXPECT_EQ(conditions, c.conditions);
    EXPECT_EQ(errors, c.errors);
  }
}

TEST(Conditions, VersionsCompareNumberByNumber) {
  struct Case {
    const char* a;
    const char* b;
    int order;
  } cases[] = {
      {"10.0.19041", "10.0.19041", 0},
      {"10.0.9", "10.0.19041", -1},
      {"10.0.22000", "10.0.19041", 1},
      {"10", "10.0", 0},
      {"6.1", "10.0", -1},
      {"12", "11.5", 1},
      {"1.2b", "1.2a", 1},
      {"", "0", 0},
      {"2.0", "", 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CompareVersions(c.a, c.b), c.order) << c.a << " " << c.b;
    EXPECT_EQ(CompareVersions(c.b, c.a), -c.order) << c.b << " " << c.a;
  }
}

}  // namespace
}  // namespace pennon
