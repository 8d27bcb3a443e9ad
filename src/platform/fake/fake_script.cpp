/*
 * Turns script lines into the events and queued replies a user would supply. `Execute` finds the
 * window by name and checks that its target can be reached before it raises anything. If an action
 * opens a modal window, the backend calls back into `RunUntil`, which reads further lines from the
 * same stream while the outer `Execute` is still waiting. Replies such as `answer` and `choose`
 * must therefore stand before the line whose action asks for them.
 */
#include "platform/fake/fake_script.h"

#include <optional>
#include <sstream>
#include <utility>
#include <vector>

#include "platform/text/utf8_encode.h"

namespace pennon {
namespace {

struct Target {
  FormModel* form = nullptr;
  std::string control;
};

std::vector<std::string> SplitDots(const std::string& text) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    // Empty parts are kept: "Main..Caption" gives "Main", "" and "Caption", and an empty text
    // gives one empty part, so callers can rely on at least one.
    const std::size_t dot = text.find('.', start);
    parts.push_back(text.substr(start, dot - start));
    if (dot == std::string::npos) return parts;
    start = dot + 1;
  }
}

int ParseButton(const std::string& word) {
  if (word == "1" || word == "2" || word == "4") return std::stoi(word);
  throw ScriptError("a mouse button is 1, 2 or 4, not \"" + word + "\"");
}

// A key by the name a script gives it: a named key or a single character.
std::optional<KeyPress> ParseKey(const std::string& word) {
  static const std::pair<std::string_view, Key> kNamed[] = {
      {"Tab", Key::Tab},
      {"Shift+Tab", Key::BackTab},
      {"Up", Key::Up},
      {"Down", Key::Down},
      {"Left", Key::Left},
      {"Right", Key::Right},
      {"Home", Key::Home},
      {"End", Key::End},
      {"Space", Key::Space},
      {"Enter", Key::Enter},
      {"Esc", Key::Escape},
      {"F1", Key::Help},
      {"Shift+F10", Key::ContextMenu},
      {"Menu", Key::ContextMenu},
  };
  // Names are tried first and match exactly, so "tab" is neither the Tab key nor a single
  // character and is refused.
  for (const auto& [name, key] : kNamed) {
    if (word == name) return KeyPress{key};
  }
  if (word.empty()) return std::nullopt;
  std::size_t length = 0;
  const char32_t letter = FirstCodePoint(word, length);
  // The one character must fill the whole word, counted in bytes: "é" decodes with length 2 from a
  // word of size 2 and passes, while "ab" decodes with length 1 and does not.
  if (length != word.size() || letter == kReplacementCharacter) return std::nullopt;
  return KeyPress{Key::Letter, letter};
}

}  // namespace

FakeScript::FakeScript(FakePlatform& fake, std::istream& in, std::ostream& out)
    : fake_(fake), in_(in), out_(out) {
  // The loop captures `this`, so the destructor takes it out again; otherwise the UI, which may
  // outlive the script, would call into a dead object.
  fake_.ui.SetModalLoop([this](const std::function<bool()>& done) { RunUntil(done); });
}

FakeScript::~FakeScript() {
  fake_.ui.SetModalLoop(nullptr);
}

bool FakeScript::NextCommand(std::string& line) {
  while (std::getline(in_, line)) {
    // Blank and comment lines are counted too, so the number in an error message is the line's
    // place in the script.
    ++lineNumber_;
    const std::size_t first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos || line[first] == '#') continue;
    const std::size_t last = line.find_last_not_of(" \t\r");
    line = line.substr(first, last - first + 1);
    return true;
  }
  return false;
}

void FakeScript::RunToEnd() {
  std::string line;
  while (NextCommand(line)) Execute(line);
}

void FakeScript::RunUntil(const std::function<bool()>& done) {
  std::string line;
  // The condition is tested before a line is read, so the command after the one that closed the
  // window is left for the outer loop.
  while (!done()) {
    if (!NextCommand(line)) throw ScriptEnded{};
    Execute(line);
  }
}

