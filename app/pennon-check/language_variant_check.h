// Language variants in pennon-check: the variants found beside a menu file, and the warnings
// where a variant differs from its file in what the user can reach.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "diagnostic.h"
#include "platform/platform.h"

namespace pennon {

struct LanguageVariant {
  std::string hostPath;
  std::string tag;  // as the file's name carries it
};

// Whether the text is a language tag as a variant's name carries it: a language subtag of two or
// three letters, then subtags of two to eight letters or digits, joined by '-'.
bool IsLanguageTag(std::string_view tag);

// The variants of a menu file in its folder, "<stem>.<tag><extension>" for a language tag
// ("de", "de-AT", "pt-BR"), in any letter case; sorted by name.
std::vector<LanguageVariant> FindLanguageVariants(const std::string& hostPath);

// Appends a warning, under the variant's name, for each button visible in only one of the two
// files, each command of a button visible in both (and RunOnOpen=, RunOnClose=) that differs,
// and each file that only one of them names. A message ("alert:") is text to translate, not a
// target; a "SETFILE=" target with the variant's own tag counts as the same target. A key that
// the variant marks with a comment line "#OwnLanguage=KEY=" differs on purpose and is not
// reported; a mark that names no key is.
void CompareLanguageVariant(RunTime& runTime, const std::string& basePath,
                            const std::string& baseDisplay, const LanguageVariant& variant,
                            const std::string& variantDisplay, std::vector<Diagnostic>& out);

}  // namespace pennon
