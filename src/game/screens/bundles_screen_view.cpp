// The bundles screen: the bundle's name between its arrows, its description, and its packs in a
// clipped scroll view; each pack row shows its progress or its lock.

#include "engine/ui/button.hpp"
#include "engine/ui/content_size_fitter.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_mask.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/ui_builder.hpp"
#include "engine/ui/vertical_layout_group.hpp"
#include "game/screens/bundle_screen.hpp"
#include "game/screens/list_rows.hpp"
#include "game/screens/screen_builders.hpp"
#include "game/screens/view_helpers.hpp"
#include "ui/screens/scene_parts.hpp"
#include "ui/theme/theme_builders.hpp"
#include "ui/ui_ids.hpp"

namespace Korb::Pintara {
namespace {

namespace ui = engine::ui;
namespace Theme = Korb::Theme;
using engine::SceneObject;

// Matches the width of the rows from MakePackRow, so they fill the column exactly.
constexpr float kRowWidth = 984.0f;
constexpr float kHeaderHeight = 240.0f;  // the arrows and the bundle's name, under the header bar

// A column of rows, its top at the viewport's top, as long as its rows.
SceneObject* MakeContainer(SceneObject& viewport, const char* name) {
  SceneObject* container = viewport.AddChild(ui::MakeRect(name));
  // Anchored at the top centre, so x = 0 is the resting place that BundleScreen's slides start
  // from or end at. The height of 0 is only a start; the fitter below replaces it.
  ui::Pin(ui::RectOf(*container), {0.5f, 1}, {kRowWidth, 0});
  auto& layout = container->AddComponent<ui::VerticalLayoutGroup>();
  layout.SetSpacing(Theme::Spacing::kM);
  layout.SetPadding({0, 0, Theme::Spacing::kS, Theme::Spacing::kXl});
  layout.SetChildAlignment(ui::LayoutAlignment::UpperCenter);
  // Takes the height from the layout group: three rows of 220 give 660, plus two gaps of kM and
  // the kS and kXl padding. The scroll view needs this height to know how far it can move.
  container->AddComponent<ui::ContentSizeFitter>().SetVerticalFit(ui::ContentSizeFitter::FitMode::PreferredSize);
  return container;
}

}  // namespace

void BuildBundlesScreen(Korb::SceneParts& parts) {
  auto& screen = parts.AddScreen<BundleScreen>("BundlesScreen", Korb::ScreenIds::kBundles, Theme::Motion::kScreen);
  SceneObject& object = screen.Object();
  const float top = Theme::Size::kTopBarHeight;

  SceneObject* header = object.AddChild(ui::MakeRect("BundleHeader"));
  // Anchored to both top corners, so the x of the size delta is relative to the parent's width:
  // minus two margins leaves one margin on each side, while y is the plain height. The top pivot
  // lets the offset of -top put the header's upper edge right under the bar.
  ui::RectOf(*header).SetAnchors({0, 1}, {1, 1});
  ui::RectOf(*header).SetPivot({0.5f, 1});
  ui::RectOf(*header).SetSizeDelta({-2 * Theme::Spacing::kScreenMargin, kHeaderHeight});
  ui::RectOf(*header).SetAnchoredPosition({0, -top});
  SceneObject* left = header->AddChild(Theme::MakeIconButton("Left", Theme::Icon::ChevronLeft));
  ui::Pin(ui::RectOf(*left), {0, 0.5f}, {Theme::Size::kIconButton, Theme::Size::kIconButton}, {0, 20});
  SceneObject* right = header->AddChild(Theme::MakeIconButton("Right", Theme::Icon::ChevronRight));
  ui::Pin(ui::RectOf(*right), {1, 0.5f}, {Theme::Size::kIconButton, Theme::Size::kIconButton}, {0, 20});
  SceneObject* name = header->AddChild(Theme::MakeText("BundleName", "", Theme::TextStyle::Title));
  // Around the header's centre the name's box spans -20 to 80 and the description's below spans
  // -69 to -19, so the two meet almost edge to edge.
  ui::Pin(ui::RectOf(*name), {0.5f, 0.5f}, {640, 100}, {0, 30});
  SceneObject* description = header->AddChild(
      Theme::MakeText("BundleDescription", "", Theme::TextStyle::Caption, Theme::Palette::kTextSecondary));
  ui::Pin(ui::RectOf(*description), {0.5f, 0.5f}, {640, 50}, {0, -44});
  screen.bundleText = &views::LabelOf(*name);
  screen.bundleDescriptionText = &views::LabelOf(*description);
  screen.leftBundleButton = left->GetComponent<ui::Button>();
  screen.rightBundleButton = right->GetComponent<ui::Button>();
  views::OnClick(*left, screen, [](BundleScreen& s) { s.OnLeftButtonClicked(); });
  views::OnClick(*right, screen, [](BundleScreen& s) { s.OnRightButtonClicked(); });

  SceneObject* viewport = object.AddChild(ui::MakeImage("PackList", {0, 0, 0, 0}));  // catches drags between rows
  // The last inset is the top one: the list begins where the header ends and runs to the screen's
  // bottom.
  ui::Stretch(ui::RectOf(*viewport), 0, 0, 0, top + kHeaderHeight);
  // Both containers are children of this viewport, so the mask clips the rows scrolled past its
  // edges as well as the column that has slid aside.
  viewport->AddComponent<ui::RectMask>();
  auto& scroll = viewport->AddComponent<ui::ScrollRect>();
  SceneObject* container = MakeContainer(*viewport, "Packs");
  SceneObject* clone = MakeContainer(*viewport, "PacksClone");
  // The same container that Initialize makes active; the clone stays empty until the first switch
  // fills it.
  scroll.content = &ui::RectOf(*container);
  screen.packListScrollRect = &scroll;
  screen.packListContainer = &ui::RectOf(*container);
  screen.packListContainerClone = &ui::RectOf(*clone);
  // Used for each bundle that brings no row template of its own; Initialize reads it when it
  // builds the pools, so it must be set by then.
  screen.defaultPackRowTemplate = engine::Template("PackRow", views::MakePackRow);
}

}  // namespace Korb::Pintara
