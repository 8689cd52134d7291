// Fuzzes the preferences store with little programs of set / get / delete / reopen operations, and
// checks every read against a plain map of what should be there, also while another connection
// holds the file's write lock (the store then keeps the changes until it lets go). One store in a
// temp folder serves all inputs; each input starts from an empty store.
//
// Input: a sequence of operations, each an opcode byte then its operands. A key is a length byte
// (0..7) and that many bytes; numbers are 4 little-endian bytes; a string value is a length byte
// (0..63) and that many bytes. Missing bytes read as zero.
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <variant>

#include <sqlite3.h>

#include "engine/log/log.hpp"
#include "engine/prefs/preferences_store.hpp"

namespace {

using Value = std::variant<int, float, std::string>;

class Reader {
 public:
  Reader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  [[nodiscard]] bool Done() const { return pos_ >= size_; }
  std::uint8_t Byte() { return pos_ < size_ ? data_[pos_++] : 0; }
  std::uint32_t Word() {
    std::uint32_t word = 0;
    for (int i = 0; i < 4; ++i) word |= static_cast<std::uint32_t>(Byte()) << (8 * i);
    return word;
  }
  std::string Text(std::size_t maxLength) {
    const std::size_t length = Byte() % (maxLength + 1);
    std::string text;
    for (std::size_t i = 0; i < length; ++i) text += static_cast<char>(Byte());
    return text;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
};

struct Harness {
  Harness() {
    engine::Log::SetStderrEnabled(false);  // refused keys warn; thousands of runs need no echo
    std::string pattern = (std::filesystem::temp_directory_path() / "lumora-fuzz-prefs-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    folder = pattern;
    Reopen();
  }
  ~Harness() {
    Unlock();
    store.reset();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }
  Harness(const Harness&) = delete;
  Harness& operator=(const Harness&) = delete;

  // The store writes what waits when it closes, if the lock has gone by then.
  void Reopen() {
    Unlock();
    store.reset();
    store = std::make_unique<engine::PreferencesStore>(folder / "preferences.sqlite");
  }

  // Another connection takes the file's write lock, or lets it go.
  void ToggleLock() {
    if (locker != nullptr) {
      Unlock();
      return;
    }
    if (sqlite3_open((folder / "preferences.sqlite").c_str(), &locker) != SQLITE_OK ||
        sqlite3_exec(locker, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) != SQLITE_OK) {
      Unlock();
    }
  }
  void Unlock() {
    if (locker == nullptr) return;
    sqlite3_exec(locker, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(locker);
    locker = nullptr;
  }

  std::filesystem::path folder;
  std::unique_ptr<engine::PreferencesStore> store;
  sqlite3* locker = nullptr;
};

[[noreturn]] void Mismatch(const char* what, const std::string& key) {
  std::fprintf(stderr, "preferences store mismatch: %s for a key of %zu bytes\n", what, key.size());
  std::abort();
}

// Bit for bit (so -0 stays -0), except that any NaN matches any NaN.
bool SameFloat(float a, float b) {
  if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
  std::uint32_t bitsA = 0;
  std::uint32_t bitsB = 0;
  std::memcpy(&bitsA, &a, sizeof a);
  std::memcpy(&bitsB, &b, sizeof b);
  return bitsA == bitsB;
}

// Reads `key` with every getter and compares against the model. Defaults are odd values no
// operation below is likely to store, so a wrong "missing" shows.
void Check(engine::PreferencesStore& store, const std::map<std::string, Value>& model, const std::string& key) {
  constexpr int kIntDefault = -123457;
  constexpr float kFloatDefault = -0.125f;
  const std::string stringDefault =
      "\x01"
      "default";
  const auto found = model.find(key);
  const Value* expected = found == model.end() ? nullptr : &found->second;
  if (store.HasKey(key) != (expected != nullptr)) Mismatch("HasKey", key);
  const int* asInt = expected ? std::get_if<int>(expected) : nullptr;
  const float* asFloat = expected ? std::get_if<float>(expected) : nullptr;
  const std::string* asString = expected ? std::get_if<std::string>(expected) : nullptr;
  if (store.GetInt(key, kIntDefault) != (asInt ? *asInt : kIntDefault)) Mismatch("GetInt", key);
  if (!SameFloat(store.GetFloat(key, kFloatDefault), asFloat ? *asFloat : kFloatDefault)) Mismatch("GetFloat", key);
  if (store.GetString(key, stringDefault) != (asString ? *asString : stringDefault)) Mismatch("GetString", key);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Harness harness;
  std::map<std::string, Value> model;
  harness.Unlock();
  harness.store->DeleteAll();
  Reader in(data, size);
  // Keys with a NUL are refused by the store, so the model never holds them.
  auto set = [&](const std::string& key, Value value) {
    if (key.find('\0') == std::string::npos) model[key] = std::move(value);
  };
  for (int step = 0; step < 256 && !in.Done(); ++step) {
    const std::uint8_t op = in.Byte() % 11;
    const std::string key = in.Text(7);
    engine::PreferencesStore& store = *harness.store;
    switch (op) {
      case 0: {
        const auto number = static_cast<int>(in.Word());
        store.SetInt(key, number);
        set(key, number);
        break;
      }
      case 1: {
        const std::uint32_t bits = in.Word();
        float number = 0;
        std::memcpy(&number, &bits, sizeof number);
        store.SetFloat(key, number);
        set(key, number);
        break;
      }
      case 2: {
        std::string text = in.Text(63);
        store.SetString(key, text);
        set(key, std::move(text));
        break;
      }
      case 3:
      case 4:
        Check(store, model, key);
        break;
      case 5:
        store.DeleteKey(key);
        model.erase(key);
        break;
      case 6:
        if (key.size() == 7) {  // rare: wipes what the input built so far
          store.DeleteAll();
          model.clear();
        }
        break;
      case 7:
        harness.Reopen();
        break;
      case 8:
        store.Save();
        break;
      case 10:
        harness.ToggleLock();
        break;
      default:
        // A get right after a set must see it.
        store.SetString(key, "x" + key);
        set(key, "x" + key);
        Check(store, model, key);
        break;
    }
  }
  for (const auto& [key, value] : model) Check(*harness.store, model, key);
  // Once the lock goes, a new store on the file reads what this one was told.
  harness.Reopen();
  for (const auto& [key, value] : model) Check(*harness.store, model, key);
  return 0;
}
