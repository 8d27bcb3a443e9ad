// The systems that a menu file can give commands for, and the one this program is built for.
#pragma once

namespace pennon {

enum class OperatingSystem { Windows, Linux };

#ifdef _WIN32
inline constexpr OperatingSystem kBuiltForSystem = OperatingSystem::Windows;
#else
inline constexpr OperatingSystem kBuiltForSystem = OperatingSystem::Linux;
#endif

}  // namespace pennon
