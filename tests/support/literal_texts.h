// Texts from menu files that a toolkit or a shell could read as something else: each reaches the
// screen or the system exactly as written.
#pragma once

namespace pennon::test {

// Taken for markup, an entity or a mnemonic, they would lose characters: tool tips show them as
// written.
inline constexpr const char* kLiteralTexts[] = {
    "<b>bold</b>",             // a tag Qt knows
    "Run <Setup> now",         // a word in angle brackets
    "<i>Run</i> <Setup> now",  // the same after a tag Qt knows, where it would be lost
    "Fish &amp; chips",        // an entity
    "&lt;i&gt; stays",         // an entity Qt takes for a sign of markup
    "Save & E&xit",            // mnemonic marks
};

// Names of documents and programs on a disc that a shell would split, expand or take for an
// option: each is opened or started as that one file.
inline constexpr const char* kOddFileNames[] = {
    "read me.txt",
    "-n.txt",
    "a;b$(touch pwned)`touch x`&'q\".txt",
};

}  // namespace pennon::test
