#pragma once
// Stands in for everything the board calls above itself and remembers every call, so tests can see
// what the board asked for: solved levels, popups, sounds, vibrations, the rating prompt.

#include <string>
#include <string_view>
#include <vector>

#include "board/board_services.hpp"
#include "core/services/feedback_services.hpp"
#include "ui/popups/popup_service.hpp"

namespace board_testing {

class RecordingServices final : public Korb::Pintara::IBoardGameFlow,
                                public Korb::ISoundPlayer,
                                public Korb::IHaptics,
                                public Korb::IPopupOpener {
 public:
  RecordingServices() {
    flow_.Provide(*this);
    sound_.Provide(*this);
    haptics_.Provide(*this);
    popups_.Provide(*this);
  }

  bool IsMainPackActive() override { return mainPackActive; }
  bool IsJigsawPackActive() override { return jigsawPackActive; }
  int TotalLevelsPlayed() override { return totalLevelsPlayed; }
  void OnLevelCompleted(int numMoves) override { completions.push_back(numMoves); }
  void OnJigsawLevelSolved() override { ++jigsawLevelsSolved; }
  void RequestNativeRateUs() override { ++ratePrompts; }
  void Play(std::string_view soundId) override { sounds.emplace_back(soundId); }
  void Vibrate() override { ++vibrations; }
  void VibrateSuccess() override { ++successVibrations; }
  using IPopupOpener::ShowPopup;
  void ShowPopup(std::string_view popupId, const Korb::EventPayload& /*inData*/,
                 Korb::PopupClosed /*onClosed*/) override {
    popups.emplace_back(popupId);
  }

  bool mainPackActive = false;
  bool jigsawPackActive = false;
  int totalLevelsPlayed = 0;

  std::vector<int> completions;  // the move count of each "ActiveLevelCompleted"
  int jigsawLevelsSolved = 0;
  int ratePrompts = 0;
  std::vector<std::string> sounds;
  int vibrations = 0;
  int successVibrations = 0;
  std::vector<std::string> popups;

 private:
  Korb::Pintara::BoardGameFlowRegistration flow_;
  Korb::SoundPlayerRegistration sound_;
  Korb::HapticsRegistration haptics_;
  Korb::PopupOpenerRegistration popups_;
};

}  // namespace board_testing
