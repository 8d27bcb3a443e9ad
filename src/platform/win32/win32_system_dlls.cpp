// The system DLLs loaded from the system folder at their first use.
#include "platform/win32/win32_system_dlls.h"

#include <string>
#include <utility>

#include "platform/runtime_error.h"
#include "platform/win32/win32_text.h"

namespace pennon {
namespace {

constexpr int kErrDllNotLoaded = 48;
constexpr int kErrDllFunctionNotFound = 453;

// A DLL of the system folder, loaded for the rest of the process.
class SystemDll {
 public:
  explicit SystemDll(const wchar_t* name) : name_(name), module_(Load(name)) {
    if (module_ == nullptr) {
      throw RuntimeError(kErrDllNotLoaded, "Error in loading DLL: " + Utf8(name_));
    }
  }

  // Sets `function` to the DLL's function of that name, typed as the system declares it.
  template <typename Function>
  void Find(Function& function, const char* name) const {
    // GetProcAddress answers an untyped pointer; its type is the declaration's.
    function = reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module_, name)));
    if (function == nullptr) {
      throw RuntimeError(kErrDllFunctionNotFound, "Specified DLL function not found: " +
                                                      std::string(name) + " in " + Utf8(name_));
    }
  }

 private:
  // From the system folder only, and the DLLs it needs too. Windows 7 without its 2011 loader
  // update does not know the flag: there the DLL is named by its full path in the system folder.
  static HMODULE Load(const wchar_t* name) {
    if (HMODULE module = LoadLibraryExW(name, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32)) {
      return module;
    }
    wchar_t folder[MAX_PATH];
    const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return nullptr;
    const std::wstring path = std::wstring(folder, length) + L"\\" + name;
    return LoadLibraryExW(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
  }

  std::wstring name_;
  HMODULE module_;
};

// The functions of `calls` that `functions` names (a member and its name), from DLL `name`.
template <typename Calls, typename... Functions>
Calls LoadCalls(const wchar_t* name, std::pair<Functions Calls::*, const char*>... functions) {
  const SystemDll dll(name);
  Calls calls{};
  (dll.Find(calls.*functions.first, functions.second), ...);
  return calls;
}

}  // namespace

const Winmm& WinmmCalls() {
  static const Winmm calls =
      LoadCalls<Winmm>(L"winmm.dll", std::pair{&Winmm::mciGetErrorStringW, "mciGetErrorStringW"},
                       std::pair{&Winmm::mciSendStringW, "mciSendStringW"},
                       std::pair{&Winmm::sndPlaySoundW, "sndPlaySoundW"});
  return calls;
}

const Comctl32& Comctl32Calls() {
  static const Comctl32 calls = LoadCalls<Comctl32>(
      L"comctl32.dll", std::pair{&Comctl32::InitCommonControlsEx, "InitCommonControlsEx"});
  return calls;
}

const Oleacc& OleaccCalls() {
  static const Oleacc calls = LoadCalls<Oleacc>(
      L"oleacc.dll", std::pair{&Oleacc::CreateStdAccessibleObject, "CreateStdAccessibleObject"},
      std::pair{&Oleacc::LresultFromObject, "LresultFromObject"});
  return calls;
}

const Ole32& Ole32Calls() {
  static const Ole32 calls =
      LoadCalls<Ole32>(L"ole32.dll", std::pair{&Ole32::CoDisconnectObject, "CoDisconnectObject"},
                       std::pair{&Ole32::CreateStreamOnHGlobal, "CreateStreamOnHGlobal"},
                       std::pair{&Ole32::OleInitialize, "OleInitialize"},
                       std::pair{&Ole32::OleUninitialize, "OleUninitialize"});
  return calls;
}

const Oleaut32& Oleaut32Calls() {
  static const Oleaut32 calls =
      LoadCalls<Oleaut32>(L"oleaut32.dll", std::pair{&Oleaut32::OleLoadPicture, "OleLoadPicture"},
                          std::pair{&Oleaut32::SysAllocStringLen, "SysAllocStringLen"},
                          std::pair{&Oleaut32::VariantInit, "VariantInit"});
  return calls;
}

const Shell32& Shell32Calls() {
  static const Shell32 calls = LoadCalls<Shell32>(
      L"shell32.dll", std::pair{&Shell32::CommandLineToArgvW, "CommandLineToArgvW"},
      std::pair{&Shell32::ShellExecuteW, "ShellExecuteW"});
  return calls;
}

}  // namespace pennon
