/*
 * Freezes the game's clock in Awake and then moves it by hand, once per Update, by the time the
 * engine's real clock gained since the last reading. Install needs a running engine.
 */
#include "app/virtual_wall_clock.hpp"

#include "engine/clock/clock.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/scene_object.hpp"

namespace app {

VirtualWallClock& VirtualWallClock::Install() {
  engine::Engine* engine = engine::Engine::Current();
  engine::SceneObject* object = engine->Runtime().PersistentScene().CreateObject("Virtual wall clock");
  return object->AddComponent<VirtualWallClock>();
}

void VirtualWallClock::Awake() {
  // The old state has to be read before the freeze, since OnDestroy restores from it.
  wasFrozen_ = engine::Clock::IsFrozen();
  offsetBefore_ = engine::Clock::Offset();
  engine::Clock::Freeze(engine::Clock::UtcNow());
  if (const engine::Engine* engine = engine::Engine::Current()) lastRealSeconds_ = engine->RealNow();
}

void VirtualWallClock::Follow() {
  const engine::Engine* engine = engine::Engine::Current();
  if (engine == nullptr) return;
  const double now = engine->RealNow();
  // Readings of 10.0 and then 10.5 advance the clock by 0.5 s. An equal or earlier reading adds
  // nothing but still becomes the next base.
  if (now > lastRealSeconds_) engine::Clock::Advance(engine::TimeSpan::FromSeconds(now - lastRealSeconds_));
  lastRealSeconds_ = now;
}

void VirtualWallClock::Update() { Follow(); }

void VirtualWallClock::OnDestroy() {
  if (!wasFrozen_) engine::Clock::SetOffset(offsetBefore_);
}

}  // namespace app
