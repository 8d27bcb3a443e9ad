// The run time on Windows.
#include "platform/win32/win32_run_time.h"

#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <utility>

#include "platform/language_list.h"
#include "platform/win32/win32_files.h"
#include "platform/win32/win32_machine.h"
#include "platform/win32/win32_text.h"
#include "platform/win32/win32_ui.h"

namespace pennon {
namespace {

[[noreturn]] void ExitNow(int status) {
  std::fflush(nullptr);
  ExitProcess(static_cast<UINT>(status));
}

bool IsBlank(wchar_t c) {
  return c == L' ' || c == L'\t';
}

std::string ModulePath() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length < path.size()) {
      path.resize(length);
      return Utf8(path);
    }
    path.resize(path.size() * 2);
  }
}

}  // namespace

std::wstring CommandLineTailOf(std::wstring_view commandLine) {
  size_t i = 0;
  if (!commandLine.empty() && commandLine[0] == L'"') {
    const size_t close = commandLine.find(L'"', 1);
    i = close == std::wstring_view::npos ? commandLine.size() : close + 1;
  }
  while (i < commandLine.size() && !IsBlank(commandLine[i])) ++i;
  while (i < commandLine.size() && IsBlank(commandLine[i])) ++i;
  return std::wstring(commandLine.substr(i));
}

std::string FolderOf(std::string_view modulePath) {
  const size_t slash = modulePath.find_last_of('\\');
  if (slash == std::string_view::npos) return std::string(modulePath);
  std::string folder(modulePath.substr(0, slash));
  if (folder.size() == 2 && folder[1] == ':') folder += '\\';
  return folder;
}

Win32RunTime::Win32RunTime(Win32Ui& ui, std::string programFolder, std::wstring commandLine)
    : ui_(ui), programFolder_(std::move(programFolder)), commandLine_(std::move(commandLine)) {}

std::string Win32RunTime::CommandLineTail() {
  return Utf8(CommandLineTailOf(commandLine_.empty() ? GetCommandLineW() : commandLine_));
}

std::string Win32RunTime::ProgramFolder() {
  return programFolder_.empty() ? FolderOf(ModulePath()) : programFolder_;
}

std::string Win32RunTime::DriveRoot() {
  return ProgramFolder().substr(0, 3);
}

OperatingSystem Win32RunTime::System() {
  return OperatingSystem::Windows;
}

MachineFacts Win32RunTime::Machine() {
  return ThisWindowsMachine();
}

bool Win32RunTime::PathExists(const std::string& path) {
  return WindowsPathExists(path);
}

bool Win32RunTime::ProgramOnSearchPath(const std::string& name) {
  return WindowsProgramOnSearchPath(name);
}

std::optional<std::string> Win32RunTime::InstalledProduct(const std::string& name) {
  return WindowsInstalledProduct(name);
}

std::vector<std::string> Win32RunTime::UserLanguages() {
  if (std::optional<std::vector<std::string>> setting = LanguageListFromEnvironment()) {
    return *setting;
  }
  // A list of tags, each ended by a null character, then one more.
  ULONG count = 0;
  ULONG size = 0;
  if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, nullptr, &size) || size == 0) {
    return {};
  }
  std::wstring buffer(size, L'\0');
  if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, buffer.data(), &size)) return {};
  std::vector<std::string> languages;
  for (const wchar_t* tag = buffer.c_str(); *tag != L'\0'; tag += std::wcslen(tag) + 1) {
    std::string normal = NormalizeLanguageTag(Utf8(tag));
    if (!normal.empty()) languages.push_back(std::move(normal));
  }
  return languages;
}

bool Win32RunTime::FileExists(const std::string& path) {
  if (path.empty()) return false;
  const DWORD attributes = GetFileAttributesW(Wide(path).c_str());
  constexpr DWORD kNotNormal =
      FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & kNotNormal) == 0;
}

std::string Win32RunTime::ReadInputFile(const std::string& path) {
  std::optional<std::string> content = ReadWholeFile(path);
  if (!content) throw RuntimeError::FileNotFound(path);
  return std::move(*content);
}

void Win32RunTime::DoEvents() {
  ui_.PumpWaiting();
}

void Win32RunTime::End() {
  ExitNow(0);
}

void Win32RunTime::Fail(const RuntimeError& error) {
  MessageBoxW(nullptr, Wide(error.BoxText()).c_str(), L"Pennon",
              MB_OK | MB_ICONSTOP | MB_TASKMODAL | MB_SETFOREGROUND);
  ExitNow(1);
}

}  // namespace pennon
