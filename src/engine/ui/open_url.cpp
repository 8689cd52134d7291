/*
 * Filters links by scheme and hands accepted ones to the running engine's backend, logging the
 * outcome. OpenUrl runs IsOpenableUrl first, so a refused link never gets as far as the engine.
 */
#include "engine/ui/open_url.hpp"

#include <string>

#include "engine/core/engine.hpp"
#include "engine/log/log.hpp"

namespace engine {
namespace {

// Only the text is folded to lower case, so the prefix must already be lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    char c = text[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != prefix[i]) return false;
  }
  return true;
}

}  // namespace

bool IsOpenableUrl(std::string_view url) {
  for (const char c : url) {
    // Without the cast, bytes above 0x7f could be negative where char is signed and be refused as
    // control characters.
    if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return false;
  }
  for (std::string_view scheme : {"https://", "http://", "mailto:"}) {
    if (StartsWithNoCase(url, scheme) && url.size() > scheme.size()) return true;
  }
  return false;
}

bool OpenUrl(std::string_view url) {
  if (!IsOpenableUrl(url)) {
    Log::Warning("[OpenUrl] Not opened: '{}' is not an http, https or mailto link", url);
    return false;
  }
  Engine* engine = Engine::Current();
  if (engine == nullptr) {
    Log::Warning("[OpenUrl] Not opened: no engine runs ({})", url);
    return false;
  }
  std::string error;
  if (!engine->GetBackend().OpenUrl(std::string(url), error)) {
    Log::Warning("[OpenUrl] {} not opened: {}", url, error);
    return false;
  }
  Log::Info("[OpenUrl] Opened {}", url);
  return true;
}

}  // namespace engine
