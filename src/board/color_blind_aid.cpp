/*
 * Reads and writes the setting straight through the preferences, caching nothing.
 */
#include "board/color_blind_aid.hpp"

#include "engine/prefs/preferences.hpp"

namespace Korb::Pintara {

// Any nonzero stored number counts as on.
bool ColorBlindAid::IsOn() { return engine::Preferences::GetInt(kPrefKey, 0) != 0; }

void ColorBlindAid::SetOn(bool on) { engine::Preferences::SetInt(kPrefKey, on ? 1 : 0); }

}  // namespace Korb::Pintara
