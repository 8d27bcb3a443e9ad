// The one Qt platform of a test process, made by main as the pennon program makes its own, with a
// program folder of its own under the temporary folder.
#pragma once

#include <filesystem>

namespace pennon {
class QtPlatform;
}

namespace pennon::test {

void SetTestPlatform(QtPlatform& platform, const std::filesystem::path& programFolder);
QtPlatform& TestPlatform();
const std::filesystem::path& ProgramFolder();

}  // namespace pennon::test
