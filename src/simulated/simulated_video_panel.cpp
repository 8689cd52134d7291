/*
 * Builds the panel of the simulated rewarded video and wires it to the service. A dim holds a card
 * with a badge, title, note, countdown and close button; the service component sits on the canvas
 * and receives handles to the dim and the countdown label. From then on the service shows and
 * hides the panel itself.
 */
#include "simulated/simulated_video_panel.hpp"

#include "engine/ui/button.hpp"
#include "engine/ui/ui_builder.hpp"
#include "ui/screens/scene_parts.hpp"
#include "ui/theme/theme_builders.hpp"

namespace simulated {
namespace {

namespace ui = engine::ui;
namespace Theme = Korb::Theme;

constexpr ui::Vec2 kPanelSize{900.0f, 980.0f};

}  // namespace

SimulatedRewardedAds& AddSimulatedRewardedAds(Korb::SceneParts& parts) {
  // The dim catches every tap while a video plays, as a full-screen ad does.
  engine::SceneObject* shade = parts.Add(Korb::ViewLayer::Overlays, Theme::MakeScrim("SimulatedVideo"));
  engine::SceneObject* panel = shade->AddChild(Theme::MakePanel("Card"));
  ui::Centre(ui::RectOf(*panel), kPanelSize);

  const float top = -Theme::Spacing::kPanelPadding;
  engine::SceneObject* badge =
      panel->AddChild(Theme::MakeText("Badge", "SIMULATED VIDEO", Theme::TextStyle::Caption, Theme::Palette::kGold));
  ui::Pin(ui::RectOf(*badge), {0.5f, 1.0f}, {800, 50}, {0, top - 25});
  engine::SceneObject* title = panel->AddChild(Theme::MakeTitle("Title", "Rewarded video"));
  // Starts below the badge's height of 50 and a gap of kS, then adds 55, half of the title's own
  // height of 110.
  ui::Pin(ui::RectOf(*title), {0.5f, 1.0f}, {800, 110}, {0, top - 50 - Theme::Spacing::kS - 55});
  engine::SceneObject* note =
      panel->AddChild(Theme::MakeText("Note", "A stand-in for a video ad.\nWatch to the end for the reward.",
                                      Theme::TextStyle::Body, Theme::Palette::kTextSecondary));
  ui::Pin(ui::RectOf(*note), {0.5f, 1.0f}, {800, 130}, {0, top - 260});

  engine::SceneObject* countdown = panel->AddChild(
      Theme::MakeText("Countdown", std::string(SimulatedRewardedAds::kLoadingText), Theme::TextStyle::Display));
  ui::Centre(ui::RectOf(*countdown), {800, 140}, {0, -90});

  engine::SceneObject* close = panel->AddChild(Theme::MakeSecondaryButton("Close", "Close"));
  ui::Pin(ui::RectOf(*close), {0.5f, 0.0f}, {Theme::Size::kSmallButtonWidth, Theme::Size::kButtonHeight},
          {0, Theme::Spacing::kPanelPadding});

  // On the canvas, which is active from the start: the service registers then, while its panel
  // stays hidden until a video is asked for.
  shade->SetActive(false);
  auto& service = parts.canvas.AddComponent<SimulatedRewardedAds>();
  // The handle points at the dim and not at the card, so one SetActive call shows or hides both
  // together.
  service.panel = shade;
  service.countdownText = countdown->GetComponent<ui::Label>();
  // CloseEarly does nothing while the service is idle, so a press that arrives after the video has
  // ended has no effect.
  close->GetComponent<ui::Button>()->onClick.AddListener(service, [&service] { service.CloseEarly(); });
  return service;
}

}  // namespace simulated
