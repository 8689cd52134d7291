#pragma once
// The preferences store: ints, floats and strings by string key, each set durable when it returns.
// One instance per file; the game goes through the static Preferences, tests may use this directly.
// Safe to call from any thread.

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

namespace engine {

class PreferencesDatabase;

class PreferencesStore {
 public:
  /// Opens the store kept in `file`, creating it and its folder when missing. Never fails: a corrupt
  /// file is moved aside as "<file>.corrupt-<UTC time>" and replaced by an empty store; when the file
  /// cannot be used at all the values live in memory for this run. Either way one warning is logged.
  explicit PreferencesStore(std::filesystem::path file);
  ~PreferencesStore();
  PreferencesStore(const PreferencesStore&) = delete;
  PreferencesStore& operator=(const PreferencesStore&) = delete;

  // A key stored with another type reads as the default. Keys may hold any bytes but NUL: a key with
  // a NUL is refused (a warning, once) and reads as missing. String values may hold any bytes.
  [[nodiscard]] int GetInt(std::string_view key, int defaultValue = 0) const;
  [[nodiscard]] float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
  [[nodiscard]] std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);

  [[nodiscard]] bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  /// Sets already survive the process being killed; Save also pushes them to stable storage so they
  /// survive a power cut (call it on app pause and quit).
  void Save();

  [[nodiscard]] const std::filesystem::path& File() const { return file_; }
  /// True when the file could not be used and the values live in memory only.
  [[nodiscard]] bool InMemory() const;

 private:
  template <typename F>
  auto Locked(F&& body) const;

  std::filesystem::path file_;
  mutable std::mutex mutex_;
  std::unique_ptr<PreferencesDatabase> db_;
};

}  // namespace engine
