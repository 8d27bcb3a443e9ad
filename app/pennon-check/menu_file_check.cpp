#include "menu_file_check.h"

#include <filesystem>
#include <optional>

#include "base/path_rules.h"
#include "checker_text.h"
#include "encoding_check.h"
#include "key_suggestion.h"
#include "medium_reference.h"
#include "menufile/command_syntax.h"
#include "menufile/conditions.h"
#include "menufile/conversions.h"
#include "menufile/key_table.h"
#include "menufile/menu_item_reader.h"
#include "menufile/utf8_text.h"
#include "menufile/value_syntax.h"
#include "movie/avi_movie.h"
#include "platform/property.h"
#include "platform/runtime_error.h"
#include "referenced_file.h"
#include "value_hints.h"

namespace pennon {
namespace {

// The prefix of `text` that equals `prefix` ignoring letter case but not exactly.
bool HasPrefixInOtherCase(std::string_view text, std::string_view prefix) {
  const std::string head = LeftChars(text, CharCount(prefix));
  return head != prefix && AsciiLower(head) == AsciiLower(prefix);
}

bool IsTrueOrFalse(std::string_view v) {
  return v == "True" || v == "False";
}

bool IsSizeKey(const KeyMatch& m) {
  if (m.isButton) return m.field == ButtonField::Length || m.field == ButtonField::Height;
  switch (m.windowKey) {
    case WindowKey::TitleHeight:
    case WindowKey::TitleWidth:
    case WindowKey::MeHeight:
    case WindowKey::MeWidth:
    case WindowKey::SplashHeight:
    case WindowKey::SplashWidth:
    case WindowKey::SplashTextHeight:
    case WindowKey::SplashTextWidth:
      return true;
    default:
      return false;
  }
}

struct Position {
  int line = 1;
  int column = 1;
};

struct PendingValue {
  Position at;
  std::string key;
  std::string value;
};

class FileChecker {
 public:
  FileChecker(DiscRunTime& disc, std::string display, const CarriedSettings& before,
              std::vector<Diagnostic>& out)
      : disc_(disc), display_(std::move(display)), out_(out), before_(before) {
    result_.after = before;
  }

  MenuFileResult Run(const std::string& path);

 private:
  void Report(Severity severity, Position at, std::string message, std::string key = {}) {
    out_.push_back({display_, at.line, at.column, severity, std::move(message), std::move(key)});
  }
  void Warn(std::string message) { Report(Severity::Warning, at_, std::move(message), key_); }
  void Fail(std::string message) { Report(Severity::Error, at_, std::move(message), key_); }
  void ReportAll(const std::vector<Finding>& findings) {
    for (const Finding& f : findings) Report(f.severity, at_, f.message, key_);
  }

  void Item(const std::string& item);
  void Unrecognised(const std::string& item);
  void Entry(const KeyMatch& m);
  void BySyntax(const KeyMatch& m);
  void WindowKeyRules(const KeyMatch& m);
  void ButtonKeyRules(const KeyMatch& m);
  void SwitchWithFileValue(const KeyMatch& m, const std::string& kind);
  void ButtonCommand(int button, const std::string& command);
  void OpenCloseCommand(const std::string& command);
  // A command that begins with the kind's prefix in other letter case goes to the shell whole.
  void PrefixInOtherCase(const std::string& command, CommandKind kind);
  // A Linux command that names a Windows program, which Linux cannot start.
  void WindowsProgramForLinux(std::optional<OperatingSystem> system, const std::string& command);
  void ExitCommand(const std::string& command);
  // A file the menu names: off the medium or missing is an error, other letter case a warning.
  void NamedFile(const std::string& kind, const std::string& name, const std::string& path);
  // A picture pennon loads: missing or not a picture stops it.
  void LoadedPicture(const std::string& name, const std::string& path);
  // The splash and the intro movie that the menu before this one turned on and this file does
  // not set again: they act again at this file's load.
  void CarriedOver();
  void Finish();

  DiscRunTime& disc_;
  std::string display_;
  std::vector<Diagnostic>& out_;
  const CarriedSettings before_;
  MenuFileResult result_;

  Position at_;      // the item being checked
  std::string key_;  // its key, when it has one
  int previousLine_ = 0;
  std::string previousKey_;
  int commentLine_ = 0;  // the line of the last comment

