#pragma once
// Keeps the game's own sound out of an ad's way: while any ad holds it (an audio ad playing, a
// full-screen ad up) the game's music and effects are stopped, and when the last hold is released
// the music starts again (PlayAllSounds: the loops whose switch is on). Nothing restarts that was
// not stopped, so a hold taken before the game's sound manager exists costs nothing.

namespace ads {

class GameSoundPause {
 public:
  static void Hold();
  static void Release();
  [[nodiscard]] static int Holds() { return holds_; }
  /// No holds (a new run; tests).
  static void Reset();

 private:
  static inline int holds_ = 0;
  static inline bool stopped_ = false;
};

}  // namespace ads
