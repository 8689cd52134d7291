#pragma once
// The game's preferences store, kept in "preferences.sqlite" in the data folder. Opened on first use
// and again whenever the data folder changes. See PreferencesStore for the rules.

#include <memory>
#include <string>
#include <string_view>

#include "engine/prefs/preferences_store.hpp"

namespace engine {

class Preferences {
 public:
  static constexpr std::string_view kFileName = "preferences.sqlite";

  [[nodiscard]] static int GetInt(std::string_view key, int defaultValue = 0);
  [[nodiscard]] static float GetFloat(std::string_view key, float defaultValue = 0.0f);
  [[nodiscard]] static std::string GetString(std::string_view key, std::string_view defaultValue = {});
  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);
  [[nodiscard]] static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  /// Pushes the open store's sets into its database file, so a power cut keeps them too (a crash
  /// loses none without it); the engine calls it when the app goes to the background. Opens no
  /// store: one that is not open has nothing left to save.
  static void Save();
  /// Whether the current store began empty (see PreferencesStore::StartedAfresh).
  [[nodiscard]] static bool StartedAfresh();

  /// The store for the current data folder.
  [[nodiscard]] static std::shared_ptr<PreferencesStore> Store();
  /// Saves and closes the store; the next call opens it again.
  static void Close();
};

}  // namespace engine
