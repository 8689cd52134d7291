#include "engine/tween/tween_manager.hpp"

#include <algorithm>
#include <cmath>

#include "engine/log/log.hpp"

namespace engine::tween {
namespace {

double UsableDelta(float seconds) { return std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0; }

}  // namespace

TweenManager::~TweenManager() { Reset(); }

Sequence& TweenManager::NewSequence(ObjectId owner) {
  auto sequence = std::make_unique<Sequence>(*this);
  Sequence& made = *sequence;
  Register(owner, std::move(sequence));
  return made;
}

void TweenManager::Register(ObjectId owner, std::unique_ptr<TweenBase> tween) {
  // Made for an owner that is already gone (or none): it ends at its first tick without a write.
  if (!owner.IsLive()) Log::Warning("[Tween] A tween needs a live owner; this one will not run");
  tween->owner_ = owner;
  tween->id_ = nextId_++;
  entries_.push_back(Entry{tween->id_, std::move(tween), frame_});
}

std::unique_ptr<TweenBase> TweenManager::Detach(TweenBase& tween) {
  Entry* entry = Find(entries_, tween.id_);
  if (entry == nullptr || entry->tween.get() != &tween) {
    Log::Warning("[Tween] A tween can join only one sequence");
    return nullptr;
  }
  if (tween.IsStarted() || tween.IsDone() || tween.Elapsed() > 0.0) {
    Log::Warning("[Tween] A tween that has begun to run cannot join a sequence");
    return nullptr;
  }
  return std::move(entry->tween);
}

void TweenManager::Tick(float gameDelta, float realDelta, float gameSlept, float realSlept) {
  if (ticking_ > 0) {
    Log::Warning("[Tween] Tick from inside a tween callback is ignored");
    return;
  }
  const double gameFrame = UsableDelta(gameDelta);
  const double realFrame = UsableDelta(realDelta);
  const double game = UsableDelta(gameDelta + gameSlept);
  const double real = UsableDelta(realDelta + realSlept);
  ++ticking_;
  // Tweens made by callbacks during this pass join the list behind `count` and wait for the next
  // tick. Entries are read by index because such additions may move the list.
  const std::size_t count = entries_.size();
  for (std::size_t i = 0; i < count && i < entries_.size(); ++i) {
    TweenBase* tween = entries_[i].tween.get();
    if (tween == nullptr || tween->IsDone()) continue;
    const bool madeThisFrame = entries_[i].bornInFrame == frame_;
    if (tween->UsesRealTime()) {
      tween->Advance(madeThisFrame ? realFrame : real);
    } else {
      tween->Advance(madeThisFrame ? gameFrame : game);
    }
  }
  --ticking_;
  Compact();
}

void TweenManager::Compact() {
  // Ended tweens leave the list first and are freed after, so whatever their callbacks captured
  // can call back into the manager while it is destroyed.
  for (Entry& entry : entries_) {
    if (entry.tween && entry.tween->IsDone()) ended_.push_back(std::move(entry.tween));
  }
  std::erase_if(entries_, [](const Entry& entry) { return entry.tween == nullptr; });
  ended_.clear();
}

bool TweenManager::Kill(TweenHandle handle, bool complete) {
  const Entry* entry = Find(entries_, handle.id);
  return entry != nullptr && entry->tween && entry->tween->Kill(complete);
}

int TweenManager::KillAll(ObjectId owner, bool complete) {
  if (owner.IsNull()) return 0;  // "no owner" is not an owner
  int killed = 0;
  const std::size_t count = entries_.size();
  for (std::size_t i = 0; i < count && i < entries_.size(); ++i) {
    if (TweenBase* tween = entries_[i].tween.get()) killed += tween->KillOwnedBy(owner, complete);
  }
  return killed;
}

int TweenManager::KillEverything(bool complete) {
  int killed = 0;
  const std::size_t count = entries_.size();
  for (std::size_t i = 0; i < count && i < entries_.size(); ++i) {
    if (TweenBase* tween = entries_[i].tween.get(); tween != nullptr && tween->Kill(complete)) ++killed;
  }
  return killed;
}

bool TweenManager::IsTweening(ObjectId owner) const {
  if (owner.IsNull()) return false;
  for (const Entry& entry : entries_) {
    if (entry.tween && entry.tween->IsTweening(owner)) return true;
  }
  return false;
}

bool TweenManager::IsActive(TweenHandle handle) const {
  const Entry* entry = Find(entries_, handle.id);
  return entry != nullptr && entry->tween && !entry->tween->IsDone();
}

std::size_t TweenManager::ActiveCount() const {
  return static_cast<std::size_t>(std::count_if(
      entries_.begin(), entries_.end(), [](const Entry& entry) { return entry.tween && !entry.tween->IsDone(); }));
}

void TweenManager::AddPendingWork(PendingWork& work, double gameNow, double realNow) const {
  for (const Entry& entry : entries_) {
    if (!entry.tween || entry.tween->IsDone()) continue;
    const double in = entry.tween->NextTickIn();
    if (!(in > 0.0)) {
      work.EveryFrame();
      return;
    }
    if (entry.tween->UsesRealTime()) {
      work.AtRealTime(realNow + in);
    } else {
      work.AtGameTime(gameNow + in);
    }
  }
}

void TweenManager::Reset() {
  defaultEase_ = kDefaultEase;
  if (ticking_ > 0) {
    // Inside a callback: the pass still walks the list, so only mark; the tick frees them.
    for (Entry& entry : entries_) {
      if (entry.tween) entry.tween->killed_ = true;
    }
    return;
  }
  std::vector<Entry> dropped = std::move(entries_);
  entries_.clear();
  dropped.clear();
}

TweenManager& Manager() {
  static TweenManager instance;
  return instance;
}

bool TweenHandle::IsActive() const { return Manager().IsActive(*this); }

bool TweenHandle::Kill(bool complete) const { return Manager().Kill(*this, complete); }

}  // namespace engine::tween
