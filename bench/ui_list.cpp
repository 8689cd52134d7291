// A 1,000-row recycling list flung at full speed, and an expandable list expanding and collapsing:
// one headless frame each, drawn into a renderer that draws nothing. The fling also counts the row
// views alive (made by the pool) against the rows in view: at most visible + 2.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/log/log.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/content_size_fitter.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/rect_mask.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/ui_builder.hpp"
#include "engine/ui/vertical_layout_group.hpp"
#include "platform/headless/headless_backend.hpp"
#include "ui/lists/expandable_list_handler.hpp"
#include "ui/lists/recyclable_list_handler.hpp"

namespace {

namespace ui = engine::ui;

constexpr int kRows = 1000;
constexpr float kRowHeight = 160.0f;
constexpr float kViewportHeight = 1600.0f;
// A hard flick: a whole screen in a tenth of a second, kept up every frame.
constexpr float kFlingSpeed = 20000.0f;

// Initialize finds the label below the row's object and keeps a handle to it, so Setup can change
// the text without searching again. Values count from 0 and labels from 1: value 0 reads "Level
// 1".
class LevelRow : public Korb::RecyclableListItem<int> {
 public:
  void Initialize(const int& /*value*/) override { label_ = Object().GetComponentInChildren<ui::Label>(); }
  void Setup(const int& value) override {
    if (ui::Label* label = label_.Get()) label->SetText("Level " + std::to_string(value + 1));
  }
  void Removed() override {}

 private:
  engine::Handle<ui::Label> label_;
};

// The hooks are empty on purpose of the measurement: rows keep the template's text, and the time
// goes to the list and the frame, not to filling rows.
class DetailRow : public Korb::ExpandableListItem<int> {
 public:
  void Initialize(const int& /*value*/) override {}
  void Setup(const int& /*value*/, bool /*isExpanded*/) override {}
  void Collapsed() override {}
  void Removed() override {}
};

// Both lists use the same row look; View only selects the item component added to it. The template
// holds a function that builds a new row at each call, so no row object is shared through it.
template <typename View>
engine::Template Row() {
  return engine::Template("row", [] {
    auto row = ui::MakeButton("Row", "Level", 48, {0.16f, 0.18f, 0.25f, 1.0f}, {0.92f, 0.93f, 0.96f, 1.0f});
    ui::Centre(ui::RectOf(*row), {1000, kRowHeight - 10});
    auto star = row->AddChild(ui::MakeImage("Star", {0.95f, 0.8f, 0.2f, 1.0f}));
    ui::Pin(ui::RectOf(*star), {1, 0.5f}, {90, 90}, {-30, 0});
    row->AddComponent<View>();
    return row;
  });
}

// As the engine refers to the backend, backend has to be declared before it. The scroll and
// container pointers belong to objects in the scene, and the benchmarks hand both to their list
// handler.
struct ListScene {
  std::unique_ptr<platform::HeadlessBackend> backend = platform::HeadlessBackend::WithNullRenderer({1080, 1920});
  std::unique_ptr<engine::Engine> engine = std::make_unique<engine::Engine>(*backend);
  ui::ScrollRect* scroll = nullptr;
  ui::LayoutRect* container = nullptr;

