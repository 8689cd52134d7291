/*
 * Builds a timeline of tweens and callbacks sorted by start time, then plays it by moving each
 * part to its own local time. The adding methods funnel into Place, which also keeps the total
 * length and the position Join uses; intervals just lengthen the timeline. Render turns progress
 * into seconds for PlayTo, which walks the entries from the front on each call. The fired flags
 * keep a callback to one call per pass until RewindParts clears them.
 */
#include "engine/tween/sequence.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/log/log.hpp"
#include "engine/tween/tween_manager.hpp"

namespace engine::tween {

bool Sequence::Accepting(const char* what) const {
  if (!IsStarted() && !IsDone()) return true;
  Log::Warning("[Tween] A sequence that has started takes no more parts; the {} is dropped", what);
  return false;
}

Sequence& Sequence::Append(TweenBase& part) { return Insert(static_cast<float>(length_), part); }

// An interval does not move lastAt_: after a 0.3 s part at 0 and a 0.2 s interval, Join places at
// 0 while Append places at 0.5.
Sequence& Sequence::Join(TweenBase& part) { return Insert(static_cast<float>(lastAt_), part); }

Sequence& Sequence::Insert(float at, TweenBase& part) {
  if (!Accepting("tween")) return *this;
  if (&part == this) {
    Log::Warning("[Tween] A sequence cannot be a part of itself");
    return *this;
  }
  // An infinite duration would make length_ infinite, and nothing could be appended after it.
  // Checked before Detach, so a refused tween stays with the manager.
  if (!std::isfinite(part.FullDuration())) {
    Log::Warning("[Tween] An endless tween cannot be a part of a sequence; it runs on its own");
    return *this;
  }
  std::unique_ptr<TweenBase> owned = manager_.Detach(part);
  if (owned) Place(CheckedSeconds(at, "sequence position"), std::move(owned), nullptr);
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (!Accepting("interval")) return *this;
  length_ += CheckedSeconds(seconds, "interval");
  duration_ = static_cast<float>(length_);
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  return InsertCallback(static_cast<float>(length_), std::move(callback));
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> callback) {
  // An empty callback is dropped here because PlayTo calls whatever is stored, and calling an
  // empty std::function throws.
  if (!Accepting("callback") || !callback) return *this;
  Place(CheckedSeconds(at, "sequence position"), nullptr, std::move(callback));
  return *this;
}

Sequence& Sequence::SetLoops(int count) {
  // Qualified to reach the base version, which this method hides. The loop type is fixed to
  // Restart, matching how Render rewinds the parts between loops.
  TweenOptions<Sequence>::SetLoops(count, LoopType::Restart);
  return *this;
}

void Sequence::Place(double at, std::unique_ptr<TweenBase> part, std::function<void()> callback) {
  // Read before the part is moved into its entry below.
  const double end = at + (part ? part->FullDuration() : 0.0);
  // upper_bound lands behind entries with the same time, which keeps them in the order they were
  // added.
  const auto position = std::upper_bound(entries_.begin(), entries_.end(), at,
                                         [](double time, const Entry& entry) { return time < entry.at; });
  Entry entry;
  entry.at = at;
  entry.tween = std::move(part);
  entry.callback = std::move(callback);
  entries_.insert(position, std::move(entry));
  // A part inserted early may end before the current length, so the timeline never shrinks.
  length_ = std::max(length_, end);
  duration_ = static_cast<float>(length_);
  lastAt_ = at;
}

void Sequence::PlayTo(double time) {
  // At the end every part is played out whatever rounding did to `time - at`.
  const bool atEnd = time >= length_;
  // By index: a callback may complete or kill this sequence, which plays these same entries.
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    Entry& entry = entries_[i];
    if (time < entry.at) break;
    if (entry.tween) {
      entry.tween->Goto(atEnd ? std::numeric_limits<double>::infinity() : time - entry.at);
    } else if (!entry.fired) {
      // Set before the call, so a callback that completes this sequence is not run again by the
      // nested pass.
      entry.fired = true;
      entry.callback();
    }
    // A part or callback may have ended the sequence, so this is checked after each entry.
    if (Halted()) return;
  }
}

void Sequence::RewindParts() {
  // Backwards, so where parts share a target the earliest part's start value is what remains.
  for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
    if (it->tween) {
      it->tween->Rewind();
    } else {
      it->fired = false;
    }
  }
}

void Sequence::Render(float progress, int loop) {
  if (loop != renderedLoop_) {
    PlayTo(length_);  // the rest of the loop that ended within this tick
    if (Halted()) return;
    RewindParts();
    renderedLoop_ = loop;
  }
  PlayTo(static_cast<double>(progress) * length_);
}

void Sequence::Rewind() {
  if (killed_) return;
  finished_ = false;
  elapsed_ = 0.0;
  // Back to loop 0, so the next Render of that loop does not first play out the old one.
  renderedLoop_ = 0;
  RewindParts();
}

int Sequence::KillOwnedBy(ObjectId owner, bool complete) {
  if (IsDone()) return 0;
  // A match on the sequence itself counts as one kill, whatever its parts; otherwise each part is
  // asked and the counts are summed.
  if (Owner() == owner) return Kill(complete) ? 1 : 0;
  int killed = 0;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (entries_[i].tween) killed += entries_[i].tween->KillOwnedBy(owner, complete);
  }
  return killed;
}

bool Sequence::IsTweening(ObjectId owner) const {
  if (IsDone()) return false;
  // When the owner is the sequence's own, its being alive decides the answer and the parts are not
  // consulted.
  if (Owner() == owner) return OwnerAlive();
  for (const Entry& entry : entries_) {
    if (entry.tween && entry.tween->IsTweening(owner)) return true;
  }
  return false;
}

}  // namespace engine::tween
