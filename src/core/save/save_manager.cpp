#include "core/save/save_manager.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <system_error>

#include <fmt/format.h>

#include "base/file/posix_file.hpp"
#include "base/file/set_aside.hpp"
#include "core/save/json_pull_reader.hpp"
#include "engine/core/component.hpp"
#include "engine/data/data_folder.hpp"
#include "engine/data/text_file.hpp"
#include "engine/log/log.hpp"

namespace Korb {
namespace {

engine::ObjectId ComponentIdOf(const ISaveable& saveable) {
  const auto* component = dynamic_cast<const engine::Component*>(&saveable);
  return component != nullptr ? engine::ObjectId(component) : engine::ObjectId();
}

// The pid in ".save.json.tmp-<pid>-<n>", the atomic writer's temporary name; 0 when it is not one.
pid_t TempFileOwner(const std::string& name, const std::string& prefix) {
  if (name.compare(0, prefix.size(), prefix) != 0) return 0;
  char* end = nullptr;
  const long pid = std::strtol(name.c_str() + prefix.size(), &end, 10);
  return pid > 0 && end != nullptr && *end == '-' ? static_cast<pid_t>(pid) : 0;
}

// What the save file's writer writes as it is (no escapes): text without a quote, a backslash or a
// control character.
bool CanBeWritten(std::string_view text) {
  return std::none_of(text.begin(), text.end(),
                      [](char c) { return c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20; });
}

}  // namespace

std::filesystem::path SaveManager::SaveFilePath() { return engine::DataFolder::File(kFileName); }

void SaveManager::Start() { engine::Log::Info("Save file path: {}", SaveFilePath().string()); }

void SaveManager::OnApplicationPause(bool paused) {
  if (paused) Save();
}

void SaveManager::OnDestroy() { Save(); }

void SaveManager::Register(ISaveable& saveable) {
  const std::string id = saveable.SaveId();
  for (Owner& owner : saveables) {
    if (owner.saveId != id) continue;
    if (owner.live != nullptr) {
      // Two sections under one name cannot both be kept; the first owner goes on being saved.
      engine::Log::Error("[SaveManager] \"{}\" is already registered; the second owner is not saved", id);
      return;
    }
    // The same section comes back (a scene loaded again): it takes its place in the file.
    owner.live = &saveable;
    owner.component = ComponentIdOf(saveable);
    owner.keptSection.clear();
    return;
  }
  saveables.push_back(Owner{id, &saveable, ComponentIdOf(saveable), {}, {}});
}

void SaveManager::Unregister(const ISaveable& saveable) {
  for (Owner& owner : saveables) {
    if (owner.live != &saveable) continue;
    JsonTextWriter out;
    saveable.WriteSave(out);
    owner.keptProblem = out.Problem();
    owner.keptSection = out.Take();
    owner.live = nullptr;
    owner.component = {};
    return;
  }
}

std::optional<SaveManager::FileOnDisk> SaveManager::Stat(const std::filesystem::path& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return std::nullopt;
  const std::int64_t nanoseconds =
      static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 + static_cast<std::int64_t>(info.st_mtim.tv_nsec);
  return FileOnDisk{static_cast<std::uintmax_t>(info.st_size), nanoseconds, static_cast<std::uintmax_t>(info.st_ino)};
}

void SaveManager::RemoveStaleTempFiles(const std::filesystem::path& path) {
  const std::string prefix = "." + path.filename().string() + ".tmp-";
  std::error_code ec;
  int removed = 0;
  for (const auto& entry : std::filesystem::directory_iterator(path.parent_path(), ec)) {
    const pid_t pid = TempFileOwner(entry.path().filename().string(), prefix);
    // Only a run that is gone leaves its file for good; a live one (another copy of the game) is
    // still writing it.
    if (pid == 0 || pid == ::getpid() || ::kill(pid, 0) == 0 || errno != ESRCH) continue;
    if (std::filesystem::remove(entry.path(), ec)) ++removed;
  }
  if (removed > 0) engine::Log::Info("[SaveManager] Removed {} unfinished save files of earlier runs", removed);
}

bool SaveManager::ReadFileText(const std::filesystem::path& path, std::string& text) {
  return engine::ReadTextFile(path, text);
}

void SaveManager::Unusable(const std::filesystem::path& path, const std::string& why, const char* label) {
  // First what the next write needs to keep the file; the memory goes back before the line is made.
  unusableLabel_ = label;
  keepAsRead_ = false;
  std::string().swap(fileText_);
  std::vector<std::pair<std::string, Range>>().swap(sections_);
  parsedSections_.clear();
  engine::Log::Error("[SaveManager] {} {}: the game starts without it and keeps it as {}.{}* when it saves",
                     path.string(), why, path.filename().string(), label);
}

void SaveManager::ReadFileOnce() {
  if (readState_ == ReadState::Done) return;
  const std::filesystem::path path = SaveFilePath();
  if (readState_ == ReadState::NotRead) RemoveStaleTempFiles(path);
  std::error_code ec;
  if (!std::filesystem::exists(std::filesystem::symlink_status(path, ec))) {
    readState_ = ReadState::Missing;  // looked for again next time
    return;
  }
  // A read that does not complete (out of memory, say) must not leave an empty record of a file
  // that held progress: it counts as an unusable file, kept aside before anything replaces it.
  try {
    IndexFile(path);
  } catch (const std::exception& e) {
    Unusable(path, fmt::format("could not be read whole ({})", e.what()), "corrupt");
  } catch (...) {
    Unusable(path, "could not be read whole", "corrupt");
  }
  readState_ = ReadState::Done;
}

void SaveManager::IndexFile(const std::filesystem::path& path) {
  if (const auto kind = base::NotARegularFile(path))
    return Unusable(path, "is " + *kind + ", not a file", "not-a-file");
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  if (!ec && size > kMaxFileBytes) {
    return Unusable(path,
                    fmt::format("is {} MB, more than a save file can be ({} MB)", size >> 20, kMaxFileBytes >> 20),
                    "corrupt");
  }
  if (!ReadFileText(path, fileText_)) return Unusable(path, "cannot be read", "corrupt");

  JsonPullReader in(fileText_);
  const JsonPullReader::Kind root = in.Peek();
  if (root == JsonPullReader::Kind::None && !in.Failed()) return Unusable(path, "is empty", "corrupt");
  if (root != JsonPullReader::Kind::Object) return Unusable(path, "does not hold a JSON object", "corrupt");
  in.EnterObject();
  std::string_view key;
  while (in.NextMember(key)) {
    const std::size_t begin = in.Offset();
    const bool known = std::any_of(sections_.begin(), sections_.end(), [&](const auto& s) { return s.first == key; });
    std::string name(key);
    in.Skip();
    if (known) {
      engine::Log::Warning("[SaveManager] {} holds the section \"{}\" twice; the first is read", path.string(), name);
      keepAsRead_ = true;
      continue;
    }
    sections_.emplace_back(std::move(name), Range{begin, in.Offset() - begin});
  }
  if (!in.Finish()) return Unusable(path, "is not JSON (" + in.Error() + ")", "corrupt");
  record_.fileRead = true;
}

void SaveManager::KeepFileAsReadBeforeNextWrite() {
  ReadFileOnce();
  if (record_.fileRead) keepAsRead_ = true;
}

std::optional<std::string_view> SaveManager::LoadSaveText(std::string_view saveId) {
  ReadFileOnce();
  for (const auto& [name, range] : sections_) {
    if (name == saveId) return std::string_view(fileText_).substr(range.offset, range.length);
  }
  return std::nullopt;
}

engine::json::Node SaveManager::LoadSave(std::string_view saveId) {
  if (auto parsed = parsedSections_.find(saveId); parsed != parsedSections_.end()) return parsed->second;
  const std::optional<std::string_view> text = LoadSaveText(saveId);
  if (!text) return {};
  std::string error;
  engine::json::Node node = engine::json::Node::Parse(*text, &error);
  if (!error.empty()) {
    // The whole file was checked when it was read; the engine's reader is only stricter in its limits.
    engine::Log::Error("[SaveManager] The section \"{}\" of the save file cannot be read: {}", saveId, error);
    return {};
  }
  parsedSections_.emplace(std::string(saveId), node);
  return node;
}

bool SaveManager::SetAsideUnusableFile(const std::filesystem::path& path) {
  std::error_code ec;
  if (!std::filesystem::exists(std::filesystem::symlink_status(path, ec))) return true;
  // A damaged file goes to save.json.corrupt, or beside an earlier one there under the time; what
  // is no file at all is named as every such data file is (save.json.not-a-file-<time>).
  std::filesystem::path aside = path;
  aside += "." + *unusableLabel_;
  if (*unusableLabel_ != "corrupt" || std::filesystem::exists(std::filesystem::symlink_status(aside, ec))) {
    aside = base::FreeAsideName(path, *unusableLabel_);
  }
  if (std::rename(path.c_str(), aside.c_str()) != 0) {
    record_.lastError = fmt::format("cannot move {} aside: {}", path.string(), base::ErrnoReason(errno));
    engine::Log::Error("[SaveManager] Not saved: {}; it is not replaced until it can be kept", record_.lastError);
    return false;
  }
  record_.keptAs = aside.string();
  engine::Log::Warning("[SaveManager] The unusable save file is kept as {}", aside.string());
  return true;
}

// A second name for the file as it was read (a hard link costs no room on a full disk), or where
// the folder cannot hold one, a copy of the text read. False when neither can be made.
bool SaveManager::KeepFileAsRead(const std::filesystem::path& path) {
  std::error_code ec;
  std::filesystem::path aside = path;
  aside += ".corrupt";
  if (std::filesystem::exists(std::filesystem::symlink_status(aside, ec))) aside = base::FreeAsideName(path, "corrupt");
  std::string error;
  if (::link(path.c_str(), aside.c_str()) != 0 && !engine::WriteFileAtomically(aside, fileText_, &error)) {
    record_.lastError = fmt::format("cannot keep {} as it was read: {}", path.string(), error);
    engine::Log::Error("[SaveManager] Not saved: {}; it is not replaced until it can be kept", record_.lastError);
    return false;
  }
  record_.keptAs = aside.string();
  engine::Log::Warning("[SaveManager] The save file as it was read is kept as {}: the game could not use all of it",
                       aside.string());
  return true;
}

bool SaveManager::Save() {
  // Owners that went without unregistering cannot be asked; what they left is not theirs to keep.
  std::erase_if(saveables, [](const Owner& owner) {
    const bool dangling = owner.live != nullptr && !owner.component.IsNull() && !owner.component.IsLive();
    if (dangling) engine::Log::Warning("[SaveManager] \"{}\" was destroyed without unregistering", owner.saveId);
    return dangling;
  });
  if (saveables.empty()) return false;  // nothing to save must not replace what the file holds
  ReadFileOnce();                       // an unusable file is noticed, and moved aside, before it is replaced

  JsonTextWriter out(false, std::move(buffer_));
  out.BeginObject();
  std::string problem;
  for (const Owner& owner : saveables) {
    out.Key(owner.saveId);
    if (owner.live != nullptr) {
      owner.live->WriteSave(out);
    } else {
      out.Raw(owner.keptSection);
      if (problem.empty() && !owner.keptProblem.empty()) problem = owner.keptProblem;
    }
    if (problem.empty() && !out.Problem().empty())
      problem = fmt::format("section \"{}\": {}", owner.saveId, out.Problem());
  }
  // Sections of the file that no owner here claims (a later build's, or an owner this scene does not
  // have) go back as they were read, so a write never drops them.
  for (const auto& section : sections_) {
    const std::string& name = section.first;
    const Range& range = section.second;
    const bool claimed =
        std::any_of(saveables.begin(), saveables.end(), [&](const Owner& owner) { return owner.saveId == name; });
    if (claimed) continue;
    if (!CanBeWritten(name)) {
      // Its name would not read back: the file as read is kept beside instead, once.
      if (record_.keptAs.empty() && !keepAsRead_) {
        engine::Log::Warning("[SaveManager] The save file's section \"{}\" cannot be written again", name);
        keepAsRead_ = true;
      }
      continue;
    }
    out.Key(name);
    out.Raw(std::string_view(fileText_).substr(range.offset, range.length));
  }
  out.EndObject();
  const std::filesystem::path path = SaveFilePath();
  if (!problem.empty()) {
    ++record_.failedWrites;
    record_.lastError = problem;
    engine::Log::Error("[SaveManager] Not saved, the text would not read back ({}); the old file stays", problem);
    return false;
  }
  std::string text = out.Take();
  if (lastWritten_ && text == lastWrittenText_ && Stat(path) == lastWritten_) {
    ++record_.skippedWrites;
    buffer_ = std::move(text);
    return true;
  }
  engine::DataFolder::Ensure();
  if (unusableLabel_) {
    if (!SetAsideUnusableFile(path)) {
      ++record_.failedWrites;
      return false;
    }
    unusableLabel_.reset();
  }
  if (keepAsRead_) {
    if (!KeepFileAsRead(path)) {
      ++record_.failedWrites;
      return false;
    }
    keepAsRead_ = false;
  }
  std::string error;
  if (!engine::WriteFileAtomically(path, text, &error)) {
    buffer_ = std::move(text);
    ++record_.failedWrites;
    record_.lastError = error;
    engine::Log::Error("[SaveManager] {}; the old file stays as it was", error);
    return false;
  }
  ++record_.writes;
  record_.lastError.clear();
  lastWritten_ = Stat(path);
  // The text just written is kept to compare the next one with; the one before lends its memory.
  buffer_ = std::move(lastWrittenText_);
  lastWrittenText_ = std::move(text);
  return true;
}

}  // namespace Korb