  bool highLight_ = false;                               // reset at every load
  std::optional<std::pair<bool, int>> firstShowSplash_;  // its truth and its line
  bool movieSet_ = false;                                // a PlayIntroMovie= line that acts
  std::vector<Position> autoWidths_;                     // "Title.Width=Auto" while not full screen
  std::vector<PendingValue> highColours_;
  std::vector<PendingValue> splashPictures_;
};

MenuFileResult FileChecker::Run(const std::string& path) {
  MenuItemReader reader(disc_);
  if (auto error = Attempt([&] { reader.OpenMenuFile(path); })) {
    Report(Severity::Error, {},
           "cannot open the menu file (" + ShownPath(disc_.Find(path).hostPath) +
               "): pennon stops with run-time error 53");
    return result_;
  }
  result_.opened = true;
  result_.encoding = EncodingName(reader.readEncoding());
  if (auto finding = EncodingFinding(reader.readEncoding(), display_)) out_.push_back(*finding);
  do {
    std::string item;
    if (auto error = Attempt([&] { item = reader.NextItem(); })) {
      const Position at{std::max(reader.ItemLine(), 1), std::max(reader.ItemColumn(), 1)};
      Report(Severity::Error, at,
             reader.ItemLine() == 0
                 ? "the file holds no entry: pennon stops with run-time error 62 (Input past end "
                   "of file)"
                 : "a double quote opens an item that no quote closes: pennon stops with run-time "
                   "error 62 (Input past end of file)");
      return result_;  // pennon stops here
    }
    at_ = {reader.ItemLine(), reader.ItemColumn()};
    Item(item);
  } while (!reader.AtEndOfFile());
  reader.CloseMenuFile();
  Finish();
  return result_;
}

void FileChecker::Item(const std::string& item) {
  key_.clear();
  if (IsComment(item)) {
    commentLine_ = at_.line;
  } else {
    if (const std::optional<KeyMatch> m = MatchKey(item)) {
      key_ = std::string(m->key);
      if (commentLine_ == at_.line) {
        Warn("a comma in the comment on this line ended the comment here, and " + Quoted(item) +
             " is read as an entry and acts: leave the comma out or put the whole comment in "
             "double quotes");
      }
      Entry(*m);
    } else {
      Unrecognised(item);
    }
  }
  previousLine_ = at_.line;
  previousKey_ = key_;
}

void FileChecker::Unrecognised(const std::string& item) {
  const bool sameLine = previousLine_ == at_.line;
  if (item.empty()) {
    Warn(sameLine ? "a comma with nothing after it leaves an empty entry, which debug mode reports"
                  : "an empty line is an entry of its own, which debug mode reports");
  } else if (sameLine && !previousKey_.empty()) {
    Report(Severity::Warning, at_,
           "a comma ended the value of " + previousKey_ + " here; " + Quoted(item) +
               " is read as an entry of its own and not recognised: put the whole entry in double "
               "quotes",
           previousKey_);
  } else if (commentLine_ == at_.line) {
    Warn("unrecognised entry " + Quoted(item) +
         " (debug mode reports it): a comma in the comment on this line ended the comment here, "
         "and the rest is read as an entry: leave the comma out or put the whole comment in "
         "double quotes");
  } else if (const std::optional<std::string> key = SuggestKey(item)) {
    Report(Severity::Warning, at_,
           "unrecognised entry " + Quoted(item) + " (debug mode reports it); did you mean " + *key +
               "?",
           *key);
  } else {
    Warn("unrecognised entry " + Quoted(item) +
         " (debug mode reports it): not a key, and comments begin with #");
  }
}

void FileChecker::Entry(const KeyMatch& m) {
  BySyntax(m);
  if (m.isButton) {
    ButtonKeyRules(m);
  } else {
    WindowKeyRules(m);
  }
}

void FileChecker::BySyntax(const KeyMatch& m) {
  const std::string& v = m.value;
  switch (m.syntax) {
    case KeySyntax::TitleWidth:
      if (TitleWidthIsAuto(v)) {
        if (!result_.after.fullScreen) autoWidths_.push_back(at_);
        break;
      }
      [[fallthrough]];
    case KeySyntax::Number: {
      const double twips = Val(v);
      if (Attempt([&] { CheckMeasure(IsSizeKey(m) ? Prop::Width : Prop::Left, twips); })) {
        Fail(Quoted(v) + " is a measure the window refuses: pennon stops with run-time error 380");
      }
      break;
    }
    case KeySyntax::FontSize:
      if (auto error = Attempt([&] { CheckFontSize(ToDoubleStrict(v)); })) {
        Fail("font size " + Quoted(v) +
             (error->number() == kErrInvalidProperty ? " is outside 0 to 2048 points"
                                                     : " is not a number") +
             ": pennon stops with run-time error " + std::to_string(error->number()));
      }
      break;
    case KeySyntax::ColourNumber:
      if (m.isButton && m.field == ButtonField::HighColor) {
        highColours_.push_back({at_, key_, v});
      } else if (auto error = Attempt([&] { ToLongStrict(v); })) {
        Fail("colour " + Quoted(v) + " is not a 32-bit number: pennon stops with run-time error " +
             std::to_string(error->number()) + ColourHint(v));
      }
      break;
    case KeySyntax::Switch:
      if (!IsTrueOrFalse(v)) Warn(Quoted(v) + " is not exactly True or False: it counts as False");
      break;
    case KeySyntax::HideSwitch:
      if (!IsTrueOrFalse(v)) {
        Warn(Quoted(v) + " is not exactly True or False: the button stays visible");
      }
      break;
    case KeySyntax::ExitFlag:
      if (!IsTrueOrFalse(v)) {
        Warn(Quoted(v) + " is not exactly True or False: it " +
             (ExitFlagIsTrue(v) ? "counts as True" : "does nothing"));
      }
      break;
    case KeySyntax::HavePicture:
      if (!IsTrueOrFalse(v)) {
        Warn(Quoted(v) + " is not exactly True or False: it " +
             (HavePictureIsTrue(v) ? "counts as True (only its end is read)" : "does nothing"));
      }
      if (HavePictureIsTrue(v)) result_.after.havePicture = true;
      break;
    case KeySyntax::AlignWord:
      if (!AlignWord(v)) {
        Warn(Quoted(v) + " is not Centre, Center, Left or Right: the alignment stays as it was");
      }
      break;
    case KeySyntax::SystemList: {
      const SystemList list = ReadSystemList(v);
      for (const std::string& word : list.unknown) {
        Warn(Quoted(word) + " is not Windows or Linux: it is left out");
      }
      if (list.systems.empty()) Warn("names no system: the button shows on every system");
      break;
    }
    case KeySyntax::Conditions:
      for (const ConditionError& error : ReadConditions(v).errors) {
        Fail("condition " + Quoted(error.term) + " cannot be read (" + error.why +
             "): the button never shows");
      }
      break;
    case KeySyntax::SwitchWithFile:
    case KeySyntax::Text:
    case KeySyntax::FileName:
    case KeySyntax::Command:
      break;  // by key, below
  }
}

void FileChecker::WindowKeyRules(const KeyMatch& m) {
  const std::string& v = m.value;
  switch (m.windowKey) {
    case WindowKey::Title:
      if (const std::optional<std::string> cut = TitleCutWarning(v)) Warn(*cut);
      break;
    case WindowKey::ShowSplash: {
      const bool shown = SwitchIsTrue(v);
      if (!firstShowSplash_) {
        firstShowSplash_ = {shown, at_.line};
      } else if (firstShowSplash_->first != shown) {
        Warn("contradicts the ShowSplash= line " + std::to_string(firstShowSplash_->second) +
             ": the menu takes the last line, the splash closes at the first that is not True");
      }
      result_.after.showSplash = shown;
      result_.after.splashFrom = display_;
      break;
    }
    case WindowKey::FullScreen:
      if (SwitchIsTrue(v)) {
        for (const Position& p : autoWidths_) {
          Report(Severity::Warning, p,
                 "Title.Width=Auto comes before FullScreen=True (line " + std::to_string(at_.line) +
                     "): the banner takes the window's width, not the screen's",
                 std::string(WindowKeyText(WindowKey::TitleWidth)));
        }
        autoWidths_.clear();
        result_.after.fullScreen = true;
      }
      break;
    case WindowKey::HighLight:
      highLight_ = SwitchIsTrue(v);
      break;
    case WindowKey::MainBackPicture:
      if (result_.after.havePicture) {
        LoadedPicture(v, InProgramFolder(disc_, v));
      } else {
        Warn("Main.BackPicture= comes before any Main.HavePicture=True: no picture is loaded");
        NamedFile("picture", v, InProgramFolder(disc_, v));
      }
      break;
    case WindowKey::SplashPic:
      splashPictures_.push_back({at_, key_, v});
      break;
    case WindowKey::WelcomeSound:
    case WindowKey::BgSound:
      SwitchWithFileValue(m, "sound");
      break;
    case WindowKey::PlayIntroMovie:
      SwitchWithFileValue(m, "movie");
      if (SwitchWithFile(v)) {
        movieSet_ = true;
        result_.after.movie = {v, display_};
      }
      break;
    case WindowKey::RunOnOpen:
    case WindowKey::RunOnClose:
    case WindowKey::RunOnOpenWindows:
    case WindowKey::RunOnOpenLinux:
    case WindowKey::RunOnCloseWindows:
    case WindowKey::RunOnCloseLinux:
      OpenCloseCommand(v);
      WindowsProgramForLinux(CommandSystem(m.windowKey), v);
      break;
    default:
      break;
  }
}

void FileChecker::ButtonKeyRules(const KeyMatch& m) {
  switch (m.field) {
    case ButtonField::OverSound:
    case ButtonField::ClickSound:
      NamedFile("sound", m.value, m.value);
      break;
    case ButtonField::Command:
      if (m.button == kExitButton) {
        ExitCommand(m.value);
      } else {
        ButtonCommand(m.button, m.value);
      }
      break;
    case ButtonField::WindowsCommand:
    case ButtonField::LinuxCommand:
      ButtonCommand(m.button, m.value);
      WindowsProgramForLinux(CommandSystem(m.field), m.value);
      break;
    default:
      break;
  }
}

void FileChecker::SwitchWithFileValue(const KeyMatch& m, const std::string& kind) {
  const std::string& v = m.value;
  if (v == "False") return;
  const std::optional<std::string> file = SwitchWithFile(v);
  if (!file) {
    Warn(Quoted(v) + " is neither 'True " + kind + "-file' nor False: it does nothing");
    return;
  }
  if (CharCount(v) >= 5 && LeftChars(MidChars(v, 5), 1) != " ") {
    Warn("the character after True is skipped, whatever it is: the " + kind + " is " +
         Quoted(*file));
  }
  if (file->empty()) {
    Warn("no " + kind + " file after True");
    return;
  }
  const std::string path =
      m.windowKey == WindowKey::PlayIntroMovie ? ResolveMoviePath(*file, disc_) : *file;
  NamedFile(kind, *file, path);
}

void FileChecker::ButtonCommand(int button, const std::string& command) {
  const CommandForm form = ClassifyCommand(command);
  if (form.kind == CommandKind::SwitchMenu) {
    result_.switches.push_back({button, form.rest, at_.line, at_.column});
  } else if (form.kind != CommandKind::Alert) {
    for (const CommandKind kind : kPrefixedCommandKinds) PrefixInOtherCase(command, kind);
    ReportAll(CheckCommandTarget(disc_, command));
  }
}

void FileChecker::OpenCloseCommand(const std::string& command) {
  if (IsPathCommand(ClassifyCommand(command).kind)) {
    ReportAll(CheckCommandTarget(disc_, command));
    return;
  }
  for (const CommandKind kind : kPrefixedCommandKinds) {
    const std::string_view prefix = CommandPrefix(kind);
    if (IsPathCommand(kind)) {
      PrefixInOtherCase(command, kind);
    } else if (AsciiLower(LeftChars(command, CharCount(prefix))) == AsciiLower(prefix)) {
      Warn(std::string(prefix) +
           " works only in a button's command: here the whole text goes to the shell");
    }
  }
  ReportAll(CheckCommandTarget(disc_, command));
}

void FileChecker::WindowsProgramForLinux(std::optional<OperatingSystem> system,
                                         const std::string& command) {
  const std::string lower = AsciiLower(command);
  if (system == OperatingSystem::Linux && (lower.ends_with(".exe") || lower.ends_with(".msi"))) {
    Warn(Quoted(command) + " is a Windows program, and this is the command for Linux");
  }
}

void FileChecker::PrefixInOtherCase(const std::string& command, CommandKind kind) {
  const std::string_view prefix = CommandPrefix(kind);
  if (HasPrefixInOtherCase(command, prefix)) {
    Warn(Quoted(LeftChars(command, CharCount(prefix))) + " is not the prefix " +
         std::string(prefix) + " (letter case counts): the whole text goes to the shell");
  }
}

void FileChecker::ExitCommand(const std::string& command) {
  result_.after.exitCommandSet = true;
  if (ClassifyExitCommand(command) != ExitCommandKind::Other) return;
  std::string hint;
  for (const std::string_view word : {kExitWord, kExitConfirmWord}) {
    if (AsciiLower(command) == AsciiLower(word)) {
      hint = " (write " + std::string(word) + ": letter case counts)";
    }
  }
  Warn("the exit button's command " + Quoted(command) + " is neither " + std::string(kExitWord) +
       " nor " + std::string(kExitConfirmWord) + hint +
       ": the button shows an error box, then ends the program");
}

void FileChecker::NamedFile(const std::string& kind, const std::string& name,
                            const std::string& path) {
  const FileUse use = kind == "sound"     ? FileUse::Sound
                      : kind == "movie"   ? FileUse::Movie
                      : kind == "picture" ? FileUse::Picture
                                          : FileUse::Opened;
  ReportAll(CheckNamedFile(disc_, use, kind, name, path));
}

void FileChecker::LoadedPicture(const std::string& name, const std::string& path) {
  if (const Reference where = Locate(disc_, path); where.place == Place::Outside) {
    Fail("picture " + Quoted(name) + " is not on the medium: " + where.why);
    return;
  }
  const FileLookup found = disc_.Find(path);
  if (found.presence == Presence::Missing) {
    Fail("picture " + Quoted(name) + " is missing (looked for " + ShownPath(found.hostPath) +
         "): pennon stops with run-time error 53");
    return;
  }
  std::string bytes;
  if (Attempt([&] { bytes = disc_.ReadInputFile(path); }) || !LooksLikePictureData(bytes)) {
    Fail("picture " + Quoted(name) +
         " is not a BMP, JPEG, GIF, PNG or icon file: pennon stops "
         "with run-time error 481");
  }
  if (found.presence == Presence::OtherCase) NamedFile("picture", name, path);
}

void FileChecker::CarriedOver() {
  if (before_.showSplash && !firstShowSplash_) {
    Report(Severity::Warning, {},
           "ShowSplash=True carries over from " + before_.splashFrom +
               ": the splash shows again before this menu, with this file's splash keys (the "
               "program's default texts where it has none); write ShowSplash=False here to leave "
               "it out, or ShowSplash=True to keep it",
           std::string(WindowKeyText(WindowKey::ShowSplash)));
  }
  if (before_.movie && !movieSet_) {
    Report(Severity::Warning, {},
           "the intro movie carries over from " + before_.movie->from +
               " (PlayIntroMovie=" + before_.movie->value +
               "): it plays again when this menu opens, and no line turns it off; write the same "
               "PlayIntroMovie= line here to keep it",
           std::string(WindowKeyText(WindowKey::PlayIntroMovie)));
  }
}

void FileChecker::Finish() {
  if (highLight_) {
    for (const PendingValue& p : highColours_) {
      if (auto error = Attempt([&] { ToLongStrict(p.value); })) {
        Report(Severity::Error, p.at,
               "highcolor " + Quoted(p.value) + " is not a 32-bit number: with HighLight=True " +
                   "pennon stops with run-time error " + std::to_string(error->number()) +
                   " when the pointer first comes onto the button" + ColourHint(p.value),
               p.key);
      }
    }
  }
  for (const PendingValue& p : splashPictures_) {
    at_ = p.at;
    key_ = p.key;
    const std::string path = InProgramFolder(disc_, p.value);
    if (result_.after.showSplash) {
      LoadedPicture(p.value, path);
    } else {
      NamedFile("picture", p.value, path);
    }
  }
  CarriedOver();
  if (!result_.after.exitCommandSet) {
    Report(Severity::Warning, {},
           "no ExitButton1.command=: the exit button shows an error box, then ends the program",
           ButtonKeyText(kExitButton, ButtonField::Command));
  }
}

}  // namespace

MenuFileResult CheckMenuFile(DiscRunTime& disc, const std::string& path, const std::string& display,
                             const CarriedSettings& before, std::vector<Diagnostic>& out) {
  return FileChecker(disc, display, before, out).Run(path);
}

std::string ShownPath(const std::string& hostPath) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path cwd = fs::current_path(ec);
  const fs::path shown = fs::path(hostPath).lexically_proximate(cwd);
  const std::string text = shown.string();
  return text.empty() || text.starts_with("..") ? hostPath : text;
}

}  // namespace pennon
