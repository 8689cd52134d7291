// The service locator hands out the newest service whose provider lives: a component provider (or
// a service that names the object it belongs to) is passed over from the end of the frame in which
// it is destroyed, even while its C++ object and registration linger, and a registration that ends
// later still withdraws cleanly.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "core/services/service_locator.hpp"
#include "engine/core/scene_object.hpp"
#include "support/engine_fixture.hpp"

namespace {

class IGreeter {
 public:
  virtual ~IGreeter() = default;
  [[nodiscard]] virtual std::string Name() const = 0;
};

class NullGreeter final : public IGreeter {
 public:
  [[nodiscard]] std::string Name() const override { return "null"; }
};

using Greeters = Korb::ServiceLocator<IGreeter, NullGreeter>;
using GreeterRegistration = Korb::ServiceRegistration<IGreeter, NullGreeter>;

class PlainGreeter final : public IGreeter {
 public:
  explicit PlainGreeter(std::string name) : name_(std::move(name)) {}
  [[nodiscard]] std::string Name() const override { return name_; }

 private:
  std::string name_;
};

// A component that is the service.
class GreeterComponent final : public engine::Component, public IGreeter {
 public:
  [[nodiscard]] std::string Name() const override { return "component"; }

 protected:
  void Awake() override { registration_.Provide(*this); }

 private:
  GreeterRegistration registration_;
};

// A component whose service is a plain member, registered under the component's object.
class GreeterHolder final : public engine::Component {
 protected:
  void Awake() override { registration_.Provide(greeter_, Object()); }

 private:
  PlainGreeter greeter_{"held"};
  GreeterRegistration registration_;
};

// Asks for the service as it goes, like a component that plays a sound in its OnDestroy.
class Farewell final : public engine::Component {
 public:
  std::string* heard = nullptr;

 protected:
  void OnDestroy() override { *heard = Greeters::Get().Name(); }
};

class ServiceLocatorTest : public testing_support::EngineFixture {};

TEST_F(ServiceLocatorTest, TheNewestLiveProviderIsHandedOutAndADestroyedOneIsPassedOver) {
  PlainGreeter app("app");
  GreeterRegistration appRegistration(app);
  engine::SceneObject* holder = ActiveScene().CreateObject("Holder");
  holder->AddComponent<GreeterHolder>();
  auto& component = ActiveScene().CreateObject("Self")->AddComponent<GreeterComponent>();
  // Held past its destruction, as a callback's shared pointer would: its registration lingers too.
  std::shared_ptr<engine::Component> lingering = component.shared_from_this();
  EXPECT_EQ(Greeters::Get().Name(), "component");

  engine::Destroy(&component.Object());
  EXPECT_EQ(Greeters::Get().Name(), "component") << "until the end of the frame it is still there";
  RunFrames(1);
  EXPECT_EQ(Greeters::Get().Name(), "held");
  lingering.reset();  // the registration withdraws now, long after its provider went
  EXPECT_EQ(Greeters::Get().Name(), "held");

  engine::Destroy(holder);
  RunFrames(1);
  EXPECT_EQ(Greeters::Get().Name(), "app") << "a plain provider stays until it is withdrawn";
  EXPECT_TRUE(Greeters::HasProvider());
  appRegistration.Withdraw();
  EXPECT_EQ(Greeters::Get().Name(), "null");
  EXPECT_FALSE(Greeters::HasProvider());
}

TEST_F(ServiceLocatorTest, AnOnDestroyLaterInTheSameTeardownGetsTheNullServiceNotTheTornDownProvider) {
  std::string heard;
  engine::SceneObject* screen = ActiveScene().CreateObject("Screen");
  screen->AddChild(engine::SceneObject::Make("Provider"))->AddComponent<GreeterComponent>();
  screen->AddChild(engine::SceneObject::Make("Consumer"))->AddComponent<Farewell>().heard = &heard;
  ASSERT_EQ(Greeters::Get().Name(), "component");
  engine::Destroy(screen);
  RunFrames(1);
  EXPECT_EQ(heard, "null");
  EXPECT_FALSE(Greeters::HasProvider());
}

}  // namespace
