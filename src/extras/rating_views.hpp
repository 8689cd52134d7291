#pragma once
// The rating pieces as the player sees them, built on demand under `layer` (the game canvas's popup
// layer) and gone when they close: the five-star dialog and the waiting panel of the review.
//
//   RateDialog/Panel/{Title, Prompt, Stars/{0..4}, Thanks, Rate, Later}
//   ReviewWait/Panel/{Title, Loading, Ok}

#include <functional>

#include "engine/core/scene_object.hpp"

namespace extras {

class InappReviewManager;
class NativeAndroidRateDialogListener;
class IOSRateMenuSupportManager;

inline constexpr const char* kRateDialogName = "RateDialog";
inline constexpr const char* kReviewWaitName = "ReviewWait";

NativeAndroidRateDialogListener& BuildRateDialog(engine::SceneObject& layer, InappReviewManager* review);
IOSRateMenuSupportManager& BuildWaitingPanel(engine::SceneObject& layer);

}  // namespace extras
