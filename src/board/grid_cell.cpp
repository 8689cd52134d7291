#include "board/grid_cell.hpp"

#include "engine/tween/tween_manager.hpp"
#include "engine/ui/ui_builder.hpp"

namespace Korb::Pintara {
namespace {

namespace ui = engine::ui;
using Metrics = BoardArtMetrics;

constexpr float kCellUnits = 100.0f;
constexpr float kCellPixels = 128.0f;  // the pictures of the template's end points

// The 15 path images in AllLineSegements() order; bit i of a path state is image i.
constexpr GridCell::ImageRef GridCell::*kPathImages[15] = {
    &GridCell::endUnConnected,    &GridCell::endTop,           &GridCell::endBottom,          &GridCell::endLeft,
    &GridCell::endRight,          &GridCell::straightVertical, &GridCell::straightHorizontal, &GridCell::unconnectedTop,
    &GridCell::unconnectedBottom, &GridCell::unconnectedLeft,  &GridCell::unconnectedRight,   &GridCell::cornerTopLeft,
    &GridCell::cornerTopRight,    &GridCell::cornerBottomLeft, &GridCell::cornerBottomRight};

void Show(const GridCell::ImageRef& image, bool shown) {
  if (ui::Image* target = image.Get()) target->SetEnabled(shown);
}

// An image child of `parent` with `sprite`, placed by `place`; its handle goes to `out`.
template <typename Place>
ui::Image& AddImage(engine::SceneObject& parent, const char* name, const BoardArt::SpritePtr& sprite,
                    GridCell::ImageRef& out, Place place) {
  auto made = ui::MakeImage(name, ui::kWhite, sprite);
  ui::Image& image = *made->GetComponent<ui::Image>();
  image.SetRaycastTarget(false);  // the board as a whole takes the pointer
  place(ui::RectOf(*made));
  parent.AddChild(std::move(made));
  out = &image;
  return image;
}

void Full(ui::LayoutRect& rect) { ui::Stretch(rect); }

// A strip along one edge: `inside` keeps it within the cell, otherwise it lies just outside.
auto Edge(ui::Vec2 anchorMin, ui::Vec2 anchorMax, ui::Vec2 pivot, ui::Vec2 size) {
  return [=](ui::LayoutRect& rect) {
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetPivot(pivot);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition({0, 0});
  };
}

}  // namespace

engine::Template GridCell::MakeTemplate() {
  return engine::Template("GridCell", [] {
    const BoardArt& art = BoardArt::Get();
    auto root = ui::MakeRect("GridCell");
    ui::Centre(ui::RectOf(*root), {kCellUnits, kCellUnits});
    GridCell& cell = root->AddComponent<GridCell>();
    const float line = kCellUnits * Metrics::kGridLine * 0.5f;
    const float border = kCellUnits * Metrics::kBorder;

    AddImage(*root, "background", art.cell, cell.background, Full);
    AddImage(*root, "placed", art.placed, cell.placed, Full).SetAlpha(BoardColors::kPlacedAlpha);
    engine::SceneObject* lines = root->AddChild(ui::MakeRect("gridLines"));
    ui::Stretch(ui::RectOf(*lines));
    cell.gridLines = lines;
    // Each neighbour draws half of the line on its side of the shared edge.
    AddImage(*lines, "topLine", art.gridLineHorizontal, cell.topLine, Edge({0, 1}, {1, 1}, {0.5f, 1}, {0, line}));
    AddImage(*lines, "bottomLine", art.gridLineHorizontal, cell.bottomLine, Edge({0, 0}, {1, 0}, {0.5f, 0}, {0, line}));
    AddImage(*lines, "leftLine", art.gridLineVertical, cell.leftLine, Edge({0, 0}, {0, 1}, {0, 0.5f}, {line, 0}));
    AddImage(*lines, "rightLine", art.gridLineVertical, cell.rightLine, Edge({1, 0}, {1, 1}, {1, 0.5f}, {line, 0}));
    AddImage(*root, "block", art.block, cell.block, Full);

    AddImage(*root, "straightVertical", art.straightVertical, cell.straightVertical, Full);
    AddImage(*root, "straightHorizontal", art.straightHorizontal, cell.straightHorizontal, Full);
    AddImage(*root, "unconnectedTop", art.stubTop, cell.unconnectedTop, Full);
    AddImage(*root, "unconnectedBottom", art.stubBottom, cell.unconnectedBottom, Full);
    AddImage(*root, "unconnectedLeft", art.stubLeft, cell.unconnectedLeft, Full);
    AddImage(*root, "unconnectedRight", art.stubRight, cell.unconnectedRight, Full);
    AddImage(*root, "cornerTopLeft", art.cornerTopLeft, cell.cornerTopLeft, Full);
    AddImage(*root, "cornerTopRight", art.cornerTopRight, cell.cornerTopRight, Full);
    AddImage(*root, "cornerBottomLeft", art.cornerBottomLeft, cell.cornerBottomLeft, Full);
    AddImage(*root, "cornerBottomRight", art.cornerBottomRight, cell.cornerBottomRight, Full);
    // The circle until the layout applies the selected shape.
    const ShapesInfo& dot = EndPointShapes::Info(0, kCellPixels);
    AddImage(*root, "endUnConnected", dot.endUnConnected, cell.endUnConnected, Full);
    AddImage(*root, "endTop", dot.endTop, cell.endTop, Full);
    AddImage(*root, "endBottom", dot.endBottom, cell.endBottom, Full);
    AddImage(*root, "endLeft", dot.endLeft, cell.endLeft, Full);
    AddImage(*root, "endRight", dot.endRight, cell.endRight, Full);
    AddImage(*root, "endSymbol", nullptr, cell.endSymbol, [](ui::LayoutRect& rect) {
      ui::Centre(rect, {kCellUnits * 0.4f, kCellUnits * 0.4f});
    }).SetEnabled(false);

    // The outline lies outside the cell, so neighbouring outlines join into one frame.
    AddImage(*root, "topBorder", art.borderHorizontal, cell.topBorder, Edge({0, 1}, {1, 1}, {0.5f, 0}, {0, border}));
    AddImage(*root, "bottomBorder", art.borderHorizontal, cell.bottomBorder,
             Edge({0, 0}, {1, 0}, {0.5f, 1}, {0, border}));
    AddImage(*root, "leftBorder", art.borderVertical, cell.leftBorder, Edge({0, 0}, {0, 1}, {1, 0.5f}, {border, 0}));
    AddImage(*root, "rightBorder", art.borderVertical, cell.rightBorder, Edge({1, 0}, {1, 1}, {0, 0.5f}, {border, 0}));
    AddImage(*root, "topLeftCorner", art.borderTopLeft, cell.topLeftCorner,
             Edge({0, 1}, {0, 1}, {1, 0}, {border, border}));
    AddImage(*root, "topRightCorner", art.borderTopRight, cell.topRightCorner,
             Edge({1, 1}, {1, 1}, {0, 0}, {border, border}));
    AddImage(*root, "bottomLeftCorner", art.borderBottomLeft, cell.bottomLeftCorner,
             Edge({0, 0}, {0, 0}, {1, 1}, {border, border}));
    AddImage(*root, "bottomRightCorner", art.borderBottomRight, cell.bottomRightCorner,
             Edge({1, 0}, {1, 0}, {0, 1}, {border, border}));
    for (ui::Image* image : cell.PathImages()) image->SetEnabled(false);
    cell.placed->SetEnabled(false);
    return root;
  });
}

engine::ui::LayoutRect& GridCell::RectT() const { return ui::RectOf(Object()); }

std::array<engine::ui::Image*, 15> GridCell::PathImages() const {
  std::array<engine::ui::Image*, 15> images{};
  for (std::size_t i = 0; i < images.size(); ++i) images[i] = (this->*kPathImages[i]).Get();
  return images;
}

std::vector<engine::ui::Image*> GridCell::AllLineSegements() const {
  const auto images = PathImages();
  return {images.begin(), images.end()};
}

void GridCell::Setup(bool isBlank, bool isBlock, bool topBlank, bool bottomBlank, bool leftBlank, bool rightBlank) {
  const bool open = !isBlank;
  Show(background, open);
  Show(block, isBlock);
  if (engine::SceneObject* group = gridLines.Get()) group->SetActive(!isBlock);
  Show(topBorder, open && topBlank);
  Show(bottomBorder, open && bottomBlank);
  Show(leftBorder, open && leftBlank);
  Show(rightBorder, open && rightBlank);
  Show(topLine, !isBlank && !topBlank);
  Show(bottomLine, !isBlank && !bottomBlank);
  Show(leftLine, !isBlank && !leftBlank);
  Show(rightLine, !isBlank && !rightBlank);
  Show(topLeftCorner, open && topBlank && leftBlank);
  Show(topRightCorner, open && topBlank && rightBlank);
  Show(bottomLeftCorner, open && bottomBlank && leftBlank);
  Show(bottomRightCorner, open && bottomBlank && rightBlank);
}

void GridCell::Awake() {
  shown_.pathShown = 0;
  const auto images = PathImages();
  for (std::size_t i = 0; i < images.size(); ++i) {
    if (images[i] != nullptr && images[i]->Enabled()) shown_.pathShown |= static_cast<std::uint16_t>(1u << i);
  }
  if (const ui::Image* tint = placed.Get()) {
    shown_.placedShown = tint->Enabled();
    shown_.placedColor = tint->Color();
  }
  wanted_ = shown_;
}

void GridCell::SetLineSegment(bool isLineEnd, bool top, bool bottom, bool left, bool right) {
  const bool none = !top && !bottom && !left && !right;
  const bool path = !isLineEnd;
  // In AllLineSegements() order.
  const bool shown[15] = {isLineEnd && none,
                          isLineEnd && top,
                          isLineEnd && bottom,
                          isLineEnd && left,
                          isLineEnd && right,
                          path && top && bottom,
                          path && left && right,
                          path && top && !bottom && !left && !right,
                          path && bottom && !top && !left && !right,
                          path && left && !top && !bottom && !right,
                          path && right && !top && !bottom && !left,
                          path && top && left,
                          path && top && right,
                          path && bottom && left,
                          path && bottom && right};
  std::uint16_t mask = 0;
  for (int i = 0; i < 15; ++i) {
    if (shown[i]) mask |= static_cast<std::uint16_t>(1u << i);
  }
  wanted_.pathShown = mask;
  if (!batching_) Apply();
}

void GridCell::SetColor(platform::Rgba color) {
  activeColor = color;
  wanted_.pathColor = color;
  if (!batching_) Apply();
}

void GridCell::SetPlaced(platform::Rgba placedColor) {
  wanted_.placedShown = true;
  wanted_.placedColor = {placedColor.r, placedColor.g, placedColor.b, shown_.placedColor.a};
  if (!batching_) Apply();
}

void GridCell::ClearLineSegment() {
  wanted_.pathShown = 0;
  wanted_.placedShown = false;
  wanted_.symbol = nullptr;
  wantedSymbol_.reset();
  if (!batching_) Apply();
}

void GridCell::SetEndSymbol(const BoardArt::SpritePtr& symbol, platform::Rgba ink) {
  wantedSymbol_ = symbol;
  wanted_.symbol = symbol.get();
  wanted_.symbolInk = ink;
  if (!batching_) Apply();
}

void GridCell::EndBatch() {
  batching_ = false;
  Apply();
}

void GridCell::Apply() {
  const std::uint16_t changed = wanted_.pathShown ^ shown_.pathShown;
  const bool recolor = !(wanted_.pathColor == shown_.pathColor);
  if (changed != 0 || recolor) {
    for (std::size_t i = 0; i < std::size(kPathImages); ++i) {
      const bool flips = (changed & (1u << i)) != 0;
      if (!flips && !recolor) continue;
      ui::Image* image = (this->*kPathImages[i]).Get();
      if (image == nullptr) continue;
      if (flips) image->SetEnabled((wanted_.pathShown & (1u << i)) != 0);
      if (recolor) image->SetColor(wanted_.pathColor);
    }
  }
  const bool retint = !(wanted_.placedColor == shown_.placedColor);
  if (retint || wanted_.placedShown != shown_.placedShown) {
    if (ui::Image* tint = placed.Get()) {
      if (retint) tint->SetColor(wanted_.placedColor);
      if (wanted_.placedShown != shown_.placedShown) tint->SetEnabled(wanted_.placedShown);
    }
  }
  if (wanted_.symbol != shown_.symbol || !(wanted_.symbolInk == shown_.symbolInk)) {
    if (ui::Image* image = endSymbol.Get()) {
      if (wanted_.symbol != shown_.symbol) {
        if (wantedSymbol_ != nullptr) image->SetSprite(wantedSymbol_);
        image->SetEnabled(wanted_.symbol != nullptr);
      }
      if (!(wanted_.symbolInk == shown_.symbolInk)) image->SetColor(wanted_.symbolInk);
    }
  }
  shown_ = wanted_;
}

void GridCell::GridAnimation() {
  for (ui::Image* image : PathImages()) {
    if (image == nullptr) continue;
    ui::LayoutRect& rect = ui::RectOf(image->Object());
    rect.SetLocalScale(0.0f);
    engine::tween::Manager()
        .To(
            rect, [&rect] { return rect.LocalScale(); }, [&rect](const ui::Vec3& s) { rect.SetLocalScale(s); },
            ui::Vec3{1, 1, 1}, 0.15f)
        .SetEase(engine::tween::Ease::Linear)
        .SetDelay(0.25f);
  }
}

void GridCell::ApplyEndPointSprites(const ShapesInfo& shape) {
  const std::pair<const ImageRef*, const BoardArt::SpritePtr*> pairs[] = {{&endUnConnected, &shape.endUnConnected},
                                                                          {&endTop, &shape.endTop},
                                                                          {&endBottom, &shape.endBottom},
                                                                          {&endLeft, &shape.endLeft},
                                                                          {&endRight, &shape.endRight}};
  for (const auto& [image, sprite] : pairs) {
    if (ui::Image* target = image->Get(); target != nullptr && target->GetSprite() != *sprite)
      target->SetSprite(*sprite);
  }
}

void GridCell::PlaceEndSymbol(platform::Vec2 centre, float side) {
  if (ui::Image* symbol = endSymbol.Get()) {
    ui::Centre(ui::RectOf(symbol->Object()), {side * kCellUnits, side * kCellUnits},
               {(centre.x - 0.5f) * kCellUnits, (0.5f - centre.y) * kCellUnits});
  }
}

}  // namespace Korb::Pintara
