/*
 * Turns a "PackSelected" event into a filled level list. The event's plain reference is matched to
 * the game's own shared pack, which becomes the current pack, and its levels go to a list handler
 * that is created on first use and given new data after that. A tap on a row comes back through
 * the handler's callback and starts the level in the current pack.
 */
#include "game/screens/level_list_screen.hpp"

#include "engine/log/log.hpp"
#include "game/flow/game_event_manager.hpp"
#include "game/flow/game_manager.hpp"

namespace Korb::Pintara {
namespace {

// The game's own handle on an announced pack (events carry plain references).
std::shared_ptr<PackInfo> SharedPack(const GameManager& game, const PackInfo* pack) {
  if (pack == nullptr) return nullptr;
  // Compares addresses, not contents: a copy of a pack does not match, and neither does an unset
  // entry, since pack is not null here.
  auto matches = [pack](const std::shared_ptr<PackInfo>& candidate) { return candidate.get() == pack; };
  for (const auto& bundle : game.bundleInfos) {
    for (const auto& candidate : bundle->PackInfos()) {
      if (matches(candidate)) return candidate;
    }
  }
  for (const auto* list : {&game.packInfosDailyPuzzles, &game.packInfosWeeklyPuzzles, &game.packInfosTimeTrial}) {
    for (const auto& candidate : *list) {
      if (matches(candidate)) return candidate;
    }
  }
  for (const auto* single :
       {&game.packInfosMain, &game.packInfosJigsawLvls, &game.packInfosTesting, &game.tutorialPackInfo}) {
    if (matches(*single)) return *single;
  }
  return nullptr;
}

}  // namespace

void LevelListScreen::Initialize() {
  Screen::Initialize();
  // The flag keeps a second Initialize from registering the handler twice, and tells OnDestroy
  // whether there is anything to unregister.
  if (GameEventManager* bus = GameEventManager::Instance(); bus != nullptr && !listening_) {
    bus->RegisterEventHandler(GameEventManager::EventId_PackSelected, {this, &LevelListScreen::OnPackSelected});
    listening_ = true;
  }
}

void LevelListScreen::OnDestroy() {
  // The event manager may be gone before this screen at shutdown, so its existence is checked
  // before it is used.
  if (listening_ && GameEventManager::Exists()) {
    GameEventManager::Instance()->UnRegisterEventHandler(GameEventManager::EventId_PackSelected,
                                                         {this, &LevelListScreen::OnPackSelected});
  }
  Screen::OnDestroy();
}

void LevelListScreen::OnPackSelected(const std::string& /*eventId*/, const Korb::EventPayload& data) {
  const GameManager* game = GameManager::Instance();
  const PackInfo* announced = data.empty() ? nullptr : data[0].Get<PackInfo>();
  std::shared_ptr<PackInfo> pack = game != nullptr ? SharedPack(*game, announced) : nullptr;
  if (pack == nullptr) {
    engine::Log::Warning("[LevelListScreen] \"PackSelected\" without a pack of the game");
    return;
  }
  if (pack == currentPackInfo) return;  // the list and its scroll position stay
  currentPackInfo = pack;
  UpdateList(pack);
}

// packInfo must not be null; OnPackSelected has ruled that out before calling.
void LevelListScreen::UpdateList(const std::shared_ptr<PackInfo>& packInfo) {
  if (engine::ui::Label* label = packNameText.Get()) label->SetText(packInfo->packName);
  std::vector<std::shared_ptr<LevelData>> levels = packInfo->LevelDatas();
  // Later packs reuse the handler and only swap its levels, so the template, container and
  // callback are set up once.
  if (auto* handler = levelListHandler_.Get()) {
    handler->UpdateDataObjects(std::move(levels));
    return;
  }
  engine::ui::LayoutRect* container = levelListContainer.Get();
  engine::ui::ScrollRect* scroll = levelListScrollRect.Get();
  if (container == nullptr || scroll == nullptr) {
    engine::Log::Error("[LevelListScreen] The level list has no container or scroll view");
    return;
  }
  auto& handler = Korb::RecyclableListHandler<std::shared_ptr<LevelData>>::Create(
      std::move(levels), levelListItemTemplate, *container, *scroll);
  levelListHandler_ = &handler;
  // The callback holds a handle instead of this, so a click that arrives after the screen is
  // destroyed does nothing.
  engine::Handle<LevelListScreen> self = this;
  handler.OnListItemClicked = [self](const std::shared_ptr<LevelData>& level) {
    if (LevelListScreen* screen = self.Get()) screen->OnLevelListItemClicked(level);
  };
  handler.Setup();
}

void LevelListScreen::Show(bool back, bool immediate) {
  Screen::Show(back, immediate);
  // Only a return needs the refresh; before the first pack is announced there is no handler to
  // refresh.
  if (auto* handler = levelListHandler_.Get(); back && handler != nullptr) handler->Refresh();
}

void LevelListScreen::OnLevelListItemClicked(const std::shared_ptr<LevelData>& levelData) {
  GameManager* game = GameManager::Instance();
  // Asks the game again at the tap instead of relying on the icon the row was last given.
  if (game == nullptr || levelData == nullptr || game->IsLevelLocked(*levelData)) return;
  game->StartLevel(currentPackInfo, levelData);
}

}  // namespace Korb::Pintara
