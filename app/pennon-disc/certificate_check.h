// What a code-signing certificate must be before it signs: readable, valid today and made for
// signing programs, asked of openssl, started without a shell.
#pragma once

#include <filesystem>
#include <string>

namespace pennon {

// Why the first certificate in the PEM file `certificate` cannot sign programs: it cannot be
// read, it has expired, or its extended key usage lacks codeSigning (Windows trusts no other
// for a program). Empty when it can sign. `named` is the file the author gave, for the message.
std::string CertificateRefused(const std::string& openssl, const std::filesystem::path& certificate,
                               const std::filesystem::path& named);

}  // namespace pennon
