#include "sim_runner.h"

#include <cctype>
#include <filesystem>

#include "menufile/value_syntax.h"
#include "platform/dispatch.h"
#include "platform/fake/fake_platform.h"
#include "platform/fake/fake_script.h"
#include "platform/language_list.h"
#include "platform/trace/trace.h"
#include "startup/program.h"

namespace pennon {

int RunSim(const SimOptions& options, std::istream& script, std::ostream& out, std::ostream& err) {
  FakePlatform fake;
  fake.runTime.SetProgramFolder(options.folder.empty() ? std::filesystem::current_path().string()
                                                       : options.folder);
  fake.runTime.SetCommandLineTail(options.tail);
  fake.runTime.SetUserLanguages(options.languages.value_or(
      LanguageListFromEnvironment().value_or(std::vector<std::string>{})));
  fake.runTime.SetSystem(options.system);
  fake.runTime.SetMachine(options.machine);
  for (const std::string& program : options.programs) fake.runTime.AddProgram(program);
  for (const auto& [name, version] : options.products) fake.runTime.AddProduct(name, version);
  for (const auto& [letter, folder] : options.drives) fake.runTime.paths().MapDrive(letter, folder);
  fake.runTime.paths().SetCurrentDirectory(options.cwd);
  fake.ui.SetScreenWidth(options.screenWidth);

  TracingPlatform traced(fake.platform(), out);
  FakeScript driver(fake, script, out);
  try {
    Program program(traced.platform());
    Dispatch(traced.platform().runTime, [&] { program.Main(); });
    driver.RunToEnd();
  } catch (const FakeExit& exit) {
    return exit.status;
  } catch (const ScriptEnded&) {
    // The script ended while a modal window was open: the program waits there, idle.
  } catch (const ScriptError& error) {
    out.flush();
    err << "pennon-sim: " << error.what() << '\n';
    return 2;
  }
  out << "Idle\n";
  return 0;
}

bool ParseSimArguments(const std::vector<std::string>& args, SimOptions& options,
                       std::string& error) {
  std::vector<std::string> tail;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    const bool hasValue = i + 1 < args.size();
    if (!tail.empty() || a.rfind("--", 0) != 0) {
      tail.push_back(a);
    } else if (a == "--folder" && hasValue) {
      options.folder = args[++i];
    } else if (a == "--language" && hasValue) {
      options.languages = ParseLanguageList(args[++i]);
    } else if (a == "--system" && hasValue) {
      const std::optional<OperatingSystem> system = SystemNamed(args[++i]);
      if (!system) {
        error = "--system needs Windows or Linux";
        return false;
      }
      options.system = *system;
    } else if (a == "--os-version" && hasValue) {
      options.machine.version = args[++i];
    } else if (a == "--distribution" && hasValue) {
      options.machine.distribution = args[++i];
    } else if (a == "--arch" && hasValue) {
      options.machine.arch = args[++i];
    } else if (a == "--program" && hasValue) {
      options.programs.push_back(args[++i]);
    } else if (a == "--product" && hasValue) {
      const std::string& product = args[++i];
      const std::size_t equals = product.rfind('=');
      if (equals == std::string::npos || equals == 0) {
        error = "--product needs NAME=VERSION (the version may be empty)";
        return false;
      }
      options.products.emplace_back(product.substr(0, equals), product.substr(equals + 1));
    } else if (a == "--cwd" && hasValue) {
      options.cwd = args[++i];
    } else if (a == "--screen-width" && hasValue) {
      try {
        options.screenWidth = std::stod(args[++i]);
      } catch (const std::logic_error&) {
        error = "--screen-width needs a number of twips";
        return false;
      }
    } else if (a == "--drive" && hasValue) {
      const std::string& mapping = args[++i];
      if (mapping.size() < 4 || mapping[1] != ':' || mapping[2] != '=' ||
          !std::isalpha(static_cast<unsigned char>(mapping[0]))) {
        error = "--drive needs X:=DIR";
        return false;
      }
      options.drives.emplace_back(mapping[0], mapping.substr(3));
    } else if (a == "--") {
      // What follows is the tail, even when it begins with "--".
      for (++i; i < args.size(); ++i) tail.push_back(args[i]);
      break;
    } else {
      error = "unknown option " + a;
      return false;
    }
  }
  std::string joined;
  for (const std::string& t : tail) joined += (joined.empty() ? "" : " ") + t;
  options.tail = joined;
  return true;
}

}  // namespace pennon
