#include "movie/avi_movie.h"

#include "base/path_rules.h"
#include "menufile/command_syntax.h"
#include "menufile/conversions.h"
#include "platform/mci_command.h"

namespace pennon {
namespace {

constexpr const char* kAlias = "PLAYAVI";

std::string Trim(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// A conversion that fails leaves the field as it was.
void ConvertInto(std::int32_t& field, const std::string& text) {
  try {
    field = ToLongStrict(text);
  } catch (const RuntimeError&) {
  }
}

}  // namespace

std::string ResolveMoviePath(const std::string& movieFile, RunTime& runTime) {
  const CommandForm form = ClassifyCommand(movieFile);
  if (form.kind != CommandKind::ProgramPath) return movieFile;
  return JoinAddingOrDroppingSeparator(runTime.ProgramFolder(), form.rest);
}

MciRect ParseMciRect(std::string text) {
  if (!text.empty() && text.back() == '\0') text.pop_back();
  MciRect rect;
  for (std::int32_t* field : {&rect.left, &rect.top, &rect.right}) {
    const std::size_t blank = text.find(' ');
    const std::size_t p = blank == std::string::npos ? 0 : blank + 1;  // counted from 1
    ConvertInto(*field, text.substr(0, p));
    text = Trim(text.substr(p));
  }
  ConvertInto(rect.bottom, Trim(text));
  return rect;
}

std::string MciErrorText(Mci& mci, int code) {
  const std::optional<std::string> text = mci.ErrorString(code);
  if (!text) return "Unknown MCI Error!";
  const std::size_t last = text->find_last_not_of(' ');
  return last == std::string::npos ? std::string() : text->substr(0, last + 1);
}

std::string PlayAviInBox(const Platform& platform, Form& container, std::string_view box,
                         const std::string& file) {
  Mci& mci = platform.mci;
  auto send = [&](const std::string& command) { return mci.SendString(command).code; };

  if (file.empty() || !platform.runTime.FileExists(file)) return file + " was not found!";
  const std::string quoted = file.front() == '"' ? file : "\"" + file + "\"";
  const std::string open = "open " + quoted + " Alias " + kAlias;
  int rc = send(open);
  if (rc == kMciDuplicateAlias) {
    rc = send(std::string("close ") + kAlias);
    if (rc != 0) return MciErrorText(mci, rc);
    rc = send(open);
  }
  if (rc != 0) return MciErrorText(mci, rc);
  for (const std::string& command :
       {std::string("set ") + kAlias + " audio all on",
        std::string("window ") + kAlias + " handle " + std::to_string(container.Handle(box)),
        std::string("realize ") + kAlias + " background"}) {
    rc = send(command);
    if (rc != 0) return MciErrorText(mci, rc);
  }
  const MciReply where = mci.SendString(std::string("where ") + kAlias + " destination");
  if (where.code != 0) return MciErrorText(mci, where.code);
  const MciRect rect = ParseMciRect(Trim(where.text));

  // A container or box that refuses a value keeps what it had; playback goes on.
  try {
    container.SetNumber("", Prop::ScaleMode, kScalePixels);
  } catch (const RuntimeError&) {
  }
  if (rect.right > 0) {
    for (const auto& [prop, pixels] : {std::pair{Prop::Width, double(rect.right) - rect.left},
                                       std::pair{Prop::Height, double(rect.bottom) - rect.top}}) {
      try {
        CheckMeasure(prop, pixels);
        container.SetNumber(box, prop, pixels);
      } catch (const RuntimeError&) {
      }
    }
  }
  container.Refresh("");

  rc = send(std::string("play ") + kAlias + " wait");
  if (rc != 0) return MciErrorText(mci, rc);
  platform.runTime.DoEvents();
  rc = send(std::string("close ") + kAlias);
  if (rc != 0) return MciErrorText(mci, rc);
  return "Success";
}

}  // namespace pennon
