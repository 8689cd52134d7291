#pragma once
// The game manager's tutorial object, shown or hidden by the screen manager at start-up (shown
// until the preference "IsTutorialPlayed" reads "YES"). The game manager provides it; until it
// does, there is no tutorial to show.

#include "core/services/service_locator.hpp"

namespace Korb {

class ITutorialObject {
 public:
  virtual ~ITutorialObject() = default;
  virtual void SetTutorialShown(bool shown) = 0;
};

class NullTutorialObject final : public ITutorialObject {
 public:
  void SetTutorialShown(bool /*shown*/) override {}
};

using TutorialObjects = ServiceLocator<ITutorialObject, NullTutorialObject>;
using TutorialObjectRegistration = ServiceRegistration<ITutorialObject, NullTutorialObject>;

}  // namespace Korb
