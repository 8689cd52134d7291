#pragma once
// Builders for the pieces every screen and popup is made of, so they all look alike. Each returns a
// new unborn object (attach it with AddChild, then place it with engine/ui/ui_builder.hpp's Centre,
// Pin or Stretch, or a layout group) already sized to its usual size where it has one.
//
//   SceneObject* panel = popup->AddChild(Theme::MakePanel("Panel"));
//   ui::Centre(ui::RectOf(*panel), {900, 760});
//   panel->AddChild(Theme::MakeTitle("Title", "Settings"));
//   SceneObject* done = panel->AddChild(Theme::MakePrimaryButton("Done", "Done"));
//   ui::Pin(ui::RectOf(*done), {0.5f, 0.0f}, {Theme::Size::kButtonWidth, Theme::Size::kButtonHeight}, {0, 56});

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/scene_object.hpp"
#include "engine/ui/label.hpp"
#include "ui/theme/metrics.hpp"
#include "ui/theme/palette.hpp"
#include "ui/theme/theme_art.hpp"

namespace Korb::Theme {

enum class TextStyle : std::uint8_t { Display, Title, Heading, Button, Body, Caption, Small };

/// The font size of a style, and whether it is bold (Display, Title, Heading and Button are).
[[nodiscard]] float FontSize(TextStyle style);
[[nodiscard]] bool IsBold(TextStyle style);

/// A label in a style of the type scale, centred; it lets pointers through.
std::shared_ptr<engine::SceneObject> MakeText(std::string name, std::string text, TextStyle style,
                                              platform::Rgba color = Palette::kTextPrimary);
/// A screen's or popup's title (Title style, primary text), 1000 × 110.
std::shared_ptr<engine::SceneObject> MakeTitle(std::string name, std::string text);

/// A screen's background: the window's full size (past the game's column on wide windows).
std::shared_ptr<engine::SceneObject> MakeBackground(std::string name);
/// The dim under a popup's panel: the whole window, catching taps beside the panel.
std::shared_ptr<engine::SceneObject> MakeScrim(std::string name);

/// A rounded panel with a soft shadow. The object's rectangle is the panel's body; its first child
/// "Backdrop" draws it (shadow included, past the body's edges) and stays out of layout groups, so
/// content added after it draws on top and a layout group on the panel places only the content.
std::shared_ptr<engine::SceneObject> MakePanel(std::string name, platform::Rgba color = Palette::kSurface);
/// A rounded card without shadow, for rows and tiles (sliced, tinted `color`).
std::shared_ptr<engine::SceneObject> MakeCard(std::string name, platform::Rgba color = Palette::kSurfaceRaised);

// Every button made here clicks ("btn-click", through the sound manager) when pressed.

/// The accent button for the one thing to do next, with a bold label ("Label"); kButtonWidth × kButtonHeight.
std::shared_ptr<engine::SceneObject> MakePrimaryButton(std::string name, std::string text);
/// The quieter button beside a primary one.
std::shared_ptr<engine::SceneObject> MakeSecondaryButton(std::string name, std::string text);
/// A round button showing an icon ("Icon"), kIconButton square.
std::shared_ptr<engine::SceneObject> MakeIconButton(std::string name, Icon icon,
                                                    platform::Rgba color = Palette::kSurfaceRaised,
                                                    platform::Rgba iconColor = Palette::kTextPrimary);
/// An icon picture (kept square inside its rectangle), kIcon square; it lets pointers through.
std::shared_ptr<engine::SceneObject> MakeIcon(std::string name, Icon icon, platform::Rgba color = Palette::kTextPrimary,
                                              float size = Size::kIcon);
/// A progress bar: a sunken pill track with a "Fill" pill and a Korb::ProgressBar wired to them.
std::shared_ptr<engine::SceneObject> MakeProgressBar(std::string name, platform::Rgba fillColor = Palette::kAccent);

/// The game's logo: its mark (two pairs of dots joined by their lines on a board cell's card,
/// "Mark") over the name ("Name"), 720 × 560.
std::shared_ptr<engine::SceneObject> MakeLogo(std::string name);

/// The label of a button made above (null when it has none).
[[nodiscard]] engine::ui::Label* ButtonLabel(engine::SceneObject& button);

}  // namespace Korb::Theme
