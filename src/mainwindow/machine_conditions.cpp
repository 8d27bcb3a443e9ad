#include "mainwindow/machine_conditions.h"

#include <algorithm>

#include "mainwindow/command_launch.h"

namespace pennon {
namespace {

bool AtLeast(const std::string& version, const std::string& lowest) {
  return lowest.empty() || CompareVersions(version, lowest) >= 0;
}

bool Holds(const Condition& c, RunTime& runTime) {
  switch (c.kind) {
    case ConditionKind::System: {
      if (runTime.System() != c.system) return false;
      const MachineFacts facts = runTime.Machine();
      return (c.subject.empty() || facts.distribution == c.subject) &&
             AtLeast(facts.version, c.atLeast);
    }
    case ConditionKind::Arch:
      return std::ranges::find(c.arches, runTime.Machine().arch) != c.arches.end();
    case ConditionKind::File:
      // path+ and root+ name a file of the medium, as in a command.
      return runTime.PathExists(CommandTarget(c.subject, runTime)) != c.negated;
    case ConditionKind::Program:
      return runTime.ProgramOnSearchPath(c.subject) != c.negated;
    case ConditionKind::Product: {
      // Products are Windows' uninstall entries: elsewhere none is installed.
      const std::optional<std::string> version = runTime.System() == OperatingSystem::Windows
                                                     ? runTime.InstalledProduct(c.subject)
                                                     : std::nullopt;
      if (c.negated) return !version;
      return version && AtLeast(*version, c.atLeast);
    }
  }
  return false;
}

}  // namespace

bool ConditionsHold(const ConditionList& list, RunTime& runTime) {
  return list.errors.empty() && std::ranges::all_of(list.conditions, [&](const Condition& c) {
           return Holds(c, runTime);
         });
}

}  // namespace pennon
