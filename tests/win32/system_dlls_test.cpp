// Every function that the backend loads from a system DLL itself, called once through its typed
// pointer and answering as the system documents. A pointer of the wrong type or calling
// convention breaks the stack or jumps astray here, on the architecture that has the fault.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "media_writer.h"
#include "platform/win32/win32_system_dlls.h"
#include "platform/win32/win32_text.h"
#include "win32_support.h"

namespace pennon::test {
namespace {

// The three calls cover a text lookup, a command string and a sound call, none of which needs a
// media file or an open device.
TEST(SystemDlls, TheMultimediaFunctionsAnswer) {
  const Winmm& winmm = WinmmCalls();
  wchar_t text[128] = {};
  EXPECT_TRUE(winmm.mciGetErrorStringW(MCIERR_INVALID_DEVICE_NAME, text, 128));
  EXPECT_GT(std::wcslen(text), 0U);
  wchar_t reply[16] = {};
  // No device was opened under this alias, so the close must come back with exactly this error
  // code; a mere non-zero result would also let a garbled return value pass.
  EXPECT_EQ(winmm.mciSendStringW(L"close pennon_no_such_alias", reply, 16, nullptr),
            static_cast<MCIERROR>(MCIERR_INVALID_DEVICE_NAME));
  // A null name stops the current sound instead of playing one, so the test stays silent.
  EXPECT_TRUE(winmm.sndPlaySoundW(nullptr, 0));
}

TEST(SystemDlls, TheCommonControlsRegister) {
  // The first member must hold the structure's size, by which the system tells which layout the
  // caller was built with.
  INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_STANDARD_CLASSES};
  EXPECT_TRUE(Comctl32Calls().InitCommonControlsEx(&controls));
}

TEST(SystemDlls, OleDecodesAPictureFromAStreamAndDisconnectsIt) {
  const Ole32& ole32 = Ole32Calls();
  const HRESULT started = ole32.OleInitialize(nullptr);
  // S_FALSE means that OLE was already started on this thread. It counts as success too, and
  // either result has to be matched by one OleUninitialize.
  ASSERT_TRUE(started == S_OK || started == S_FALSE);
  const std::string bytes = media::bmp(5, 3, [](int, int) { return media::Rgb{10, 20, 30}; });
  IStream* stream = nullptr;
  ASSERT_EQ(ole32.CreateStreamOnHGlobal(nullptr, TRUE, &stream), S_OK);
  ULONG written = 0;
  ASSERT_EQ(stream->Write(bytes.data(), static_cast<ULONG>(bytes.size()), &written), S_OK);
  // Writing leaves the position at the end of the stream, and OleLoadPicture reads from the
  // current position: without the seek it would find no picture.
  ASSERT_EQ(stream->Seek(LARGE_INTEGER{}, STREAM_SEEK_SET, nullptr), S_OK);
  IPicture* picture = nullptr;
  ASSERT_EQ(Oleaut32Calls().OleLoadPicture(stream, static_cast<LONG>(bytes.size()), FALSE,
                                           IID_IPicture, reinterpret_cast<void**>(&picture)),
            S_OK);
  SHORT type = PICTYPE_UNINITIALIZED;
  EXPECT_EQ(picture->get_Type(&type), S_OK);
  EXPECT_EQ(type, PICTYPE_BITMAP);
  // Disconnecting cuts off remote connections only; the reference held here remains and is
  // released next.
  EXPECT_EQ(ole32.CoDisconnectObject(picture, 0), S_OK);
  picture->Release();
  stream->Release();
  ole32.OleUninitialize();
}

TEST(SystemDlls, TheAutomationAllocatorAndVariants) {
  const Oleaut32& oleaut32 = Oleaut32Calls();
  // Only the first 5 of the 9 characters are copied and a terminator is added, so "Setup now"
  // becomes "Setup". The length argument is thus seen to arrive.
  BSTR text = oleaut32.SysAllocStringLen(L"Setup now", 5);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(SysStringLen(text), 5U);
  EXPECT_EQ(std::wstring(text), L"Setup");
  SysFreeString(text);
  VARIANT value;
  // Set to something other than VT_EMPTY first, so that the check below can only pass if
  // VariantInit wrote to the variant.
  value.vt = VT_I4;
  oleaut32.VariantInit(&value);
  EXPECT_EQ(value.vt, VT_EMPTY);
}

TEST(SystemDlls, TheStandardAccessibleObjectOfAWindowIsHandedOut) {
  const HWND window = CreateWindowExW(0, L"STATIC", L"Accessible", WS_OVERLAPPEDWINDOW, 0, 0, 100,
                                      100, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  ASSERT_NE(window, nullptr);
  // Handing an object to another process needs COM, as the program has it once on screen.
  const HRESULT started = Ole32Calls().OleInitialize(nullptr);
  ASSERT_TRUE(started == S_OK || started == S_FALSE);
  const Oleacc& oleacc = OleaccCalls();
  // As the window's own accessible object asks for its frame.
  IDispatch* object = nullptr;
  ASSERT_EQ(oleacc.CreateStdAccessibleObject(window, OBJID_WINDOW, IID_IDispatch,
                                             reinterpret_cast<void**>(&object)),
            S_OK);
  // A positive result is a handle to the marshalled object, a negative one an error code. The
  // handle is good for a single ObjectFromLresult.
  const LRESULT handed = oleacc.LresultFromObject(IID_IDispatch, 0, object);
  EXPECT_GT(handed, 0);
  IDispatch* back = nullptr;
  EXPECT_EQ(ObjectFromLresult(handed, IID_IDispatch, 0, reinterpret_cast<void**>(&back)), S_OK);
  if (back != nullptr) back->Release();
  object->Release();
  DestroyWindow(window);
  Ole32Calls().OleUninitialize();
}

TEST(SystemDlls, TheShellSplitsACommandLineAndReportsAMissingFile) {
  const Shell32& shell32 = Shell32Calls();
  int count = 0;
  LPWSTR* words = shell32.CommandLineToArgvW(L"pennon.exe \"My Disc\\menu.pmf\" /debug", &count);
  ASSERT_NE(words, nullptr);
  ASSERT_EQ(count, 3);
  EXPECT_STREQ(words[1], L"My Disc\\menu.pmf");
  // The array and its strings are one block, freed by a single call.
  LocalFree(words);
  const TempFolder folder;
  const std::wstring missing = Wide(folder.path() + "\\no such file.txt");
  // The returned HINSTANCE is really a number: above 32 means success, anything lower is an error
  // code.
  EXPECT_EQ(reinterpret_cast<INT_PTR>(shell32.ShellExecuteW(nullptr, L"open", missing.c_str(),
                                                            nullptr, nullptr, SW_SHOWNORMAL)),
            SE_ERR_FNF);
}

}  // namespace
}  // namespace pennon::test
