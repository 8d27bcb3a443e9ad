// The names a medium gives itself: the ISO 9660 volume id, the Joliet volume id Windows shows
// for the drive, and autorun.inf, which names the program, its icon and the drive's label.
#pragma once

#include <string>
#include <string_view>

namespace pennon {

// The label fitted to ISO 9660's volume id: upper-case A-Z, digits and '_', at most 32
// characters. Letters are raised to upper case, every run of other characters becomes one '_',
// none at either end; "PENNON" when nothing is left.
std::string IsoVolumeId(std::string_view label);

// The label fitted to Joliet's volume id: at most 16 UCS-2 characters, without the characters
// Joliet forbids in names (* / : ; ? \ and controls, each made '_') or characters outside the
// basic plane, blanks trimmed at both ends; the ISO volume id when nothing is left.
std::u16string JolietVolumeId(std::string_view label);

// autorun.inf for the Windows programs at the root of the medium, CR LF line ends. [AutoRun]
// opens the 32-bit pennon.exe; with `withAmd64`, [AutoRun.Amd64] follows and opens
// pennon64.exe, which 64-bit Windows takes in preference. Each names its program as the icon,
// and the label both as the drive's label and as the action AutoPlay offers: the menu's title,
// in the menu's own language. Windows reads the file in the system's code page unless it is
// UTF-16 with a byte-order mark: a label of ASCII only gives an ASCII file, any other a UTF-16
// LE one. Line breaks and controls in the label are blanks.
std::string AutorunInf(std::string_view label, bool withAmd64);

}  // namespace pennon
