#pragma once
// Whether the device can reach the internet, as the game asks before it offers what needs a
// connection. Every outside service is simulated here, so the answer is a setting: reachable unless
// the simulated-services settings say otherwise (or a test switches it off).

namespace platform {

class NetworkReachability {
 public:
  virtual ~NetworkReachability() = default;
  [[nodiscard]] virtual bool IsInternetReachable() const = 0;
};

/// Where nothing else is installed: a connection is assumed.
class AlwaysReachable final : public NetworkReachability {
 public:
  [[nodiscard]] bool IsInternetReachable() const override { return true; }
};

/// The simulated network: reachable until switched off.
class SimulatedNetwork final : public NetworkReachability {
 public:
  [[nodiscard]] bool IsInternetReachable() const override { return reachable_; }
  void SetInternetReachable(bool reachable) { reachable_ = reachable; }

 private:
  bool reachable_ = true;
};

}  // namespace platform
