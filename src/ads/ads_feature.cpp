#include "ads/ads_feature.hpp"

#include "ads/my_add_manager.hpp"
#include "ads/reward_ad_hints.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/log/log.hpp"
#include "game/screens/home_entries.hpp"
#include "ui/screens/scene_parts.hpp"

namespace ads {

void Install(Korb::SceneParts& parts) {
  Korb::Pintara::AddHomeEntry(
      parts, {"ShareGame", Korb::Theme::Icon::Share, "Share", "Tell a friend about Lumora", [] {
                Korb::MyAddManager* facade = Korb::MyAddManager::Instance();
                auto* rewards = facade != nullptr ? facade->GetComponent<Korb::Pintara::RewardAdHints>() : nullptr;
                if (rewards == nullptr) {
                  engine::Log::Warning("[Share] The ads are not running: nothing shared");
                  return;
                }
                (void)rewards->OnClick_ShareBtn();
              }});
}

}  // namespace ads
