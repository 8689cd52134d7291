/*
 * Puts a share button on the home screen and ties it to the component that does the sharing.
 * Install runs once the screens exist and stops at the first one with the home id; the click
 * handler finds the ads' facade by itself.
 */
#include "ads/ads_feature.hpp"

#include "ads/my_add_manager.hpp"
#include "ads/reward_ad_hints.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/log/log.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/ui_builder.hpp"
#include "ui/screens/scene_parts.hpp"
#include "ui/theme/theme_builders.hpp"
#include "ui/ui_ids.hpp"

namespace ads {
namespace {

namespace Theme = Korb::Theme;

// Looks the facade up at each click instead of keeping a pointer from Install, so the button also
// copes with managers that are made later or not at all.
void ShareTheGame() {
  Korb::MyAddManager* facade = Korb::MyAddManager::Instance();
  auto* rewards = facade != nullptr ? facade->GetComponent<Korb::Pintara::RewardAdHints>() : nullptr;
  if (rewards == nullptr) {
    engine::Log::Warning("[Share] The ads are not running: nothing shared");
    return;
  }
  (void)rewards->OnClick_ShareBtn();
}

}  // namespace

void Install(Korb::SceneParts& parts) {
  for (const engine::Handle<Korb::Screen>& screen : parts.screens.screens) {
    if (!screen || screen->id != Korb::ScreenIds::kMain) continue;
    // In the header's row, to the right of the gear, the same size and a medium gap away.
    engine::SceneObject* share = screen->Object().AddChild(Theme::MakeIconButton("ShareGame", Theme::Icon::Share));
    // The negative y is half the height the button leaves free in the bar, which centres it there:
    // a bar of 100 and a button of 60 give 20 down from the top.
    engine::ui::Pin(engine::ui::RectOf(*share), {0, 1}, {Theme::Size::kIconButton, Theme::Size::kIconButton},
                    {Theme::Spacing::kL + Theme::Size::kIconButton + Theme::Spacing::kM,
                     -(Theme::Size::kTopBarHeight - Theme::Size::kIconButton) * 0.5f});
    share->GetComponent<engine::ui::Button>()->onClick.AddListener(screen->Id(), ShareTheGame);
    return;
  }
  engine::Log::Error("[Share] No home screen to put the share button on");
}

}  // namespace ads
