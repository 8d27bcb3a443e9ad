/*
 * Collects the code-signing options from a command line and checks that they fit together. A
 * caller offers an argument to TakeSigningOption, which fills one field and steps onto the value;
 * once all are read, SigningOptionsRefused judges the whole set, since the options may come in any
 * order. Files are only named here, not opened.
 */
#include "signing_options.h"

namespace pennon {

const char* const kSigningUsage =
    "  --sign-pkcs12 FILE         sign pennon.exe and pennon64.exe with the code-signing\n"
    "                             certificate and key in this PKCS#12 file (.p12, .pfx)\n"
    "  --sign-cert FILE --sign-key FILE\n"
    "                             the same with the certificate (and its chain) and the key\n"
    "                             in PEM files\n"
    "  --sign-password-file FILE  the key's password: the first line of FILE\n"
    "  --sign-password-env NAME   the key's password: the environment variable NAME\n"
    "  --timestamp URL            have the signature dated by this RFC 3161 timestamp server,\n"
    "                             so that it stays valid after the certificate expires\n";

// A password or a timestamp alone counts too, so that SigningOptionsRefused can refuse it for want
// of a certificate.
bool SigningOptions::Given() const {
  return !pkcs12.empty() || !certificate.empty() || !key.empty() || !passwordFile.empty() ||
         !passwordVariable.empty() || !timestamp.empty();
}

OptionTaken TakeSigningOption(const std::vector<std::string>& args, std::size_t& i,
                              SigningOptions& options) {
  const std::string& a = args[i];
  std::string* text = a == "--sign-password-env" ? &options.passwordVariable
                      : a == "--timestamp"       ? &options.timestamp
                                                 : nullptr;
  // At most one of text and path is set, as no name stands in both chains; a repeated option
  // overwrites its earlier value.
  std::filesystem::path* path = a == "--sign-pkcs12"          ? &options.pkcs12
                                : a == "--sign-cert"          ? &options.certificate
                                : a == "--sign-key"           ? &options.key
                                : a == "--sign-password-file" ? &options.passwordFile
                                                              : nullptr;
  if (!text && !path) return OptionTaken::kNotSigning;
  // An empty value would read as the option not given.
  if (i + 1 >= args.size() || args[i + 1].empty()) return OptionTaken::kNoValue;
  // i moves only on success: with --sign-key at 0 and k.pem at 1 it ends at 1, so a loop's own
  // step then reaches 2.
  ++i;
  if (text) *text = args[i];
  if (path) *path = args[i];
  return OptionTaken::kTaken;
}

std::string SigningOptionsRefused(const SigningOptions& options) {
  if (!options.Given()) return {};
  if (!options.pkcs12.empty() && (!options.certificate.empty() || !options.key.empty())) {
    return "--sign-pkcs12 and --sign-cert/--sign-key name the certificate twice; give one";
  }
  // A lone --timestamp ends here, as does --sign-cert without --sign-key.
  if (options.pkcs12.empty() && (options.certificate.empty() || options.key.empty())) {
    return "signing needs --sign-pkcs12 FILE, or both --sign-cert FILE and --sign-key FILE";
  }
  if (!options.passwordFile.empty() && !options.passwordVariable.empty()) {
    return "--sign-password-file and --sign-password-env name the password twice; give one";
  }
  return {};
}

}  // namespace pennon
