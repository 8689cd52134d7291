/*
 * Keeps the consent status and the choices per purpose, loaded from the state file on construction
 * and written back after each change. The app's path is RequestInfoUpdate, then LoadForm, then
 * ShowForm: each step sets the flag that the next one checks. Whichever way the form is answered,
 * by a button, the options page or the settings, it ends in Answer, which stores the result and
 * schedules the caller's completion. While a form is up its completion sits in dismissed_, which
 * also serves as the "form is open" flag. Completions run from the timer, not inside the call that
 * asked.
 */
#include "simulated/simulated_consent.hpp"

#include <utility>

#include <nlohmann/json.hpp>

#include "base/file/atomic_file.hpp"
#include "engine/data/text_file.hpp"
#include "engine/log/log.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/ui_builder.hpp"
#include "ui/theme/theme_builders.hpp"

namespace simulated {
namespace {

namespace ui = engine::ui;
namespace Theme = Korb::Theme;
using platform::ConsentChoices;
using platform::ConsentPurpose;
using platform::ConsentStatus;

constexpr float kRowHeight = 150.0f;

// What each purpose means to a player, on the options page.
const char* PurposeText(ConsentPurpose purpose) {
  switch (purpose) {
    case ConsentPurpose::AdStorage:
      return "Store ad data on this device";
    case ConsentPurpose::AnalyticsStorage:
      return "Measure how the game is played";
    case ConsentPurpose::AdUserData:
      return "Send my data to ad partners";
    case ConsentPurpose::AdPersonalization:
      return "Personalise the ads I see";
  }
  return "";
}

// The reverse of ConsentStatusName, found by comparing names. Text that matches no status gives
// nullopt, which Load treats like an unreadable file.
std::optional<ConsentStatus> StatusNamed(const std::string& name) {
  for (const ConsentStatus status :
       {ConsentStatus::Unknown, ConsentStatus::NotRequired, ConsentStatus::Required, ConsentStatus::Obtained}) {
    if (name == platform::ConsentStatusName(status)) return status;
  }
  return std::nullopt;
}

}  // namespace

SimulatedConsent::SimulatedConsent(ConsentSettings settings, std::filesystem::path stateFile,
                                   engine::Handle<ServiceClock> clock, AdsRecord& record,
                                   engine::Handle<AdOverlay> overlay, Reachable reachable)
    : settings_(settings),
      stateFile_(std::move(stateFile)),
      timer_(clock),
      record_(record),
      overlay_(overlay),
      reachable_(std::move(reachable)) {
  Load();
}

// The overlay's buttons can outlive this object. Their handlers hold a weak_ptr to alive_, which
// expires when the members are destroyed, and then do nothing.
SimulatedConsent::~SimulatedConsent() {
  *alive_ = false;
  // Pending callbacks capture this, so they are cancelled while the members still exist.
  timer_.CancelAll();
}

// With no file, or one without a usable status, the members keep their defaults: status Unknown
// and untouched choices.
void SimulatedConsent::Load() {
  std::error_code missing;
  if (!std::filesystem::exists(stateFile_, missing)) return;
  std::string text;
  // Parsing with exceptions off gives a discarded value for malformed text. That is not an object,
  // so bad JSON and a failed read both end in the warning below.
  const nlohmann::json state =
      engine::ReadTextFile(stateFile_, text) ? nlohmann::json::parse(text, nullptr, false) : nlohmann::json();
  const auto status = state.is_object() && state.contains("status") && state["status"].is_string()
                          ? StatusNamed(state["status"].get<std::string>())
                          : std::nullopt;
  if (!status) {
    engine::Log::Warning("[SimulatedConsent] {} cannot be read; the consent is asked for again",
                         stateFile_.filename().string());
    return;
  }
  status_ = *status;
  if (state.contains("choices") && state["choices"].is_object()) {
    for (const ConsentPurpose purpose : platform::kConsentPurposes) {
      const auto found = state["choices"].find(platform::ConsentPurposeName(purpose));
      // Only a literal true grants a purpose; a missing entry or another type, such as 1 or
      // "true", counts as refused.
      choices_.Set(purpose, found != state["choices"].end() && found->is_boolean() && found->get<bool>());
    }
  }
}

void SimulatedConsent::Store() const {
  // ordered_json keeps the insertion order, so the file lists the purposes in the order of
  // kConsentPurposes.
  nlohmann::ordered_json choices = nlohmann::ordered_json::object();
  for (const ConsentPurpose purpose : platform::kConsentPurposes) {
    choices[platform::ConsentPurposeName(purpose)] = choices_.Granted(purpose);
  }
  const nlohmann::ordered_json state = {{"status", platform::ConsentStatusName(status_)}, {"choices", choices}};
  std::string error;
  // A failed write is only logged: the status in memory stays valid for this run, but the next
  // launch won't know it.
  if (!base::WriteFileAtomically(stateFile_, state.dump() + "\n", &error)) {
    engine::Log::Warning("[SimulatedConsent] The consent is not kept: {}", error);
  }
}

void SimulatedConsent::RequestInfoUpdate(const platform::ConsentRequest& request, platform::ServiceCompletion done) {
  record_.Write("consent", "update",
                Json{{"debug_geography", static_cast<int>(request.debugGeography)},
                     {"under_age", request.tagForUnderAgeOfConsent}});
  timer_.After(settings_.latencySeconds, [this, done = std::move(done)] {
    // Checked when the latency has passed, not when the request was made. A failure leaves the
    // status and formAvailable_ as they were; without a reachable_ function the service counts as
    // online.
    if (reachable_ && !reachable_()) {
      record_.Write("consent", "update_failed", Json{{"code", kNoNetworkCode}});
      if (done) done(platform::ServiceError{kNoNetworkCode, "the internet is not reachable"});
      return;
    }
    // NotRequired replaces even a stored Obtained. Where consent is required, Obtained survives,
    // so an earlier answer isn't turned back into Required; Unknown and NotRequired become
    // Required.
    if (!settings_.required) {
      status_ = ConsentStatus::NotRequired;
    } else if (status_ != ConsentStatus::Obtained) {
      status_ = ConsentStatus::Required;
    }
    // The form stays available after an answer too, so the player can open it again and change the
    // choices.
    formAvailable_ = settings_.required;
    Store();
    record_.Write("consent", "updated", Json{{"status", platform::ConsentStatusName(status_)}});
    if (done) done(std::nullopt);
  });
}

void SimulatedConsent::LoadForm(platform::ServiceCompletion done) {
  timer_.After(settings_.latencySeconds, [this, done = std::move(done)] {
    // formAvailable_ isn't kept in the file, so each run needs a successful RequestInfoUpdate
    // before a form can load, even when the stored status is Obtained.
    formLoaded_ = formAvailable_;
    if (!formLoaded_) {
      record_.Write("consent", "form_load_failed");
      if (done) done(platform::ServiceError{kNoFormCode, "no consent form is available here"});
      return;
    }
    record_.Write("consent", "form_loaded");
    if (done) done(std::nullopt);
  });
}

void SimulatedConsent::ShowForm(platform::ServiceCompletion dismissed) {
  // Refuses when nothing is loaded, and also while another form is up, whose completion would
  // otherwise be overwritten. The error still arrives through the timer, never inside this call.
  if (!formLoaded_ || dismissed_) {
    timer_.After(0.0, [dismissed = std::move(dismissed)] {
      if (dismissed) dismissed(platform::ServiceError{kNoFormCode, "no consent form is loaded"});
    });
    return;
  }
  formLoaded_ = false;  // a form shows once
  dismissed_ = std::move(dismissed);
  // The options page starts from a fresh draft, not from the choices given earlier.
  draft_ = {};
  BuildForm();
  form_.Show(true);
  ShowOptions(false);
  record_.Write("consent", "form_shown");
  if (settings_.answer != ConsentAnswer::Ask) {
    const bool accept = settings_.answer == ConsentAnswer::AcceptAll;
    // The automatic answer takes the same path as a button. If the player has already answered and
    // no form is up, Answer ignores it.
    timer_.After(settings_.latencySeconds, [this, accept] {
      Answer(accept ? ConsentChoices::AllGranted() : ConsentChoices{}, accept ? "accept_all" : "reject_all");
    });
  }
}

void SimulatedConsent::Answer(const ConsentChoices& choices, const char* how) {
  // dismissed_ is empty once an answer was taken, so a second tap or a late automatic answer
  // changes nothing.
  if (!dismissed_) return;
  choices_ = choices;
  status_ = ConsentStatus::Obtained;
  Store();
  form_.Show(false);
  ShowOptions(false);
  nlohmann::ordered_json given = nlohmann::ordered_json::object();
  for (const ConsentPurpose purpose : platform::kConsentPurposes) {
    given[platform::ConsentPurposeName(purpose)] = choices.Granted(purpose);
  }
  record_.Write("consent", "answered", Json{{"how", how}, {"choices", given}});
  platform::ServiceCompletion done = std::move(dismissed_);
  // A moved-from std::function has no guaranteed state, so it is cleared explicitly; IsFormShown
  // and the guards depend on it being empty.
  dismissed_ = nullptr;
  // The SDK tells the app once its form has gone, in a later frame.
  timer_.After(0.0, [done = std::move(done)] {
    if (done) done(std::nullopt);
  });
}

void SimulatedConsent::Reset() {
  status_ = ConsentStatus::Unknown;
  choices_ = {};
  // After a reset the app has to request an info update again before LoadForm can succeed.
  formAvailable_ = false;
  Store();
  record_.Write("consent", "reset");
}

void SimulatedConsent::OpenOptions() {
  if (!dismissed_) return;
  // Only the first page is hidden. dismissed_ stays set, so the form still counts as shown while
  // the options are open.
  form_.Show(false);
  ShowOptions(true);
}

void SimulatedConsent::FlipOption(ConsentPurpose purpose) {
  // Only the draft changes; choices_ stays as it was until ConfirmOptions passes the draft to
  // Answer.
  draft_.Set(purpose, !draft_.Granted(purpose));
  ShowOptions(true);
}

void SimulatedConsent::ShowOptions(bool shown) {
  engine::SceneObject* page = options_.Get();
  if (page == nullptr) return;
  page->SetActive(shown);
  if (!shown) return;
  // Every row is repainted from draft_ each time the page shows, so the switches can't lag behind
  // the draft after a flip or a new form.
  for (const ConsentPurpose purpose : platform::kConsentPurposes) {
    engine::SceneObject* row = page->Find(std::string("Panel/") + platform::ConsentPurposeName(purpose));
    if (row == nullptr) continue;
    const bool on = draft_.Granted(purpose);
    if (auto* image = row->GetComponent<ui::Image>()) {
      image->SetColor(on ? Theme::Palette::kAccent : Theme::Palette::kSurfaceRaised);
    }
    if (engine::SceneObject* state = row->Find("State")) {
      if (auto* label = state->GetComponent<ui::Label>()) label->SetText(on ? "ON" : "OFF");
    }
  }
}

// Builds both pages on the first call and returns at once when they exist, so the button listeners
// are added only once. Without an overlay nothing is built.
void SimulatedConsent::BuildForm() {
  AdOverlay* overlay = overlay_.Get();
  if (overlay == nullptr || form_.root) return;
  std::weak_ptr<bool> alive = alive_;
  // Wraps a handler so it runs only while this object lives. The stored lambda copies alive and
  // call; just the outer one, used only within BuildForm, captures by reference.
  auto listen = [&](engine::SceneObject* button, std::function<void()> call) {
    if (button == nullptr) return;
    button->GetComponent<ui::Button>()->onClick.AddListener(overlay->Id(), [alive, call = std::move(call)] {
      if (!alive.expired()) call();
    });
  };
  overlay->NewPanel("Consent", [this] {
    return MakeFullScreenPanel(
        "Consent", "SIMULATED CONSENT FORM", "Your choice",
        "Lumora and its ad partners would like to use your data to personalise ads "
        "and to measure how the game is played.",
        {{"Consent", "Consent", true}, {"Manage", "Manage options", false}, {"Refuse", "Do not consent", false}},
        form_);
  });
  // The indexes follow the button list above: 0 Consent, 1 Manage, 2 Refuse. Reordering that list
  // means changing these too.
  listen(form_.Button(0), [this] { Answer(ConsentChoices::AllGranted(), "consent"); });
  listen(form_.Button(1), [this] { OpenOptions(); });
  listen(form_.Button(2), [this] { Answer(ConsentChoices{}, "do_not_consent"); });

  engine::SceneObject& page = overlay->NewPanel("ConsentOptions", [] {
    auto shade = Theme::MakeScrim("ConsentOptions");
    engine::SceneObject* panel = shade->AddChild(Theme::MakePanel("Panel"));
    const float pad = Theme::Spacing::kPanelPadding;
    // Adds up the column from top to bottom: padding, badge (50), title (110), four rows with
    // their gaps, a wider gap, two buttons with theirs, padding. The 4 is the number of purposes,
    // so another purpose needs it raised.
    const float height = pad + 50 + 110 + 4 * (kRowHeight + Theme::Spacing::kS) + Theme::Spacing::kM +
                         2 * (Theme::Size::kButtonHeight + Theme::Spacing::kM) + pad;
    ui::Centre(ui::RectOf(*panel), {900, height});
    engine::SceneObject* badge = panel->AddChild(
        Theme::MakeText("Badge", "SIMULATED CONSENT FORM", Theme::TextStyle::Caption, Theme::Palette::kGold));
    ui::Pin(ui::RectOf(*badge), {0.5f, 1.0f}, {780, 50}, {0, -pad});
    engine::SceneObject* title = panel->AddChild(Theme::MakeTitle("Title", "Manage options"));
    ui::Pin(ui::RectOf(*title), {0.5f, 1.0f}, {780, 110}, {0, -pad - 50});
    // Offsets run downwards from the panel's top edge, so they are negative. The first row starts
    // 160 below the padding, under badge and title, and each next one lies kRowHeight plus kS
    // lower.
    float top = -pad - 50 - 110;
    for (const ConsentPurpose purpose : platform::kConsentPurposes) {
      // The card is named after its purpose; ShowOptions and the listeners below look it up as
      // "Panel/" plus that name.
      engine::SceneObject* row = panel->AddChild(Theme::MakeCard(platform::ConsentPurposeName(purpose)));
      row->AddComponent<ui::Button>();
      ui::Pin(ui::RectOf(*row), {0.5f, 1.0f}, {788, kRowHeight}, {0, top});
      engine::SceneObject* text = row->AddChild(Theme::MakeText("Label", PurposeText(purpose), Theme::TextStyle::Body));
      ui::Pin(ui::RectOf(*text), {0.0f, 0.5f}, {580, 100}, {Theme::Spacing::kL, 0});
      if (auto* label = text->GetComponent<ui::Label>()) label->SetAlignment(ui::TextAlignment::MiddleLeft);
      engine::SceneObject* state = row->AddChild(Theme::MakeText("State", "OFF", Theme::TextStyle::Heading));
      ui::Pin(ui::RectOf(*state), {1.0f, 0.5f}, {140, 100}, {-Theme::Spacing::kL, 0});
      top -= kRowHeight + Theme::Spacing::kS;
    }
    engine::SceneObject* back = panel->AddChild(Theme::MakeSecondaryButton("Back", "Back"));
    ui::Pin(ui::RectOf(*back), {0.5f, 0.0f}, {Theme::Size::kButtonWidth, Theme::Size::kButtonHeight}, {0, pad});
    engine::SceneObject* confirm = panel->AddChild(Theme::MakePrimaryButton("Confirm", "Confirm choices"));
    ui::Pin(ui::RectOf(*confirm), {0.5f, 0.0f}, {Theme::Size::kButtonWidth, Theme::Size::kButtonHeight},
            {0, pad + Theme::Size::kButtonHeight + Theme::Spacing::kM});
    // Built hidden; ShowOptions is what brings it up.
    shade->SetActive(false);
    return shade;
  });
  options_ = &page;
  for (const ConsentPurpose purpose : platform::kConsentPurposes) {
    listen(page.Find(std::string("Panel/") + platform::ConsentPurposeName(purpose)),
           [this, purpose] { FlipOption(purpose); });
  }
  listen(page.Find("Panel/Confirm"), [this] { ConfirmOptions(); });
  // Going back keeps draft_, so flipped switches are still set if the player opens the options
  // again on this form.
  listen(page.Find("Panel/Back"), [this] {
    ShowOptions(false);
    form_.Show(true);
  });
}

}  // namespace simulated
