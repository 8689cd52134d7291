// The preferences store: one set (a durable commit) and one get, on a store of 100 keys in a temp folder.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/log/log.hpp"
#include "engine/prefs/preferences_store.hpp"

namespace {

// Times writes, reads and opening of a preferences store, each benchmark working on a file in its
// own temporary directory. The folder is declared before any store, so the store is destroyed
// first and its directory removed afterwards.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "lumora-bench-prefs-XXXXXX").string();
    // mkdtemp replaces the X's in place, so the pattern must be a writable string.
    if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~TempFolder() {
    // With an error code, a failed removal cannot throw out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  [[nodiscard]] std::filesystem::path File() const { return path_ / "preferences.sqlite"; }

 private:
  std::filesystem::path path_;
};

std::vector<std::string> Keys() {
  std::vector<std::string> keys;
  keys.reserve(100);
  for (int i = 0; i < 100; ++i) keys.push_back("level_" + std::to_string(i) + "_best");
  return keys;
}

void BM_SetInt(benchmark::State& state) {
  TempFolder folder;
  engine::PreferencesStore store(folder.File());
  const auto keys = Keys();
  int i = 0;
  for (auto _ : state) {
    // Values keep rising, so a revisited key changes: key 0 gets 0, then 100 on iteration 100.
    store.SetInt(keys[static_cast<std::size_t>(i) % keys.size()], i);
    ++i;
  }
}
BENCHMARK(BM_SetInt);

void BM_GetInt(benchmark::State& state) {
  TempFolder folder;
  engine::PreferencesStore store(folder.File());
  const auto keys = Keys();
  for (std::size_t k = 0; k < keys.size(); ++k) store.SetInt(keys[k], static_cast<int>(k));
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(store.GetInt(keys[i++ % keys.size()]));
}
BENCHMARK(BM_GetInt);

void BM_Open(benchmark::State& state) {
  TempFolder folder;
  {
    // The inner scope destroys this store before timing starts.
    engine::PreferencesStore store(folder.File());
    const auto keys = Keys();
    for (std::size_t k = 0; k < keys.size(); ++k) store.SetInt(keys[k], static_cast<int>(k));
  }
  for (auto _ : state) {
    // Each iteration times the store's destruction as well as its construction.
    engine::PreferencesStore store(folder.File());
    benchmark::DoNotOptimize(store.InMemory());
  }
}
BENCHMARK(BM_Open)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
