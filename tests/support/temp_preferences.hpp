#pragma once
// A fresh data folder, and so a fresh preferences store, for the life of the object.

#include <filesystem>

#include "engine/data/data_folder.hpp"
#include "engine/prefs/preferences.hpp"
#include "support/temp_folder.hpp"

namespace testing_support {

class TempPreferences {
 public:
  TempPreferences() { engine::DataFolder::SetPath(folder_.Path()); }
  ~TempPreferences() {
    engine::Preferences::Close();
    engine::DataFolder::SetPath({});
  }
  TempPreferences(const TempPreferences&) = delete;
  TempPreferences& operator=(const TempPreferences&) = delete;

  [[nodiscard]] const std::filesystem::path& Folder() const { return folder_.Path(); }

 private:
  TempFolder folder_{"lumora-prefs-test"};
};

}  // namespace testing_support
