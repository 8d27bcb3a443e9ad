// Which files a Linux desktop starts as programs, told by their first bytes rather than by the
// exec bit alone: a file system without exec bits of its own (a FAT stick) marks every file
// executable, and a Windows installer on a disc keeps the bit that its author's tool gave it.
#pragma once

#include <string>
#include <string_view>

namespace pennon {

// The bytes that tell: an ELF header's identification and its processor field.
inline constexpr std::size_t kProgramHeadBytes = 20;

// A Linux program of any machine: an ELF file, or a script that names its interpreter ("#!").
bool IsProgramHead(std::string_view head);

// A program that this machine starts itself: a script that names its interpreter, or an ELF file
// of the same class, byte order and processor as `ownHead`, the running program's own first bytes.
// Anything else is a document for the desktop's opener, which offers what can open it (Wine for a
// Windows installer) or says that nothing can.
bool StartsAsProgram(std::string_view head, std::string_view ownHead);

// The first kProgramHeadBytes bytes of a host file (fewer for a shorter one; none when it cannot
// be read).
std::string HostFileHead(const std::string& hostPath);

}  // namespace pennon
