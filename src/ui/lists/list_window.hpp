#pragma once
// Which rows of a vertical list are in view, for the list handlers that give views only to those.
// The rows lie one below the other as the container's layout puts them: the first `lead` below the
// list's top, then each `spacing` below the one before. A row's top is the running sum of the
// heights above it, kept as prefix sums (rebuilt from the first changed row on), so finding the
// rows in view is two binary searches whatever the list's length, with rows of any height (a
// recyclable list's all alike, an expandable list's one grown).
//
//   ListWindow window;  window.SetLayout(lead, spacing);  window.Resize(count, rowHeight);
//   ListWindow::Rows now = window.Visible(scrollOffset, viewportHeight);
//   ListWindow::Move(shown, now, recycle, fill);  shown = now;
//
// Offsets are in the container's units, growing downwards from its top (see list_geometry.hpp).

#include <algorithm>
#include <cstddef>
#include <vector>

namespace Korb {

class ListWindow {
 public:
  /// A run of rows, first to last; empty when last < first.
  struct Rows {
    int first = 0;
    int last = -1;
    [[nodiscard]] bool Empty() const { return last < first; }
    [[nodiscard]] bool Contains(int index) const { return first <= index && index <= last; }
    friend bool operator==(const Rows&, const Rows&) = default;
  };

  void SetLayout(float lead, float spacing) {
    if (lead == lead_ && spacing == spacing_) return;
    lead_ = lead;
    spacing_ = spacing;
    validTops_ = 0;
  }
  /// `count` rows; rows added get `height`, the others keep theirs.
  void Resize(int count, float height) {
    heights_.resize(static_cast<std::size_t>(std::max(0, count)), std::max(0.0f, height));
    validTops_ = std::min(validTops_, Count());
  }
  void SetHeight(int index, float height) {
    if (index < 0 || index >= Count()) return;
    height = std::max(0.0f, height);
    float& stored = heights_[static_cast<std::size_t>(index)];
    if (stored == height) return;
    stored = height;
    validTops_ = std::min(validTops_, index + 1);  // the tops below it move
  }

  [[nodiscard]] int Count() const { return static_cast<int>(heights_.size()); }
  [[nodiscard]] float Height(int index) const { return heights_[static_cast<std::size_t>(index)]; }
  /// The distance of row `index`'s top edge below the list's top.
  [[nodiscard]] double Top(int index) const {
    Rebuild();
    return tops_[static_cast<std::size_t>(index)];
  }

  /// The rows that intersect the viewport [scrollOffset, scrollOffset + viewportHeight], strictly:
  /// a row that only touches an edge is out.
  [[nodiscard]] Rows Visible(float scrollOffset, float viewportHeight) const {
    Rebuild();
    const double top = scrollOffset;
    const double bottom = top + static_cast<double>(viewportHeight);
    // Both edges grow with the index, so each condition holds for a prefix or a suffix of the rows.
    const int first = FirstWhere([&](int i) { return tops_[Slot(i)] + heights_[Slot(i)] > top; });
    const int end = FirstWhere([&](int i) { return tops_[Slot(i)] >= bottom; });
    return {first, end - 1};
  }

  /// Moves the rows with views from `shown` to `now`: recycle(i) for every row of `shown` that is
  /// not in `now`, then fill(i, above) for every row of `now` not in `shown`: first the rows above
  /// `shown` from the nearest upwards (above is true), then the others downwards. Rows in both are
  /// left alone.
  template <typename Recycle, typename Fill>
  static void Move(Rows shown, Rows now, Recycle&& recycle, Fill&& fill) {
    for (int i = shown.first; i <= shown.last; ++i) {
      if (!now.Contains(i)) recycle(i);
    }
    const int aboveEnd = shown.Empty() ? now.first : std::min(shown.first, now.last + 1);
    for (int i = aboveEnd - 1; i >= now.first; --i) fill(i, true);
    for (int i = std::max(now.first, aboveEnd); i <= now.last; ++i) {
      if (!shown.Contains(i)) fill(i, false);
    }
  }

 private:
  static std::size_t Slot(int index) { return static_cast<std::size_t>(index); }

  // The first row for which `holds` is true, given that it is false and then true; Count() if none.
  template <typename Predicate>
  [[nodiscard]] int FirstWhere(Predicate holds) const {
    int low = 0;
    int high = Count();
    while (low < high) {
      const int middle = low + (high - low) / 2;
      if (holds(middle)) {
        high = middle;
      } else {
        low = middle + 1;
      }
    }
    return low;
  }

  void Rebuild() const {
    tops_.resize(heights_.size());
    if (validTops_ >= Count()) return;
    double top = validTops_ == 0 ? lead_ : tops_[Slot(validTops_ - 1)] + heights_[Slot(validTops_ - 1)] + spacing_;
    for (int i = validTops_; i < Count(); ++i) {
      tops_[Slot(i)] = top;
      top += static_cast<double>(heights_[Slot(i)]) + spacing_;
    }
    validTops_ = Count();
  }

  std::vector<float> heights_;
  mutable std::vector<double> tops_;
  mutable int validTops_ = 0;  // tops_[0 .. validTops_) are current
  float lead_ = 0.0f;
  float spacing_ = 0.0f;
};

}  // namespace Korb
