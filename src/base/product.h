// The program's own fixed texts: its maker's web address, the lines that name the maker and the
// version.
#pragma once

#include <string>
#include <string_view>

#include "base/version.h"

namespace pennon {

// The maker's home page; shown by the splash screen and the menu window's caption, opened by the
// Help menu and the about boxes. It ends in "/" so that page names can follow it.
inline constexpr std::string_view kMakerWebAddress = "http://quillmark.example/";

// "Pennon Version 3.3": the splash's and the disc about box's version line, and the title of the
// menu window's message boxes.
inline std::string VersionTitle() {
  return "Pennon Version " + std::string(kProductVersion);
}

// The copyright notice of the version label.
inline std::string CopyrightNotice() {
  return "Pennon " + std::string(kProductVersion) + " \u00A9 2026 Quillmark New Media";
}

// The program author's credit line, shown by the disc about box when the menu file names no
// maker.
inline constexpr std::string_view kAuthorCredit =
    "Pennon, the disc start-up menu, written by Quillmark New Media";

// The legal warning of the program about box: six lines.
inline constexpr std::string_view kLegalWarning =
    "Warning: this program is protected by copyright law \r\n"
    "and international treaties. \r\n"
    "Unauthorised reproduction or distribution of this \r\n"
    "program, or of any part of it, may result in severe \r\n"
    "civil and criminal penalties, and will be prosecuted \r\n"
    "to the maximum extent possible under the law.\r\n";

}  // namespace pennon
