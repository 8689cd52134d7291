/*
 * Typed reads and writes go to one shared store, which Store() opens on first use and replaces
 * when the data folder's path changes. The mutex guards which store is current; the forwarded
 * calls run outside it, each holding a shared_ptr that keeps its store alive until it returns.
 */
#include "engine/prefs/preferences.hpp"

#include <mutex>

#include "engine/data/data_folder.hpp"

namespace engine {
namespace {

struct Current {
  std::mutex mutex;
  std::shared_ptr<PreferencesStore> store;
};

Current& State() {
  static Current state;
  return state;
}

}  // namespace

std::shared_ptr<PreferencesStore> Preferences::Store() {
  // Resolved before locking: finding the folder may log a warning, and a log subscriber reading a
  // preference would block on this mutex.
  const std::filesystem::path file = DataFolder::File(kFileName);
  Current& state = State();
  std::lock_guard lock(state.mutex);
  if (state.store == nullptr || state.store->File() != file) {
    // The old store is saved and let go before the new file opens.
    if (state.store != nullptr) state.store->Save();
    state.store.reset();
    state.store = std::make_shared<PreferencesStore>(file);
  }
  return state.store;
}

void Preferences::Close() {
  std::shared_ptr<PreferencesStore> store;
  {
    Current& state = State();
    std::lock_guard lock(state.mutex);
    // Empties the current slot, so the save runs unlocked and a later read or write opens a new
    // store.
    store.swap(state.store);
  }
  if (store != nullptr) store->Save();
}

int Preferences::GetInt(std::string_view key, int defaultValue) { return Store()->GetInt(key, defaultValue); }
float Preferences::GetFloat(std::string_view key, float defaultValue) { return Store()->GetFloat(key, defaultValue); }
std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) {
  return Store()->GetString(key, defaultValue);
}
void Preferences::SetInt(std::string_view key, int value) { Store()->SetInt(key, value); }
void Preferences::SetFloat(std::string_view key, float value) { Store()->SetFloat(key, value); }
void Preferences::SetString(std::string_view key, std::string_view value) { Store()->SetString(key, value); }
bool Preferences::HasKey(std::string_view key) { return Store()->HasKey(key); }
void Preferences::DeleteKey(std::string_view key) { Store()->DeleteKey(key); }
void Preferences::DeleteAll() { Store()->DeleteAll(); }
void Preferences::Save() {
  std::shared_ptr<PreferencesStore> store;
  {
    Current& state = State();
    std::lock_guard lock(state.mutex);
    // The copy keeps the store alive if Close drops it during the save.
    store = state.store;
  }
  if (store != nullptr) store->Save();
}
bool Preferences::StartedAfresh() { return Store()->StartedAfresh(); }

}  // namespace engine
