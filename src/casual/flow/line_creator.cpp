/*
 * Turns one finger's movement into lines between paired dots and decides when the level is solved.
 * Update picks the finger and drives a stroke through StartStroke, GrowStroke and then either
 * PartnerReached, which leaves the line on the board, or DestroyLine. A pair's two dots share an
 * object name and differ in tag, and their line carries the same name behind a prefix; this naming
 * is how partners, strangers and old lines are told apart. numOfLine counts joined pairs, and when
 * it equals the level's pair count the win is stored at once and a routine shows the panel and
 * clears the board.
 */
#include "casual/flow/line_creator.hpp"

#include <algorithm>

#include "casual/casual_prefs.hpp"
#include "casual/flow/game_manger_special.hpp"
#include "casual/level/level_builder.hpp"
#include "casual/ui/casual_level_complete.hpp"
#include "casual/world/vec2_operators.hpp"
#include "core/haptics/demo_for_vibration_k.hpp"
#include "core/services/feedback_services.hpp"
#include "engine/core/objects.hpp"
#include "engine/log/log.hpp"
#include "engine/prefs/preferences.hpp"
#include "engine/tween/tween_manager.hpp"
#include "engine/world2d/camera2d.hpp"
#include "engine/world2d/collider2d.hpp"
#include "engine/world2d/physics2d.hpp"
#include "engine/world2d/sprite_renderer.hpp"
#include "engine/world2d/transform2d.hpp"
#include "game/flow/game_manager.hpp"
#include "game/services/ads_facade.hpp"
#include "game/services/analytics_facade.hpp"
#include "ui/theme/palette.hpp"

