#pragma once
// Moving between the game's screens by id ("main", "game", "bundles", "pack_levels", ...) from code
// that cannot see the screen manager. The screen manager provides it; until it does, navigation
// requests are logged and the current screen reads as none.

#include <optional>
#include <string>
#include <string_view>

#include "core/services/service_locator.hpp"
#include "engine/log/log.hpp"

namespace Korb {

class IScreenNavigation {
 public:
  virtual ~IScreenNavigation() = default;
  /// Forward to a screen; the one left goes on the back stack.
  virtual void Show(std::string_view screenId) = 0;
  /// Back to the screen on top of the back stack.
  virtual void Back() = 0;
  /// Back to the nearest `screenId` on the back stack, dropping what is above it; home when absent.
  virtual void BackTo(std::string_view screenId) = 0;
  /// Home, forgetting the back stack.
  virtual void Home() = 0;
  [[nodiscard]] virtual std::optional<std::string> CurrentScreenId() const = 0;
};

class NullScreenNavigation final : public IScreenNavigation {
 public:
  void Show(std::string_view screenId) override {
    engine::Log::Info("[Screens] No screens yet: show \"{}\"", screenId);
  }
  void Back() override { engine::Log::Info("[Screens] No screens yet: back"); }
  void BackTo(std::string_view screenId) override {
    engine::Log::Info("[Screens] No screens yet: back to \"{}\"", screenId);
  }
  void Home() override { engine::Log::Info("[Screens] No screens yet: home"); }
  [[nodiscard]] std::optional<std::string> CurrentScreenId() const override { return std::nullopt; }
};

using ScreenNavigations = ServiceLocator<IScreenNavigation, NullScreenNavigation>;
using ScreenNavigationRegistration = ServiceRegistration<IScreenNavigation, NullScreenNavigation>;

}  // namespace Korb
