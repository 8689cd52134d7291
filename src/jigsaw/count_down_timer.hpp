#pragma once
// The count-down on the waiting popup: days, hours, minutes and seconds to "EndTime", two digits
// each, once a second. Opened with no end time stored it starts the 24-hour wait now; when the wait
// runs out it starts the next one and sends the jigsaw back to its first piece (its popup closes).
// Between ticks the game asks for no frame.

#include "engine/clock/date_time.hpp"
#include "engine/clock/time_span.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/label.hpp"

namespace Korb::Pintara {

class CountDownTimer final : public engine::Component {
 public:
  engine::Handle<engine::ui::Label> daysText;
  engine::Handle<engine::ui::Label> hoursText;
  engine::Handle<engine::ui::Label> minutesText;
  engine::Handle<engine::ui::Label> secondsText;
  engine::TimeSpan timeRemaining;
  engine::DateTime endTime;

  static constexpr float kTickSeconds = 1.0f;

  void UpdateTimer();
  /// The next wait: 24 hours from now, stored.
  void ResetTimer();
  void UpdateTimerText();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Korb::Pintara
