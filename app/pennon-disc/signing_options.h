// The options that name the author's code-signing certificate, shared by pennon-disc's build
// and sign commands.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace pennon {

// The certificate and its key, as a PKCS#12 file or as a certificate and a key in PEM; where
// the password comes from (never the command line, which every user reads in ps); the
// timestamp server, if any.
struct SigningOptions {
  std::filesystem::path pkcs12{};        // --sign-pkcs12 FILE
  std::filesystem::path certificate{};   // --sign-cert FILE
  std::filesystem::path key{};           // --sign-key FILE
  std::filesystem::path passwordFile{};  // --sign-password-file FILE
  std::string passwordVariable{};        // --sign-password-env NAME
  std::string timestamp{};               // --timestamp URL

  // Whether any of the options was given.
  bool Given() const;
};

// How the option at args[i] was taken: not a signing option, taken (i then stands on its
// value), or one without its value.
enum class OptionTaken { kNotSigning, kTaken, kNoValue };

OptionTaken TakeSigningOption(const std::vector<std::string>& args, std::size_t& i,
                              SigningOptions& options);

// Why the options given cannot go together; empty when they can (none given is fine).
std::string SigningOptionsRefused(const SigningOptions& options);

// The options' lines of a usage text.
extern const char* const kSigningUsage;

}  // namespace pennon
