// Text saved in a Windows code page ("ANSI"), as older editors save menu files, turned into
// UTF-8 by the host's own means: MultiByteToWideChar on Windows; elsewhere our tables for the
// single-byte pages and the C library's iconv for the double-byte ones.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pennon {

// True for the code pages a menu file may be read in: 874, 932, 936, 949, 950, 1250 to 1258.
bool IsMenuCodePage(int codePage);

// The system's ANSI code page: GetACP on Windows, 1252 elsewhere.
int HostAnsiCodePage();

// The bytes read in `codePage` as UTF-8; nullopt when the host cannot decode that page. A byte
// the page leaves undefined becomes the C1 control of its value below 0xA0 (as Windows maps
// them), else U+FFFD; a broken double-byte sequence becomes U+FFFD (on Windows, the page's
// own default character, as the system converts it).
std::optional<std::string> DecodeCodePage(std::string_view bytes, int codePage);

// Decoding by the tables alone, on every host: the single-byte pages; nullopt for the others.
std::optional<std::string> DecodeSingleByteCodePage(std::string_view bytes, int codePage);

}  // namespace pennon
