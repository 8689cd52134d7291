#include "device/fps.hpp"

#include <cmath>
#include <string>

#include "engine/time/time.hpp"

void FPS::Update() { CountFrame(engine::Time::UnscaledDeltaTime()); }

void FPS::CountFrame(float seconds) {
  ++frameCount;
  time += seconds;
  if (time <= pollingTime) return;
  // nearbyint rounds halves to the even neighbour in the default rounding mode.
  const auto fps = static_cast<long>(std::nearbyint(static_cast<double>(frameCount) / static_cast<double>(time)));
  if (engine::ui::Label* label = fpsTxt.Get()) label->SetText("FPS: " + std::to_string(fps));
  frameCount = 0;
  time -= pollingTime;
}
