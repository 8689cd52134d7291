#pragma once
// The save file: "save.json" in the data folder, one JSON object with a section per registered
// owner (ISaveable), in registration order. Owners register when they are created and ask for their
// section of the file as it was when first read; the manager writes the whole file when the app is
// paused, when the manager is destroyed (which includes every orderly quit) and when an owner asks
// (WriteNow).
//
// What keeps the player's progress safe:
// - Every write goes through the atomic writer: a crash, a kill or a full disk leaves the old file
//   byte for byte (one error line says why); a file of unwritable text is not written at all.
// - An owner that goes before the manager (the scene's teardown order decides) hands over its
//   section as it was at that moment, and that section is written for it from then on, so nothing
//   is lost at quit whichever is destroyed first.
// - Without any section to write (no owner has registered) nothing is written. A section of the file
//   that no owner claims (a later build's, say) is written back as it was read.
// - A file that cannot be used (empty, not JSON, its root not an object, not a file at all, larger
//   than kMaxFileBytes, or a read that does not complete, such as one that runs out of memory)
//   reads as no file, with one error line, and is moved aside (save.json.corrupt) before the next
//   write replaces it, so what it held can still be recovered.
// - A file that was read but not used whole (an owner left something out, a section held twice)
//   is kept beside as it was read (save.json.corrupt, a second name for the same file) before the
//   next write replaces it.
// - Temporary files that earlier runs left behind when they were killed mid-write are removed.
// - A write whose bytes equal the file already on disk is skipped (a quit both pauses and destroys).

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/save/saveable.hpp"
#include "core/singletons/singleton_component.hpp"
#include "engine/core/object_id.hpp"
#include "engine/json/json.hpp"

namespace Korb {

class SaveManager : public SingletonComponent<SaveManager> {
 public:
  static constexpr std::string_view kFileName = "save.json";
  /// A save file larger than this is refused before it is read (the 10,000-board file is 10 MB).
  static constexpr std::uintmax_t kMaxFileBytes = std::uintmax_t{64} << 20;

  /// Appends an owner; its section is written from now on. The owner must Unregister before it
  /// goes (components do it in OnDestroy).
  void Register(ISaveable& saveable);
  /// The owner's section as it is now is kept and written in its place until an owner with the
  /// same save id registers again.
  void Unregister(const ISaveable& saveable);

  /// The owner's section of the file as first read in this run; a null node when there is no file,
  /// the file cannot be used, or it has no such section. A missing file is looked for again on every
  /// call; a file read once is never read again.
  [[nodiscard]] engine::json::Node LoadSave(const ISaveable& saveable) { return LoadSave(saveable.SaveId()); }
  [[nodiscard]] engine::json::Node LoadSave(std::string_view saveId);
  /// The same section as text, for owners that read a large section themselves (JsonPullReader):
  /// checked JSON, good for the life of the manager. None where LoadSave gives a null node.
  [[nodiscard]] std::optional<std::string_view> LoadSaveText(std::string_view saveId);

  /// Writes the file now, as a pause does (skipped when the file already holds these bytes): for
  /// owners whose progress must outlive a crash, such as a solved level.
  void WriteNow() { Save(); }

  /// An owner that could not use all of its section (a member of the wrong type, an element left
  /// out) asks for the file as read to be kept beside before the next write replaces it.
  void KeepFileAsReadBeforeNextWrite();

  /// The data folder followed by "/save.json".
  [[nodiscard]] static std::filesystem::path SaveFilePath();

  /// What happened to the file in this run, for the status page and tests.
  struct Record {
    bool fileRead = false;  // a usable file was read
    std::string keptAs;     // where the file found unusable, or not used whole, was kept before a write
    int writes = 0;         // files written
    int failedWrites = 0;   // writes that left the old file in place
    int skippedWrites = 0;  // writes skipped because the file already held those bytes
    std::string lastError;  // the last write's failure, if any
  };
  [[nodiscard]] const Record& GetRecord() const { return record_; }

 protected:
  /// Reads the whole file; false when it cannot. May throw (std::bad_alloc): the file then counts
  /// as unusable. A seam for tests.
  virtual bool ReadFileText(const std::filesystem::path& path, std::string& text);

  void Start() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

 private:
  struct Owner {
    std::string saveId;
    ISaveable* live = nullptr;   // null once it has unregistered
    engine::ObjectId component;  // the owner's id when it is a component, to catch one gone unregistered
    std::string keptSection;     // its last section, once it has gone
    std::string keptProblem;     // why that section would not read back, if it would not
  };
  struct Range {
    std::size_t offset = 0;
    std::size_t length = 0;
  };
  struct FileOnDisk {
    std::uintmax_t size = 0;
    std::int64_t modified = 0;
    std::uintmax_t inode = 0;
    friend bool operator==(const FileOnDisk&, const FileOnDisk&) = default;
  };
  enum class ReadState { NotRead, Missing, Done };

  void ReadFileOnce();
  void IndexFile(const std::filesystem::path& path);
  void Unusable(const std::filesystem::path& path, const std::string& why, const char* label);
  bool Save();
  bool SetAsideUnusableFile(const std::filesystem::path& path);
  bool KeepFileAsRead(const std::filesystem::path& path);
  static void RemoveStaleTempFiles(const std::filesystem::path& path);
  [[nodiscard]] static std::optional<FileOnDisk> Stat(const std::filesystem::path& path);

  std::vector<Owner> saveables;
  // The file as first read: its text and where each section lies in it.
  ReadState readState_ = ReadState::NotRead;
  std::string fileText_;
  std::vector<std::pair<std::string, Range>> sections_;
  std::map<std::string, engine::json::Node, std::less<>> parsedSections_;
  // A file found unusable: what to call it when it is moved aside before the next write.
  std::optional<std::string> unusableLabel_;
  // A usable file that was not used whole: kept beside as it was before the next write.
  bool keepAsRead_ = false;
  // The last write's bytes and the file they went to, for skipping identical writes, and the
  // memory of the write before it, which the next write reuses.
  std::optional<FileOnDisk> lastWritten_;
  std::string lastWrittenText_;
  std::string buffer_;
  Record record_;
};

}  // namespace Korb
