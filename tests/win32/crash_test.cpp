// A program of the tests that crashes ends at once: a crashing test fails in seconds, with the
// backtrace in its output, rather than hang until its time runs out.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

namespace pennon::test {
namespace {

// The full name of a program beside this test's own.
std::wstring Beside(const std::wstring& name) {
  wchar_t self[MAX_PATH];
  const DWORD length = GetModuleFileNameW(nullptr, self, MAX_PATH);
  std::wstring path(self, length);
  return path.substr(0, path.find_last_of(L"\\/") + 1) + name;
}

TEST(CrashUnderWine, ANullCallEndsItsProgramAtOnce) {
  std::wstring command = L"\"" + Beside(L"pennon-null-call.exe") + L"\"";
  STARTUPINFOW start{};
  start.cb = sizeof(start);
  PROCESS_INFORMATION process{};
  ASSERT_TRUE(CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                             &start, &process));
  CloseHandle(process.hThread);
  const DWORD waited = WaitForSingleObject(process.hProcess, 20000);
  if (waited != WAIT_OBJECT_0) TerminateProcess(process.hProcess, 1);
  DWORD status = 0;
  GetExitCodeProcess(process.hProcess, &status);
  CloseHandle(process.hProcess);
  EXPECT_EQ(waited, WAIT_OBJECT_0) << "the crashed program still ran after 20 s";
  EXPECT_NE(status, 0U);
}

}  // namespace
}  // namespace pennon::test