void FakeScript::Execute(const std::string& line) {
  std::istringstream words(line);
  std::string command, name, arg;
  words >> command >> name >> arg;
  // Built before the action runs, because a nested modal loop moves `lineNumber_` on and a later
  // failure would name the wrong line.
  const std::string where = "script line " + std::to_string(lineNumber_) + ": ";
  auto fail = [&](const std::string& why) { throw ScriptError(where + why); };

  // A window, or a window and one of its controls or menu items.
  auto target = [&](bool needControl) {
    std::vector<std::string> parts = SplitDots(name);
    // "Main" means the window itself and leaves the control empty; "Main.Label1" names one of its
    // parts. A menu or timer command needs the second form.
    if (parts.size() > 2 || (needControl && parts.size() != 2)) fail("bad target \"" + name + "\"");
    Target t;
    t.form = fake_.ui.FindForm(parts[0]);
    if (!t.form) fail("no window \"" + parts[0] + "\"");
    if (parts.size() == 2) t.control = parts[1];
    if (!t.form->Loaded() || !t.form->HasControl(t.control)) fail("no control \"" + name + "\"");
    if (!t.form->Reachable(t.control)) fail("\"" + name + "\" is not visible");
    return t;
  };
  // Each step of an action stops when an earlier one closed or hid what it acts on.
  auto raise = [&](const Target& t, const std::function<void(FormEvents&)>& event) {
    // For `press`, a MouseDown handler that hides the window leaves this test false, so neither
    // MouseUp nor Click follows.
    if (!t.form->Reachable(t.control)) return;
    t.form->Raise(event);
  };

  if (command == "move") {
    const Target t = target(false);
    raise(t, [&](FormEvents& e) { e.MouseMove(t.control); });
  } else if (command == "down" || command == "up" || command == "press") {
    const Target t = target(false);
    const int button = ParseButton(arg);
    if (command != "up") raise(t, [&](FormEvents& e) { e.MouseDown(t.control, button); });
    if (command != "down") raise(t, [&](FormEvents& e) { e.MouseUp(t.control, button); });
    if (command == "press") raise(t, [&](FormEvents& e) { e.Click(t.control); });
  } else if (command == "click" || command == "dblclick" || command == "menu") {
    const Target t = target(command == "menu");
    if (command == "dblclick") {
      raise(t, [&](FormEvents& e) { e.DblClick(t.control); });
    } else {
      raise(t, [&](FormEvents& e) { e.Click(t.control); });
    }
  } else if (command == "key") {
    const Target t = target(false);
    if (!t.control.empty()) fail("a key goes to a window, not to \"" + name + "\"");
    const std::optional<KeyPress> key = ParseKey(arg);
    if (!key) {
      fail("no key \"" + arg +
           "\": Tab, Shift+Tab, Up, Down, Left, Right, Home, End, Space, Enter, Esc, F1, "
           "Shift+F10, Menu or a single character");
    }
    t.form->OnKey(*key);
  } else if (command == "timer") {
    const Target t = target(true);
    // The kind comes from the design, since other controls also pass `target`; only then is
    // Enabled read, a property that other kinds of control do not have.
    const ControlDesign* design = t.form->FindDesign(t.control);
    if (!design || design->kind != ControlKind::Timer) fail("\"" + name + "\" is not a timer");
    if (!t.form->GetBool(t.control, Prop::Enabled)) fail("the timer \"" + name + "\" is off");
    raise(t, [&](FormEvents& e) { e.Timer(t.control); });
  } else if (command == "answer") {
    try {
      fake_.ui.QueueAnswer(std::stoi(name));
    } catch (const std::logic_error&) {
      fail("an answer is a number");
    }
  } else if (command == "refuse") {
    try {
      fake_.mci.QueueRefusal(name, std::stoi(arg));
    } catch (const std::logic_error&) {
      fail("refuse needs a command's verb and the number it answers");
    }
  } else if (command == "choose") {
    // The empty string is the queue's sign for a dismissed pop-up, so the script needs the word
    // "none" to write it.
    fake_.ui.QueueChoice(name == "none" ? std::string() : name);
  } else if (command == "get") {
    std::vector<std::string> parts = SplitDots(name);
    if (parts.size() < 2 || parts.size() > 3) fail("get needs Form.Prop or Form.Control.Prop");
    const std::optional<Prop> prop = PropFromName(parts.back());
    if (!prop) fail("no property \"" + parts.back() + "\"");
    FormModel* form = fake_.ui.FindForm(parts[0]);
    if (!form) fail("no window \"" + parts[0] + "\"");
    // "Main.Caption" has two parts and reads the window; "Main.Label1.Caption" has three and reads
    // the control. Unlike the actions, `get` does not ask for visibility, so hidden windows and
    // controls can be inspected while loaded.
    const std::string control = parts.size() == 3 ? parts[1] : std::string();
    if (!form->Loaded()) fail("the window \"" + parts[0] + "\" is not loaded");
    if (!form->HasControl(control)) fail("no control \"" + parts[0] + "." + control + "\"");
    try {
      out_ << name << " = " << FormatPropValue(form->Get(control, *prop)) << '\n';
    } catch (const std::logic_error&) {
      fail("\"" + name + "\" has no such property");
    }
  } else {
    fail("unknown command \"" + command + "\"");
  }
}

}  // namespace pennon
