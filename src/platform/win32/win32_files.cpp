// Whole files through CreateFileW and ReadFile.
#include "platform/win32/win32_files.h"

#include <windows.h>

#include <algorithm>

#include "platform/win32/win32_text.h"

namespace pennon {

std::optional<std::string> ReadWholeFile(const std::string& path, std::uint64_t limit) {
  if (path.empty()) return std::nullopt;
  HANDLE file = CreateFileW(Wide(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                            nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return std::nullopt;
  std::optional<std::string> content;
  LARGE_INTEGER size;
  if (GetFileSizeEx(file, &size) && static_cast<std::uint64_t>(size.QuadPart) <= limit) {
    std::string bytes(static_cast<size_t>(size.QuadPart), '\0');
    DWORD read = 0;
    if (bytes.empty() ||
        (ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr) &&
         read == bytes.size())) {
      content = std::move(bytes);
    }
  }
  CloseHandle(file);
  return content;
}

std::optional<FileStart> ReadFileStart(const std::string& path, std::size_t length) {
  if (path.empty()) return std::nullopt;
  HANDLE file = CreateFileW(Wide(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                            nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return std::nullopt;
  std::optional<FileStart> start;
  LARGE_INTEGER size;
  if (GetFileSizeEx(file, &size)) {
    std::string bytes(static_cast<std::size_t>(std::min<LONGLONG>(size.QuadPart, length)), '\0');
    DWORD read = 0;
    if (bytes.empty() ||
        ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr)) {
      bytes.resize(read);
      start = FileStart{std::move(bytes), static_cast<std::uint64_t>(size.QuadPart)};
    }
  }
  CloseHandle(file);
  return start;
}

}  // namespace pennon
