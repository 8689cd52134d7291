#pragma once
// A record in the data folder kept by a simulated service (analytics.jsonl, notifications.jsonl,
// reviews.jsonl): one JSON object a line, appended as things happen and kept across runs, so a test,
// a reviewer or a script reading line by line sees what a phone would have sent.
//
// Every line is whole. Each is written with one append; a write that fails half-way (a full disk)
// is cut off again; and a line left torn by a crash or a power cut (the file does not end in a line
// break) is moved to "<file>.torn-line-<time>" beside it before the next line goes in. No fsync: a
// lost last line is acceptable for a record, a stalled frame is not. A file that cannot be written
// costs one warning until it can be again; the game goes on.

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace simulated {

using Json = nlohmann::ordered_json;

/// Now on the game's clock, as the records write it: "2027-01-04T09:30:00.250Z" (UTC).
[[nodiscard]] std::string RecordTime();

class JsonLinesFile {
 public:
  explicit JsonLinesFile(std::filesystem::path file);
  ~JsonLinesFile();
  JsonLinesFile(const JsonLinesFile&) = delete;
  JsonLinesFile& operator=(const JsonLinesFile&) = delete;

  /// Appends `record` as one line (text that is not UTF-8 is replaced, so the line stays JSON).
  bool Append(const Json& record);
  [[nodiscard]] const std::filesystem::path& File() const { return file_; }

  /// The lines of `file` that are JSON objects, in order; the others (none, unless someone else
  /// wrote there) are skipped and counted in `badLines`.
  [[nodiscard]] static std::vector<Json> ReadAll(const std::filesystem::path& file, std::size_t* badLines = nullptr);

 private:
  bool EnsureOpen();
  /// Moves a torn last line out of the open file. False when the file cannot be made whole.
  bool MendTornTail();
  void Fail(const std::string& why);

  std::filesystem::path file_;
  int fd_ = -1;
  bool warned_ = false;
  bool createdHere_ = false;  // opened by making it, and no line has gone in yet
};

}  // namespace simulated
