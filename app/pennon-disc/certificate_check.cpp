/*
 * Asks openssl about a certificate in two runs and turns the first obstacle into a message. The
 * first run shows that the file can be read and prints the end date and key usage, which the later
 * steps search; the second tests the expiry.
 */
#include "certificate_check.h"

#include "image_command.h"

namespace pennon {
namespace fs = std::filesystem;
std::string CertificateRefused(const std::string& openssl, const fs::path& certificate,
                               const fs::path& named) {
  const std::string in = certificate.string();
  std::string details;
  const int read = RunProgram(
      openssl, {"x509", "-in", in, "-noout", "-enddate", "-ext", "extendedKeyUsage"}, &details);
  // RunProgram's -1 means that openssl did not start; any other non-zero status is openssl's own
  // refusal.
  if (read == -1) return "cannot start " + openssl + " (the Debian package openssl)";
  if (read != 0) return named.string() + " holds no certificate that openssl can read";
  // -checkend 0 answers 1 for a certificate whose end date has passed.
  std::string ignored;
  if (RunProgram(openssl, {"x509", "-in", in, "-noout", "-checkend", "0"}, &ignored) != 0) {
    const std::size_t date = details.find("notAfter=");
    // The 9 is the length of "notAfter="; the date runs to the end of its line.
    const std::string end = date == std::string::npos
                                ? ""
                                : details.substr(date + 9, details.find('\n', date) - date - 9);
    return "the certificate in " + named.string() + " expired on " + end +
           "; Windows trusts no signature made with it";
  }
  // In its text output openssl writes the codeSigning usage as "Code Signing".
  if (details.find("Code Signing") == std::string::npos) {
    return "the certificate in " + named.string() +
           " is not for code signing (its extended key usage lacks codeSigning); Windows trusts "
           "no program signed with it";
  }
  return {};
}

}  // namespace pennon
