#include "platform/start_report.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace pennon {
namespace {

// Sets an environment variable for one test and takes it away again.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const char* value) : name_(name) { Set(value); }
  ~ScopedVariable() { Set(nullptr); }
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  void Set(const char* value) {
#ifdef _WIN32
    _putenv_s(name_, value != nullptr ? value : "");  // an empty value removes it
#else
    if (value != nullptr) {
      setenv(name_, value, 1);
    } else {
      unsetenv(name_);
    }
#endif
  }

  const char* name_;
};

TEST(StartReport, LaunchMomentReadOnlyWhenItIsAWholeNumber) {
  struct Case {
    const char* value;
    std::optional<double> seconds;
  };
  const Case cases[] = {
      {"1765650000.123456", 1765650000.123456},
      {"1765650000", 1765650000.0},
      {"0.5", 0.5},
      // bash's EPOCHREALTIME under a locale with a decimal comma: not a number here.
      {"1765650000,123456", std::nullopt},
      {"", std::nullopt},
      {"soon", std::nullopt},
      {"12s", std::nullopt},
      {" 12", std::nullopt},
  };
  for (const Case& c : cases) {
    ScopedVariable launched("PENNON_LAUNCHED_AT", c.value);
    EXPECT_EQ(LaunchedAtSeconds(), c.seconds) << '"' << c.value << '"';
  }
  EXPECT_EQ(LaunchedAtSeconds(), std::nullopt) << "not set";
}

TEST(StartReport, SwitchOnOnlyForOne) {
  const struct {
    const char* value;
    bool on;
  } cases[] = {{"1", true}, {"0", false}, {"yes", false}, {"10", false}, {"", false}};
  for (const auto& c : cases) {
    ScopedVariable variable("PENNON_TEST_SWITCH", c.value);
    EXPECT_EQ(StartSwitchOn("PENNON_TEST_SWITCH"), c.on) << '"' << c.value << '"';
  }
  EXPECT_FALSE(StartSwitchOn("PENNON_TEST_SWITCH")) << "not set";
}

TEST(StartReport, LineHasTheKeyAndOneDecimalWithAPoint) {
  EXPECT_EQ(StartReportLine("first-paint-ms", 123.456), "first-paint-ms 123.5\n");
  EXPECT_EQ(StartReportLine("first-paint-ms", 7), "first-paint-ms 7.0\n");
  EXPECT_EQ(StartReportLine("movie-first-frame-ms", 0.04), "movie-first-frame-ms 0.0\n");
  EXPECT_EQ(StartReportLine("first-paint-ms", -2.26), "first-paint-ms -2.3\n");
}

}  // namespace
}  // namespace pennon
