#pragma once
// A preferences database file as a power cut may leave it: the file alone, without the log SQLite
// appends each set to (with synchronous=NORMAL the log need not have reached the disk), copied and
// opened as a store of its own. A file that is missing reads as an empty store.

#include <filesystem>
#include <memory>
#include <system_error>

#include "engine/prefs/preferences_store.hpp"
#include "support/temp_folder.hpp"

namespace testing_support {

class PreferencesFileAlone {
 public:
  explicit PreferencesFileAlone(const std::filesystem::path& file) {
    const std::filesystem::path copy = folder_.Path() / file.filename();
    std::error_code ec;
    std::filesystem::copy_file(file, copy, ec);
    store_ = std::make_unique<engine::PreferencesStore>(copy);
  }

  [[nodiscard]] engine::PreferencesStore& Store() const { return *store_; }

 private:
  TempFolder folder_{"lumora-prefs-alone"};
  std::unique_ptr<engine::PreferencesStore> store_;  // closed before its folder goes
};

}  // namespace testing_support