  ListScene() {
    engine::Log::SetStderrLevel(engine::LogLevel::Warning);
    engine::SceneObject* canvas = engine->Runtime().ActiveScene().AddRoot(ui::MakeCanvas("Canvas"));
    engine::SceneObject* viewport = canvas->AddChild(ui::MakeImage("Viewport", {0.05f, 0.06f, 0.09f, 1.0f}));
    ui::Centre(ui::RectOf(*viewport), {1080, kViewportHeight});
    viewport->AddComponent<ui::RectMask>();
    scroll = &viewport->AddComponent<ui::ScrollRect>();
    // Unrestricted movement leaves the turning at the ends to the fling benchmark, which reverses
    // the velocity itself.
    scroll->movementType = ui::ScrollRect::MovementType::Unrestricted;
    scroll->decelerationRate = 1.0f;  // no slowing down: a fling at full speed all along
    engine::SceneObject* content = viewport->AddChild(ui::MakeRect("Content"));
    // The content hangs from the top of the viewport and starts with no height; the layout group
    // and the size fitter below give it the preferred height of its children.
    ui::Pin(ui::RectOf(*content), {0.5f, 1.0f}, {1080, 0});
    auto& layout = content->AddComponent<ui::VerticalLayoutGroup>();
    // Rows keep their own width of 1000 and are centred in the 1080-wide content.
    layout.SetControlChildWidth(false);
    layout.SetChildAlignment(ui::LayoutAlignment::UpperCenter);
    content->AddComponent<ui::ContentSizeFitter>().SetVerticalFit(ui::ContentSizeFitter::FitMode::PreferredSize);
    container = &ui::RectOf(*content);
    scroll->content = container;
    engine->RunFrame();
  }
};

std::vector<int> Numbers(int count) {
  std::vector<int> data(static_cast<std::size_t>(count));
  std::iota(data.begin(), data.end(), 0);
  return data;
}

void BM_RecyclingListFlingFrame(benchmark::State& state) {
  ListScene scene;
  auto& list =
      Korb::RecyclableListHandler<int>::Create(Numbers(kRows), Row<LevelRow>(), *scene.container, *scene.scroll);
  list.OnListItemClicked = [](const int&) {};
  list.Setup();
  // With the constants above, end is 1000 * 160 - 1600 = 158,400 and visible is 10 + 1 = 11, so
  // the check after the loop accepts at most 13 views.
  const float end = kRows * kRowHeight - kViewportHeight;
  const int visible = static_cast<int>(std::ceil(kViewportHeight / kRowHeight)) + 1;  // a row cut at each edge
  float direction = 1.0f;
  std::size_t mostViews = 0;
  for (auto _ : state) {
    const float y = scene.container->AnchoredPosition().y;
    // The direction flips 1000 units before either limit: down to -1 past 157,400 and back to 1
    // below 1000. In between it keeps its last value. The velocity is set again before each frame,
    // so the turn takes effect at full speed.
    if (y > end - 1000.0f) direction = -1.0f;
    if (y < 1000.0f) direction = 1.0f;
    scene.scroll->SetVelocity({0.0f, kFlingSpeed * direction});
    scene.engine->RunFrame();
    mostViews = std::max(mostViews, list.Pool().Objects().size());
  }
  state.counters["views_made"] = static_cast<double>(mostViews);
  state.counters["rows_in_view"] = visible;
  if (static_cast<int>(mostViews) > visible + 2) state.SkipWithError("more row views than the rows in view + 2");
}
BENCHMARK(BM_RecyclingListFlingFrame)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_ExpandableListExpandCollapseFrame(benchmark::State& state) {
  ListScene scene;
  // These two settings replace the free, undamped scrolling that ListScene sets up for the fling.
  scene.scroll->movementType = ui::ScrollRect::MovementType::Clamped;
  scene.scroll->decelerationRate = 0.135f;
  auto& list =
      Korb::ExpandableListHandler<int>::Create(Numbers(kRows), Row<DetailRow>(), *scene.container, *scene.scroll, 0.3f);
  list.Setup();
  int row = 3;
  float tallest = 0.0f;
  for (auto _ : state) {
    // One iteration is one frame, so an animation spans many of them and a new step begins only
    // when the last has finished. Steps alternate: with nothing expanded (-1) a row is expanded,
    // otherwise the open one is collapsed and the next row chosen. Rows go 3, 10, 17, 24, 31, 38,
    // 5 and so on; 7 and 40 share no factor, so all of the first 40 get a turn before one repeats.
    if (!list.IsExpandingOrCollapsing()) {
      if (list.ExpandedItemIndex() == -1) {
        list.ExpandListItem(row, 400.0f);
      } else {
        list.CollapseListItem(list.ExpandedItemIndex(), false);
        row = (row + 7) % 40;
      }
    }
    scene.engine->RunFrame();
    // The index can be -1 here, so the pointer is tested before its height is read.
    if (ui::LayoutRect* placeholder = list.Placeholder(list.ExpandedItemIndex())) {
      tallest = std::max(tallest, placeholder->SizeDelta().y);
    }
  }
  state.counters["tallest_row"] = tallest;
  // tallest starts at 0, so a run that never saw a placeholder fails here too, instead of
  // reporting the time of frames in which nothing expanded.
  if (tallest <= kRowHeight) state.SkipWithError("no row grew");
}
BENCHMARK(BM_ExpandableListExpandCollapseFrame)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
