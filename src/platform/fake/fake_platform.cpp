/*
 * Plays the platform's part from state set up beforehand: queued answers, a given folder, mapped
 * drives. The UI hands out form models and keeps plain pointers to them by name, so that a script
 * can find a window the program owns. A modal window hands control to the installed loop and goes
 * on when that returns. The multimedia device reads its files through the run time, so both share
 * one set of path rules.
 */
#include "platform/fake/fake_platform.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "platform/host_file.h"
#include "platform/mci_command.h"
#include "platform/media/avi_header.h"

namespace pennon {

// ---- FakeUi ----

std::unique_ptr<Form> FakeUi::CreateForm(const FormDesign& design, FormEvents& events) {
  // The caller owns the form; `forms_` holds only a raw pointer, which must leave the list through
  // `Forget` before the form dies, or `FindForm` would return a dangling one.
  auto form = std::make_unique<FormModel>(design, events, runTime_, [this](FormModel& model) {
    return std::make_unique<FakeFormView>(*this, runTime_, model);
  });
  forms_.emplace_back(design.name, form.get());
  return form;
}

int FakeUi::MsgBox(const std::string& /*prompt*/, int style, const std::string& /*title*/) {
  if (!answers_.empty()) {
    const int answer = answers_.front();
    answers_.pop_front();
    return answer;
  }
  // With no answer queued, the low four bits of the style decide: 4, the Yes/No box, gets No and
  // others get OK. Style 36 masks to 4 and so gets No.
  return (style & 0xF) == 4 ? kAnswerNo : kAnswerOk;
}

std::optional<std::string> FakeUi::NextChoice() {
  // An empty entry is taken off the queue as a dismissal, so it uses up one pop-up; an empty queue
  // dismisses without using anything.
  if (choices_.empty() || choices_.front().empty()) {
    if (!choices_.empty()) choices_.pop_front();
    return std::nullopt;
  }
  std::string item = choices_.front();
  choices_.pop_front();
  return item;
}

void FakeUi::RunModal(const std::function<bool()>& done) {
  if (!modalLoop_) throw std::logic_error("a modal window needs a script to run its loop");
  modalLoop_(done);
}

FormModel* FakeUi::FindForm(const std::string& name) const {
  for (const auto& [formName, form] : forms_) {
    if (formName == name) return form;
  }
  return nullptr;
}

std::int64_t FakeUi::HandleBase(const std::string& formName) const {
  // Handles follow the order in the list: the first window gets 1000, the second 2000.
  std::int64_t index = 0;
  for (const auto& entry : forms_) {
    ++index;
    if (entry.first == formName) break;
  }
  return 1000 * index;
}

void FakeUi::Forget(const FormModel* form) {
  forms_.erase(std::remove_if(forms_.begin(), forms_.end(),
                              [form](const auto& entry) { return entry.second == form; }),
               forms_.end());
}

// ---- FakeRunTime ----

std::string FakeRunTime::DriveRoot() {
  // A folder such as "C:\Games" gives "C:\"; one without a drive letter gives "/".
  if (folder_.size() >= 3 && folder_[1] == ':' && folder_[2] == '\\') return folder_.substr(0, 3);
  return "/";
}

bool FakeRunTime::FileExists(const std::string& path) {
  if (path.empty()) return false;
  std::error_code ec;
  return std::filesystem::is_regular_file(paths_.ToHost(path), ec);
}

bool FakeRunTime::PathExists(const std::string& path) {
  if (path.empty()) return false;
  std::error_code ec;
  return std::filesystem::exists(paths_.ToHost(path), ec);
}

std::optional<std::string> FakeRunTime::InstalledProduct(const std::string& name) {
  const auto found = products_.find(name);
  if (found == products_.end()) return std::nullopt;
  return found->second;
}

std::string FakeRunTime::ReadInputFile(const std::string& path) {
  std::optional<std::string> content = ReadHostFile(paths_.ToHost(path));
  if (!content) throw RuntimeError::FileNotFound(path);
  return std::move(*content);
}

// ---- FakeMci ----

MciReply FakeMci::SendString(const std::string& command) {
  const std::optional<MciCommand> cmd = ParseMciCommand(command);
  if (!cmd) return {kMciUnrecognizedCommand, {}};
  // Refusals come before the checks of alias, file and device, so a queued code answers even a
  // command that would have failed anyway. Each code serves one command.
  if (auto refused = refusals_.find(cmd->verb);
      refused != refusals_.end() && !refused->second.empty()) {
    const int code = refused->second.front();
    refused->second.pop_front();
    return {code, {}};
  }
  if (cmd->verb == "open") {
    if (cmd->alias.empty()) return {kMciMissingParameter, {}};
    const std::string alias = MciFold(cmd->alias);
    if (open_.count(alias)) return {kMciDuplicateAlias, {}};
    if (!runTime_.FileExists(cmd->device)) return {kMciFileNotFound, {}};
    open_[alias] = runTime_.ReadInputFile(cmd->device);
    return {};
  }
  auto device = open_.find(MciFold(cmd->device));
  if (device == open_.end()) return {kMciInvalidDeviceName, {}};
  if (cmd->verb == "close") {
    open_.erase(device);
    return {};
  }
  if (cmd->verb == "where") {
    const auto size = AviFrameSize(device->second);
    return {0, size ? "0 0 " + std::to_string(size->first) + " " + std::to_string(size->second)
                    : "0 0 0 0"};
  }
  const bool known =
      cmd->verb == "set" || cmd->verb == "window" || cmd->verb == "realize" || cmd->verb == "play";
  return {known ? 0 : kMciUnrecognizedCommand, {}};
}

void FakeMci::QueueRefusal(const std::string& verb, int code) {
  refusals_[verb].push_back(code);
}

std::optional<std::string> FakeMci::ErrorString(int code) {
  return MciErrorMessage(code);
}

}  // namespace pennon