namespace Korb::Casual {
namespace {

namespace w2 = engine::world2d;
using engine::SceneObject;
using engine::tween::Ease;

constexpr float kPulseGrowth = 0.25f;
constexpr float kPulseUp = 0.04f;
constexpr float kPulseDown = 0.1f;
// DestroyAll waits these one after the other: the panel comes at 0.75 s, and the board is cleared
// half a second later.
constexpr float kPanelDelay = 0.75f;
constexpr float kClearDelay = 0.5f;

engine::Vec3 PositionOf(const SceneObject& object) {
  const w2::Transform2D* transform = w2::TransformOf(object);
  return transform != nullptr ? transform->Position() : engine::Vec3{};
}

// The tween runs under the object's id, which is how ScaleUp stops it, and works through a handle
// because it may outlast the object. OutBack shoots a little past the target before settling.
void ScaleTween(SceneObject& object, engine::Vec3 to, float seconds, std::function<void()> then = {}) {
  engine::Handle<SceneObject> target = &object;
  auto& tween = engine::tween::Manager()
                    .To(
                        object.Id(), [target] { return target ? target->LocalScale() : engine::Vec3{}; },
                        [target](const engine::Vec3& scale) {
                          if (target) target->SetLocalScale(scale);
                        },
                        to, seconds)
                    .SetEase(Ease::OutBack);
  if (then) tween.OnComplete(std::move(then));
}

}  // namespace

const char* StrokeEventName(StrokeEvent::Kind kind) {
  switch (kind) {
    case StrokeEvent::Kind::Started:
      return "started";
    case StrokeEvent::Kind::Removed:
      return "removed";
    case StrokeEvent::Kind::Blocked:
      return "blocked";
    case StrokeEvent::Kind::PartnerReached:
      return "connected";
    case StrokeEvent::Kind::Destroyed:
      return "destroyed";
    case StrokeEvent::Kind::LevelComplete:
      return "level_complete";
  }
  return "?";
}

bool LineCreator::Get_isPlayed(int levelNumber) {
  return engine::Preferences::GetInt(CasualPrefs::PlayedKey(levelNumber), 0) != 0;
}

void LineCreator::Set_isPlayed(int levelNumber) { engine::Preferences::SetInt(CasualPrefs::PlayedKey(levelNumber), 1); }

w2::Camera2D* LineCreator::Camera() const { return w2::Camera2D::Main(); }

w2::Collider2D* LineCreator::ColliderUnderPointer() const {
  const w2::Camera2D* camera = Camera();
  if (camera == nullptr || pointerId_ < 0) return nullptr;
  return w2::Physics2D::OverlapPoint(camera->PointerWorldPosition(pointerId_));
}

void LineCreator::Tell(StrokeEvent::Kind kind, const std::string& pair) { onStrokeEvent.Invoke({kind, pair}); }

void LineCreator::Update() {
  const w2::Camera2D* camera = Camera();
  if (camera == nullptr) return;
  // One finger draws: the first to press while no stroke is drawn. A finger still down after its
  // stroke ended draws nothing more until it presses again.
  bool pressed = false;
  if (!is_drawing) {
    pointerId_ = -1;
    for (int id = 0; id < kMaxPointers; ++id) {
      if (camera->GetPointerDown(id)) {
        pointerId_ = id;
        pressed = true;
        break;
      }
    }
  }
  if (pointerId_ < 0) return;

  // The order lets one frame do all three: the finger's last stretch is drawn before its release
  // is looked at, so a line that reaches the partner in that frame is kept. PartnerReached has
  // cleared is_drawing by then, and the release finds nothing to destroy.
  if (pressed && !finished_ && CheckIfLineValid()) StartStroke();
  if (activeLine) GrowStroke(camera->PointerWorldPosition(pointerId_));
  if (camera->GetPointerUp(pointerId_) && is_drawing) DestroyLine();
}

bool LineCreator::CheckIfLineValid() const {
  const w2::Collider2D* hit = ColliderUnderPointer();
  if (hit == nullptr) return false;
  const SceneObject& object = hit->Object();
  return !object.CompareTag(CasualNames::kWallTag) && !object.CompareTag(CasualNames::kLineTag);
}

SceneObject* LineCreator::FindLine(const std::string& pairName) const {
  const SceneObject* container = linesContainer.Get();
  if (container == nullptr) return nullptr;
  const std::string name = CasualNames::kLinePrefix + pairName;
  const MLine* drawing = activeLine.Get();
  for (const auto& child : container->Children()) {
    if (child->Name() != name || child->IsDestroyPending()) continue;
    if (drawing == nullptr || child.get() != &drawing->Object()) return child.get();
  }
  return nullptr;
}

void LineCreator::LineExistence() {
  const w2::Collider2D* hit = ColliderUnderPointer();
  if (hit == nullptr) return;
  const std::string pair = hit->Object().Name();
  SceneObject* old = FindLine(pair);
  if (old == nullptr) return;
  // A connected pair drawn again: its old line goes and it no longer counts.
  numOfLine = std::max(0, numOfLine - 1);
  // Switched off at once because IsDotDetected looks under the finger again next, and the old
  // line's collider would still be there.
  old->SetActive(false);
  engine::Destroy(old);
  Tell(StrokeEvent::Kind::Removed, pair);
}

// Takes over from the dot what the stroke needs: its colour, its tag and its name. The colour is
// read before the burst, which uses it; a dot without a sprite keeps the last colour.
void LineCreator::IsDotDetected() {
  const w2::Collider2D* hit = ColliderUnderPointer();
  if (hit == nullptr || hit->Object().CompareTag(CasualNames::kLineTag)) return;
  SceneObject& dot = hit->Object();
  if (const auto* sprite = dot.GetComponent<w2::SpriteRenderer>()) lineColor = sprite->Color();
  currentDotTag = dot.Tag();
  currentDotName = dot.Name();
  ScaleUp(dot);
  SetPlay_Particle(PositionOf(dot));
}

// The old line goes first, then the dot is read, and only then is the new line made, because its
// place, name and colour come from the dot. When the template makes no line, is_drawing is dropped
// again so that the next press is heard.
void LineCreator::StartStroke() {
  LineExistence();
  is_drawing = true;
  blocked_ = false;
  IsDotDetected();
  SceneObject* object = engine::Instantiate(lineTemplate, linesContainer.Get());
  MLine* line = object != nullptr ? object->GetComponent<MLine>() : nullptr;
  if (line == nullptr) {
    engine::Log::Error("[LineCreator] The line template makes no line");
    is_drawing = false;
    return;
  }
  if (auto* transform = object->GetComponent<w2::Transform2D>()) transform->SetPosition(linePosition);
  object->SetLocalRotation({});
  object->SetName(CasualNames::kLinePrefix + currentDotName);
  activeLine = line;
  line->SetWidth(lineWidth);
  SetLineColor();
  Tell(StrokeEvent::Kind::Started, currentDotName);
}

void LineCreator::SetLineColor() {
  if (MLine* line = activeLine.Get()) line->SetColor(lineColor);
}

void LineCreator::GrowStroke(w2::Vec2 pointer) {
  MLine* line = activeLine.Get();
  if (line == nullptr) return;
  const w2::Collider2D* own = line->polygonCollider2D.Get();
  const SceneObject& lineObject = line->Object();
  // The whole way from the last point: a quick flick cannot jump a thin wall or line.
  const w2::Vec2 from = line->HasPoints() ? line->LastPoint() : pointer;
  // Hits are judged in the order listed, and the first that decides ends the step. The start dot's
  // name with another tag is the partner; a name that is neither the pair's, the line's own nor
  // the wall's ends the stroke; a wall stops it. The start dot matches none of these and is passed
  // over.
  sweep_.Run(
      from, pointer, [own](const w2::Collider2D& collider) { return &collider == own; }, hits_);
  for (const SweepHit& hit : hits_) {
    SceneObject& object = hit.collider->Object();
    if (!object.CompareTag(currentDotTag) && object.Name() == currentDotName) {
      // The line reaches the dot's edge before it ends there.
      line->Updateline(engine::world2d::Lerp(from, pointer, hit.t));
      PartnerReached(object);
      return;
    }
    if (object.Name() != currentDotName && object.Name() != lineObject.Name() &&
        object.Name() != CasualNames::kWallName) {
      DestroyLine();
      return;
    }
    if (object.CompareTag(CasualNames::kWallTag)) {
      // The line stops kWallGap short of the wall. With 2 units to go and a hit at 0.5, the wall
      // is 1 unit away and the line ends at 1 - kWallGap. No point is added when the wall is
      // nearer than the gap or the finger has not moved, which also keeps the division from zero.
      const float length = w2::Length(pointer - from);
      if (length > 0.0f && hit.t * length > kWallGap) {
        line->Updateline(w2::Lerp(from, pointer, hit.t - kWallGap / length));
      }
      // Told once, until a step runs free again or a new stroke starts.
      if (!blocked_) Tell(StrokeEvent::Kind::Blocked, currentDotName);
      blocked_ = true;
      return;
    }
  }
  blocked_ = false;
  line->Updateline(pointer);
}

// Letting go of activeLine without destroying it is what makes the line stay. The win check comes
// last, so listeners hear of the join before the level's completion.
void LineCreator::PartnerReached(SceneObject& partner) {
  ++numOfLine;
  ScaleUp(partner);
  SetPlay_Particle(PositionOf(partner));
  activeLine = nullptr;
  is_drawing = false;
  const std::string pair = partner.Name();
  if (GameMangerSpecial::StoredLevel() == 0 && pair == "Cyan") {
    if (GameMangerSpecial* flow = gameMangerSpecial.Get()) flow->HideTutorial();
  }
  Tell(StrokeEvent::Kind::PartnerReached, pair);
  CheckAllDotsConnected();
}

void LineCreator::DestroyLine() {
  is_drawing = false;
  MLine* line = activeLine.Get();
  activeLine = nullptr;
  if (line == nullptr) return;
  line->Object().SetActive(false);
  engine::Destroy(&line->Object());
  Tell(StrokeEvent::Kind::Destroyed, currentDotName);
}

int LineCreator::PairCount() const {
  const GameMangerSpecial* flow = gameMangerSpecial.Get();
  const SceneObject* level = flow != nullptr ? flow->CurrentLevelObject() : nullptr;
  // The level object's first child must hold the dots and nothing else: 10 children make 5 pairs.
  const SceneObject* dots = level != nullptr ? level->Child(0) : nullptr;
  return dots != nullptr ? static_cast<int>(dots->ChildCount() / 2) : 0;
}

void LineCreator::CheckAllDotsConnected() {
  const int pairs = PairCount();
  // Without a level there are 0 pairs and perhaps 0 lines, which must not count as a win.
  if (pairs <= 0 || numOfLine != pairs) return;
  const int n = GameMangerSpecial::StoredLevel();
  Set_isPlayed(n);
  // Stored before the panel shows, so leaving during the wait loses nothing. Solving index 3 marks
  // 3 as played and stores 4.
  engine::Preferences::SetInt(CasualPrefs::SpecialLevelCount, n + 1);
  if (GameMangerSpecial* flow = gameMangerSpecial.Get()) flow->isHintShow = false;
  numOfLine = 0;
  finished_ = true;
  Korb::SoundPlayers::Get().Play("level-completed");
  if (DemoForVibration_K* haptics = DemoForVibration_K::Instance()) haptics->VibrateWin();
  Tell(StrokeEvent::Kind::LevelComplete, {});
  endOfLevel_ = StartRoutine(DestroyAll());
}

engine::Routine LineCreator::DestroyAll() {
  co_await engine::WaitForSeconds{kPanelDelay};
  if (CasualLevelComplete* panel = levelComplete.Get()) panel->ShowLevelComplete();
  co_await engine::WaitForSeconds{kClearDelay};
  if (GameMangerSpecial* flow = gameMangerSpecial.Get()) flow->DestroyLevelObjects();
  DestroyAllLines();
  // Emptied before the report, so StopEndOfLevel cannot report this level a second time.
  endOfLevel_ = {};
  OnLevelCompleteEvent();
}

void LineCreator::DestroyAllLines() {
  DestroyLine();
  if (SceneObject* container = linesContainer.Get()) {
    for (const auto& child : container->Children()) {
      child->SetActive(false);
      engine::Destroy(child.get());
    }
  }
}

void LineCreator::OnLevelStarted(float levelLineWidth) {
  // The panel answers before the end of the last level has cleared it (Next is ready after a second,
  // the clearing comes at 1.25 s): that end must not clear the level starting now.
  StopEndOfLevel();
  DestroyAllLines();
  numOfLine = 0;
  finished_ = false;
  blocked_ = false;
  lineWidth = levelLineWidth;
}

// Makes up for the routine's missed end: when it is cut short, the report it would have made goes
// out here, so a solved level is reported once on either path.
void LineCreator::StopEndOfLevel() {
  if (IsRoutineRunning(endOfLevel_)) {
    StopRoutine(endOfLevel_);
    OnLevelCompleteEvent();
  }
  endOfLevel_ = {};
}

void LineCreator::DestroyOnSkip() {
  // A solved level left before its end has played out (the back key before the panel, Classic as
  // soon as it answers) was still solved: the ad pacing and the analytics hear of it.
  StopEndOfLevel();
  // Must follow StopEndOfLevel, because it would end that routine without its report.
  StopAllRoutines();
  GameMangerSpecial* flow = gameMangerSpecial.Get();
  if (flow != nullptr) flow->DestroyLevelObjects();
  numOfLine = 0;
  DestroyAllLines();
  finished_ = false;
  if (flow != nullptr && GameMangerSpecial::StoredLevel() == 0) flow->HideTutorial();
}

void LineCreator::ScaleUp(SceneObject& dot) {
  // Every dot pulses from its own rest scale, also when it is pressed again mid-pulse.
  std::erase_if(restScales_, [](const RestScale& r) { return !r.dot; });
  // The first press records the rest scale. A dot resting at 1 grows to 1.25 and returns to 1;
  // pressed again at 1.1 it still aims for 1.25, where its current scale would give 1.35 and leave
  // it too large.
  auto rest = std::find_if(restScales_.begin(), restScales_.end(), [&](const RestScale& r) { return r.dot == &dot; });
  if (rest == restScales_.end()) {
    restScales_.push_back({&dot, dot.LocalScale()});
    rest = restScales_.end() - 1;
  }
  engine::tween::Manager().KillAll(dot.Id());
  t2 = &dot;
  originalScale = rest->scale;
  newScale = {originalScale.x + kPulseGrowth, originalScale.y + kPulseGrowth, originalScale.z + kPulseGrowth};
  engine::Handle<SceneObject> target = &dot;
  // Copied because originalScale belongs to the last dot pressed and may change before the way
  // back starts.
  const engine::Vec3 back = originalScale;
  ScaleTween(dot, newScale, kPulseUp, [target, back] {
    if (SceneObject* live = target.Get()) ScaleTween(*live, back, kPulseDown);
  });
}

void LineCreator::SetPlay_Particle(engine::Vec3 position) {
  if (GlowBurst* burst = glowBurst.Get())
    burst->Play({position.x, position.y}, Korb::Theme::WithAlpha(lineColor, 0.5f));
  // StartStroke puts the new line here, so this is set even when there is no burst to play.
  linePosition = {position.x, position.y, 0.0f};
  Korb::SoundPlayers::Get().Play("tile-placed");
}

void LineCreator::CasualNextLevel() {
  // A win has already moved the stored position on, so the start reported here is the coming
  // level's: after solving index 3 it is level 5.
  OnLevelStartEvent();
  if (CasualLevelComplete* panel = levelComplete.Get()) panel->HideLevelComplete();
  if (GameMangerSpecial* flow = gameMangerSpecial.Get()) flow->NextLevel();
}

void LineCreator::ReplayLevel() {
  if (CasualLevelComplete* panel = levelComplete.Get()) panel->HideLevelComplete();
  if (GameMangerSpecial* flow = gameMangerSpecial.Get()) flow->StartLevel();
}

void LineCreator::GotoClassicLevel() {
  if (CasualLevelComplete* panel = levelComplete.Get()) panel->HideLevelComplete();
  if (Korb::Pintara::GameManager* game = Korb::Pintara::GameManager::Instance()) game->BackToClassicMode();
}

void LineCreator::OnLevelStartEvent() {
  Korb::Pintara::GameAnalytics::Get().LevelStatus_New(Korb::Pintara::LevelState::LEVEL_STARTED,
                                                      GameMangerSpecial::StoredLevel() + 1, CasualPrefs::ModeName);
}

void LineCreator::OnLevelCompleteEvent() {
  Korb::Pintara::GameAds::Get().MyRequestFor_InterstitilAd();
  Korb::Pintara::GameAnalytics::Get().LevelStatus_New(Korb::Pintara::LevelState::LEVEL_ENDED,
                                                      GameMangerSpecial::StoredLevel() + 1, CasualPrefs::ModeName);
}

}  // namespace Korb::Casual
