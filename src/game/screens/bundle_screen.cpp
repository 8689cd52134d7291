/*
 * Lets the player leaf through bundles, pick a pack, or go to a daily, weekly or time-trial pack.
 * Two containers take turns: the next bundle's rows go into the idle one, which slides in while
 * the other slides out, and active_ then names the newcomer. Each bundle has its own row pool at
 * the same index. Initialize has to come first, as it builds the pools and sets active_. Choices
 * leave the screen as events on the GameEventManager.
 */
#include "game/screens/bundle_screen.hpp"

#include "engine/log/log.hpp"
#include "game/flow/game_event_manager.hpp"
#include "game/flow/game_manager.hpp"
#include "game/packs/bundle_info.hpp"
#include "game/screens/pack_list_item.hpp"
#include "game/services/challenge_services.hpp"
#include "ui/animation/ui_animation.hpp"
#include "ui/screens/screen_navigation.hpp"
#include "ui/ui_ids.hpp"

namespace Korb::Pintara {
namespace {

void Announce(std::string_view eventId, Korb::EventPayload payload) {
  if (GameEventManager* bus = GameEventManager::Instance()) bus->SendEvent(eventId, payload);
}

// Element `index` of a mode's packs, or null with one log line.
PackInfo* ModePack(const std::vector<std::shared_ptr<PackInfo>>& packs, int index, std::string_view mode) {
  if (index < 0 || index >= static_cast<int>(packs.size()) || packs[static_cast<std::size_t>(index)] == nullptr) {
    engine::Log::Warning("[BundleScreen] There is no {} pack at index {} (there are {}): nothing starts", mode, index,
                         packs.size());
    return nullptr;
  }
  return packs[static_cast<std::size_t>(index)].get();
}

}  // namespace

int BundleScreen::BundleCount() const {
  const GameManager* game = GameManager::Instance();
  return game != nullptr ? static_cast<int>(game->bundleInfos.size()) : 0;
}

BundleInfo* BundleScreen::Bundle(int index) const {
  const GameManager* game = GameManager::Instance();
  if (game == nullptr || index < 0 || index >= BundleCount()) return nullptr;
  return game->bundleInfos[static_cast<std::size_t>(index)].get();
}

engine::ui::LayoutRect* BundleScreen::NonActivePackListContainer() const {
  engine::ui::LayoutRect* active = active_.Get();
  return active == packListContainerClone.Get() ? packListContainer.Get() : packListContainerClone.Get();
}

ObjectPool* BundleScreen::PackListPool(int bundleIndex) const {
  // previousBundleIndex starts at -1 and Switch passes it in as it is, so out of range has to mean
  // no pool rather than an error.
  if (bundleIndex < 0 || bundleIndex >= static_cast<int>(packListPools_.size())) return nullptr;
  return packListPools_[static_cast<std::size_t>(bundleIndex)].Get();
}

void BundleScreen::Initialize() {
  Screen::Initialize();
  engine::ui::LayoutRect* container = packListContainer.Get();
  if (container == nullptr || packListContainerClone.Get() == nullptr) {
    engine::Log::Error("[BundleScreen] The pack list containers are missing");
    return;
  }
  // A repeated call would otherwise leave the earlier pools behind beside the new ones.
  for (const engine::Handle<ObjectPool>& pool : packListPools_) engine::Destroy(pool.Get());
  packListPools_.clear();
  for (int i = 0; i < BundleCount(); ++i) {
    const BundleInfo& bundle = *Bundle(i);
    const engine::Template& row =
        bundle.PackListItemTemplate() ? bundle.PackListItemTemplate() : defaultPackRowTemplate;
    packListPools_.emplace_back(
        &ObjectPool::AddTo(container->Object(), row, 1, ObjectPool::PoolBehaviour::DeactivateObject));
  }
  previousBundleIndex = -1;
  SetBundleIndex(0);
  active_ = container;
}

void BundleScreen::Show(bool back, bool immediate) {
  Screen::Show(back, immediate);
  UpdateUI(false);
}

void BundleScreen::SetBundleIndex(int index) {
  currentBundleIndex = index;
  // The index is stored even when there is no such bundle, as with an empty bundle list; then no
  // event goes out and UpdateUI finds nothing to draw.
  if (BundleInfo* bundle = Bundle(index)) Announce(GameEventManager::EventId_BundleSelected, {bundle});
}

void BundleScreen::UpdateUI(bool animate) {
  ObjectPool* pool = PackListPool(currentBundleIndex);
  BundleInfo* bundle = Bundle(currentBundleIndex);
  engine::ui::LayoutRect* target = animate ? NonActivePackListContainer() : ActivePackListContainer();
  if (pool == nullptr || bundle == nullptr || target == nullptr) return;
  // Clears only this bundle's own rows. The bundle being left keeps its rows, because they must
  // still be seen sliding out; Switch takes them back the next time.
  pool->ReturnAllObjectsToPool();
  UpdateBundleHeader(*bundle, animate);
  int index = 0;
  for (const std::shared_ptr<PackInfo>& pack : bundle->PackInfos()) {
    PackListItem* row = pool->GetObject<PackListItem>(&target->Object());
    if (row == nullptr) continue;
    row->Object().SetAsLastSibling();  // rows list in pack order whatever the pool handed out
    row->Setup(*pack);
    row->Index = index++;
    // The click handler reads the pack from here, so Index need not match the pack's place in the
    // bundle when a row could not be had.
    row->Data = pack;
    engine::Handle<BundleScreen> self = this;
    row->OnListItemClicked = [self](int clicked, const std::any& data) {
      if (BundleScreen* screen = self.Get()) screen->OnPackItemSelected(clicked, data);
    };
  }
  engine::ui::ScrollRect* scroll = packListScrollRect.Get();
  if (scroll != nullptr) {
    // The list may still be gliding from the last drag, and that must not carry over to the new
    // content.
    scroll->StopMovement();
    scroll->content = target;
  }
  target->SetAnchoredPosition({target->AnchoredPosition().x, 0.0f});
  if (animate) {
    // Read before active_ changes at the end, while it still names the container going out.
    engine::ui::LayoutRect* leaving = ActivePackListContainer();
    if (scroll != nullptr) scroll->SetEnabled(false);
    isAnimatingContainers = true;
    engine::ui::LayoutRect* own = RectT();
    const float width = own != nullptr ? own->Size().x : 0.0f;
    // With a width of 1080, going from bundle 0 to 1 sends the old list to -1080 and brings the
    // new one in from 1080; going back swaps the signs.
    const bool left = currentBundleIndex < previousBundleIndex;
    if (leaving != nullptr) {
      UIAnimation* out = UIAnimation::PositionX(*leaving, 0.0f, left ? width : -width, kSlideDuration);
      out->style = UIAnimation::Style::EaseOut;
      out->OnAnimationFinished = nullptr;
      out->Play();
    }
    UIAnimation* in = UIAnimation::PositionX(*target, left ? -width : width, 0.0f, kSlideDuration);
    in->style = UIAnimation::Style::EaseOut;
    engine::Handle<BundleScreen> self = this;
    // Only the incoming slide lifts the lock. Until then Switch refuses, since both containers are
    // in use, and the scroll view stays off.
    in->OnAnimationFinished = [self](engine::SceneObject&) {
      BundleScreen* screen = self.Get();
      if (screen == nullptr) return;
      if (engine::ui::ScrollRect* view = screen->packListScrollRect.Get()) view->SetEnabled(true);
      screen->isAnimatingContainers = false;
    };
    in->Play();
  }
  active_ = target;
}

void BundleScreen::UpdateBundleHeader(const BundleInfo& bundleInfo, bool animate) {
  if (engine::ui::Button* button = leftBundleButton.Get()) button->SetInteractable(currentBundleIndex > 0);
  if (engine::ui::Button* button = rightBundleButton.Get()) {
    button->SetInteractable(currentBundleIndex < BundleCount() - 1);
  }
  auto put = [animate](engine::ui::Label* label, const std::string& text) {
    if (label == nullptr) return;
    if (animate) {
      UIAnimation::SwapText(*label, text, kSlideDuration);
    } else {
      label->SetText(text);
    }
  };
  put(bundleText.Get(), bundleInfo.BundleName());
  put(bundleDescriptionText.Get(), bundleInfo.bundleDescription);
}

void BundleScreen::OnLeftButtonClicked() { Switch(-1); }
void BundleScreen::OnRightButtonClicked() { Switch(1); }

void BundleScreen::Switch(int step) {
  if (isAnimatingContainers) return;
  const int next = currentBundleIndex + step;
  if (next < 0 || next >= BundleCount()) return;  // the arrow is off there; a click from code does nothing either
  // These are the rows of the bundle before the current one, left in the idle container that is
  // about to be filled. Going 0, 1, 2, the second step takes back the rows of 0.
  if (ObjectPool* pool = PackListPool(previousBundleIndex)) pool->ReturnAllObjectsToPool();
  // Has to precede SetBundleIndex, as UpdateUI compares the two indexes for the slide's direction.
  previousBundleIndex = currentBundleIndex;
  SetBundleIndex(next);
  UpdateUI(true);
}

void BundleScreen::OnPackItemSelected(int /*index*/, const std::any& data) {
  // The pointer form of any_cast gives null for a wrong type instead of throwing; it matches only
  // the exact shared_ptr type that UpdateUI stored.
  const auto* pack = std::any_cast<std::shared_ptr<PackInfo>>(&data);
  if (pack == nullptr || *pack == nullptr) {
    engine::Log::Error("[BundleScreen] A pack row holds no pack");
    return;
  }
  const GameManager* game = GameManager::Instance();
  if (game == nullptr || game->IsPackLocked(**pack)) return;
  Announce(GameEventManager::EventId_PackSelected, {pack->get()});
  Korb::ScreenNavigations::Get().Show(Korb::ScreenIds::kPackLevels);
}

void BundleScreen::SpecialLevels() {
  const GameManager* game = GameManager::Instance();
  if (game != nullptr && game->packInfosMain != nullptr) {
    Announce(GameEventManager::EventId_PackSelected, {game->packInfosMain.get()});
  }
}

bool BundleScreen::DailyPuzzles() {
  const GameManager* game = GameManager::Instance();
  if (game == nullptr) return false;
  const int day = Korb::Pintara::DailyPuzzles::Get().currentIndex();
  // The day counts from 1 and the list from 0: day 3 takes element 2, and day 0 gives -1, which
  // ModePack turns down.
  PackInfo* pack = ModePack(game->packInfosDailyPuzzles, day - 1, "daily");
  if (pack == nullptr) return false;
  // The mode goes on only once a pack is found, so a false result leaves it as it was.
  Korb::Pintara::DailyPuzzles::Get().SetDailyPuzzleMode(true);
  Announce(GameEventManager::EventId_PackSelected, {pack});
  return true;
}

bool BundleScreen::WeeklyPuzzles() {
  const GameManager* game = GameManager::Instance();
  if (game == nullptr) return false;
  // The week index is used as it comes, from 0, unlike the day.
  PackInfo* pack = ModePack(game->packInfosWeeklyPuzzles, Korb::Pintara::WeeklyPuzzles::Get().GetWeekIndex(), "weekly");
  if (pack == nullptr) return false;
  Korb::Pintara::WeeklyPuzzles::Get().SetWeeklyPuzzleMode(true);
  Announce(GameEventManager::EventId_PackSelected, {pack});
  return true;
}

bool BundleScreen::TimeTrialChallenges(int index) {
  const GameManager* game = GameManager::Instance();
  if (game == nullptr) return false;
  PackInfo* pack = ModePack(game->packInfosTimeTrial, index, "time-trial");
  if (pack == nullptr) return false;
  Announce(GameEventManager::EventId_PackSelected, {pack});
  // The one index picks both pack and time. Here the pack is announced first, whereas the daily
  // and weekly modes are set before their event.
  TimeTrials::Get().SelectDesiredTime(index);
  TimeTrials::Get().SetTimeTrialContainerActive(true);
  return true;
}

}  // namespace Korb::Pintara
