// Signs Windows programs with the author's code-signing certificate, so that Windows names the
// publisher instead of warning of an unknown program: osslsigncode, started without a shell.
#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "signing_options.h"

namespace pennon {

// The programs that sign and check, looked for on PATH.
struct SigningTools {
  std::string osslsigncode = "osslsigncode";
  std::string openssl = "openssl";
};

// A program to sign, and where its signed copy goes; the program itself is never changed.
struct FileToSign {
  std::filesystem::path program;
  std::filesystem::path signedCopy;
};

// osslsigncode's arguments, after its name, that sign `in` into `out` with SHA-256: the key as
// the options name it, the password read from `passwordFile` (none where it is empty; never
// the password itself, which every user would read in ps), dated by the timestamp server
// where one is named.
std::vector<std::string> SignArguments(const SigningOptions& options,
                                       const std::filesystem::path& passwordFile,
                                       const std::filesystem::path& in,
                                       const std::filesystem::path& out);

// Signs each program into its copy with the options (which SigningOptionsRefused accepts).
// First the files named must exist, the password must open the key and the certificate must be
// valid today and made for code signing. The password is handed over in a file readable by the
// current user alone, in a private folder removed before this returns. False with a message on
// `err` at the first failure; no signed copy is left then.
bool SignPrograms(const SigningOptions& options, const SigningTools& tools,
                  const std::vector<FileToSign>& files, std::ostream& err);

}  // namespace pennon
