#include "code_signing.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <system_error>

#include "certificate_check.h"
#include "image_command.h"
#include "menufile/utf8_text.h"
#include "scratch_folder.h"

namespace pennon {
namespace fs = std::filesystem;
namespace {

// The password from the first line of its file or from its variable; empty where neither is
// named (a key without one). Nothing, with a message on `err`, where the source is missing.
std::optional<std::string> ReadPassword(const SigningOptions& options, std::ostream& err) {
  if (!options.passwordVariable.empty()) {
    const char* value = std::getenv(options.passwordVariable.c_str());
    if (value && *value) return value;
    err << "pennon-disc: the environment variable " << options.passwordVariable
        << " that --sign-password-env names is not set or empty\n";
    return std::nullopt;
  }
  if (options.passwordFile.empty()) return std::string();
  std::ifstream in(options.passwordFile, std::ios::binary);
  std::string password;
  if (!in || !std::getline(in, password)) {
    err << "pennon-disc: cannot read the password file " << options.passwordFile.string() << '\n';
    return std::nullopt;
  }
  if (password.ends_with('\r')) password.pop_back();
  if (password.empty()) {
    err << "pennon-disc: the password file " << options.passwordFile.string() << " is empty\n";
    return std::nullopt;
  }
  return password;
}

// Writes the password into a new file that only the current user can read.
bool WritePrivateFile(const fs::path& path, const std::string& text) {
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  const std::string line = text + "\n";
  const bool written = write(fd, line.data(), line.size()) == static_cast<ssize_t>(line.size());
  return close(fd) == 0 && written;
}

// The first of the files the options name that is missing; empty when all are there.
std::string MissingFile(const SigningOptions& options, const std::vector<FileToSign>& files) {
  std::error_code ec;
  const std::pair<const fs::path*, const char*> named[] = {
      {&options.pkcs12, "PKCS#12 file"},
      {&options.certificate, "certificate file"},
      {&options.key, "key file"},
      {&options.passwordFile, "password file"},
  };
  for (const auto& [path, what] : named) {
    if (!path->empty() && !fs::is_regular_file(*path, ec)) {
      return "no " + std::string(what) + " " + path->string();
    }
  }
  for (const FileToSign& file : files) {
    if (!fs::is_regular_file(file.program, ec)) return "no program " + file.program.string();
  }
  return {};
}

// The file whose password was asked: the PKCS#12 file, or the key.
const fs::path& Locked(const SigningOptions& options) {
  return options.pkcs12.empty() ? options.key : options.pkcs12;
}

// What a tool's failure means to the author: a wrong or missing password where its output
// speaks of one (osslsigncode: "Wrong password?", openssl: "invalid password?"), else its output.
std::string Failure(const SigningOptions& options, const std::string& what,
                    const std::string& output) {
  const std::string lower = AsciiLower(output);
  if (lower.find("password") != std::string::npos) {
    return "the password does not open " + Locked(options).string() +
           ": a wrong password, or none given (--sign-password-file FILE or "
           "--sign-password-env NAME)";
  }
  if (!options.timestamp.empty() && lower.find("timestamping failed") != std::string::npos) {
    return "the timestamp server " + options.timestamp + " gave no timestamp";
  }
  // OpenSSL's error stack follows the tool's own lines and tells the author nothing more.
  std::string told = what + ":";
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && line.find(":error:") == std::string::npos) told += "\n  " + line;
  }
  return told;
}

// The certificate in PEM for the checks: the one given, or the PKCS#12 file's own, which
// openssl takes out with the password (and so tells a wrong one first).
std::optional<fs::path> CertificateFile(const SigningOptions& options, const SigningTools& tools,
                                        const fs::path& folder, const fs::path& passwordFile,
                                        std::ostream& err) {
  if (options.pkcs12.empty()) return options.certificate;
  const fs::path certificate = folder / "certificate.pem";
  // Without a password, the empty one a PKCS#12 file without a password has.
  const std::string passin = passwordFile.empty() ? "pass:" : "file:" + passwordFile.string();
  std::string output;
  const int status = RunProgram(tools.openssl,
                                {"pkcs12", "-in", options.pkcs12.string(), "-nokeys", "-clcerts",
                                 "-passin", passin, "-out", certificate.string()},
                                &output);
  if (status == -1) {
    err << "pennon-disc: cannot start " << tools.openssl << " (the Debian package openssl)\n";
    return std::nullopt;
  }
  if (status != 0) {
    err << "pennon-disc: "
        << Failure(options, "openssl cannot read " + options.pkcs12.string(), output) << '\n';
    return std::nullopt;
  }
  return certificate;
}

}  // namespace

std::vector<std::string> SignArguments(const SigningOptions& options, const fs::path& passwordFile,
                                       const fs::path& in, const fs::path& out) {
  std::vector<std::string> args = {"sign"};
  if (!options.pkcs12.empty()) {
    args.insert(args.end(), {"-pkcs12", options.pkcs12.string()});
  } else {
    args.insert(args.end(), {"-certs", options.certificate.string(), "-key", options.key.string()});
  }
  if (!passwordFile.empty()) args.insert(args.end(), {"-readpass", passwordFile.string()});
  args.insert(args.end(), {"-h", "sha256"});
  if (!options.timestamp.empty()) args.insert(args.end(), {"-ts", options.timestamp});
  args.insert(args.end(), {"-in", in.string(), "-out", out.string()});
  return args;
}

bool SignPrograms(const SigningOptions& options, const SigningTools& tools,
                  const std::vector<FileToSign>& files, std::ostream& err) {
  const std::string missing = MissingFile(options, files);
  if (!missing.empty()) {
    err << "pennon-disc: " << missing << '\n';
    return false;
  }
  std::optional<std::string> password = ReadPassword(options, err);
  if (!password) return false;
  const ScratchFolder folder;
  if (folder.path().empty()) {
    err << "pennon-disc: cannot make a temporary folder\n";
    return false;
  }
  const fs::path passwordFile = password->empty() ? fs::path() : folder.path() / "password";
  const bool written = passwordFile.empty() || WritePrivateFile(passwordFile, *password);
  std::fill(password->begin(), password->end(), '\0');
  if (!written) {
    err << "pennon-disc: cannot write a private file in " << folder.path().string() << '\n';
    return false;
  }

  const std::optional<fs::path> certificate =
      CertificateFile(options, tools, folder.path(), passwordFile, err);
  if (!certificate) return false;
  const std::string refused = CertificateRefused(
      tools.openssl, *certificate, options.pkcs12.empty() ? options.certificate : options.pkcs12);
  if (!refused.empty()) {
    err << "pennon-disc: " << refused << '\n';
    return false;
  }

  std::error_code ec;
  const auto removeCopies = [&] {
    for (const FileToSign& file : files) fs::remove(file.signedCopy, ec);
  };
  for (const FileToSign& file : files) {
    fs::remove(file.signedCopy, ec);
    std::string output;
    const int status =
        RunProgram(tools.osslsigncode,
                   SignArguments(options, passwordFile, file.program, file.signedCopy), &output);
    if (status != 0) {
      removeCopies();
      err << "pennon-disc: "
          << (status == -1
                  ? "cannot start " + tools.osslsigncode + " (the Debian package osslsigncode)"
                  : Failure(options, "osslsigncode cannot sign " + file.program.string(), output))
          << '\n';
      return false;
    }
    // The copy keeps the program's permissions (its exec bits on a Linux medium).
    fs::permissions(file.signedCopy, fs::status(file.program, ec).permissions(), ec);
  }
  return true;
}

}  // namespace pennon
