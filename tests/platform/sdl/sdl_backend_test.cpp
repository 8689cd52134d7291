// The window backend under SDL's dummy video driver: events pushed into SDL's queue come out as the
// InputEvents the game expects.
//
// The test program does not get SDL's include folder; Debian installs the headers under SDL2/.

#include "platform/sdl/sdl_backend.hpp"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdlib>
#include <limits>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <fmt/format.h>

#include "engine/core/engine.hpp"
#include "platform/drawing_helpers.hpp"
#include "platform/headless/quit_signals.hpp"

namespace platform_test {
namespace {

using platform::InputEvent;
using platform::KeyCode;
using Type = InputEvent::Type;

// SDL_Event is a union whose members all begin with the type, so setting button.type sets
// event.type too. `which` names the mouse: 0 passes for a real one, SDL_TOUCH_MOUSEID marks an
// event SDL made up from a touch.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
  SDL_Event event{};
  event.button.type = type;
  event.button.which = which;
  event.button.button = button;
  event.button.x = x;
  event.button.y = y;
  return event;
}

// The mask of held buttons stays zero, so a backend that read it here would see no button down,
// even in the middle of a drag.
SDL_Event MouseMotion(int x, int y, Uint32 which = 0) {
  SDL_Event event{};
  event.motion.type = SDL_MOUSEMOTION;
  event.motion.which = which;
  event.motion.x = x;
  event.motion.y = y;
  return event;
}

// x and y are fractions of the window from 0 to 1, as SDL reports touches, not pixels. The default
// touch id only has to differ from SDL_MOUSE_TOUCHID, which marks touches made up from the mouse.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID touch = 7) {
  SDL_Event event{};
  event.tfinger.type = type;
  event.tfinger.touchId = touch;
  event.tfinger.fingerId = finger;
  event.tfinger.x = x;
  event.tfinger.y = y;
  return event;
}

// Only the keycode is filled in and the scancode stays unknown, so these events reach a KeyCode by
// `sym` alone. A repeat other than 0 is a key held down.
SDL_Event Key(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
  SDL_Event event{};
  event.key.type = type;
  event.key.keysym.sym = key;
  event.key.repeat = repeat;
  return event;
}

// The window id and both data fields stay zero: the size expected after
// SDL_WINDOWEVENT_SIZE_CHANGED cannot come from the event and has to be the output's own.
SDL_Event Window(SDL_WindowEventID what) {
  SDL_Event event{};
  event.window.type = SDL_WINDOWEVENT;
  event.window.event = static_cast<Uint8>(what);
  return event;
}

SDL_Event Quit() {
  SDL_Event event{};
  event.type = SDL_QUIT;
  return event;
}

// Fields not named here keep InputEvent's defaults. Same() compares those as well, so a pointer
// event that carried a stray key or size would fail its case.
InputEvent Pointer(Type type, int id, float x, float y) {
  return InputEvent{.type = type, .pointerId = id, .x = x, .y = y};
}
InputEvent KeyEvent(Type type, KeyCode key) { return InputEvent{.type = type, .key = key}; }
InputEvent Plain(Type type) { return InputEvent{.type = type}; }

// The doubled braces print as single ones. scrollY is left out here and in Same(), so a test of
// the wheel has to check it by itself.
std::string Describe(const InputEvent& e) {
  return fmt::format("{{type {} pointer {} at {},{} key {} size {}x{}}}", static_cast<int>(e.type), e.pointerId, e.x,
                     e.y, static_cast<int>(e.key), e.width, e.height);
}

std::string Describe(const std::vector<InputEvent>& events) {
  std::string text;
  for (const InputEvent& event : events) text += Describe(event) + "\n";
  return text.empty() ? std::string("(none)") : text;
}

// Floats are compared exactly. That holds because the cases use fractions that scale without
// rounding, such as 0.75 of 540 = 405.
bool Same(const InputEvent& a, const InputEvent& b) {
  return a.type == b.type && a.pointerId == b.pointerId && a.x == b.x && a.y == b.y && a.key == b.key &&
         a.width == b.width && a.height == b.height;
}

class SdlBackendTest : public ::testing::Test {
 protected:
  // The last argument, 0, keeps a driver already chosen in the environment. This has to run before
  // the first SetUp, since SDL reads the variable when its video starts.
  static void SetUpTestSuite() { setenv("SDL_VIDEODRIVER", "dummy", 0); }

  void SetUp() override {
    std::string error;
    backend_ = platform::SdlBackend::Create({}, error);
    ASSERT_NE(backend_, nullptr) << error;
    // Left in the queue, these would come out ahead of a test's own events and upset the exact
    // lists SdlEventTest compares.
    std::vector<InputEvent> startup;
    backend_->PollEvents(startup);  // whatever the driver sends about the new window
  }

  // Pushes the events in order, then polls once and returns all that came out. An empty list just
  // polls. The loop takes copies because SDL_PushEvent wants a pointer to a non-const event, and
  // it checks with EXPECT because ASSERT cannot be used in a function that returns a value.
  std::vector<InputEvent> Deliver(const std::vector<SDL_Event>& events) {
    for (SDL_Event event : events) EXPECT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    std::vector<InputEvent> out;
    backend_->PollEvents(out);
    return out;
  }

  std::unique_ptr<platform::SdlBackend> backend_;
};

TEST_F(SdlBackendTest, OpensAPortraitWindowThatDrawsAndPresents) {
  EXPECT_FALSE(backend_->IsHeadless());
  // rfind from position 0 can only match at the start, so this checks the prefix.
  EXPECT_EQ(backend_->Name().rfind("sdl/", 0), 0u) << backend_->Name();
  platform::Renderer& renderer = backend_->GetRenderer();
  EXPECT_EQ(renderer.OutputSize(), (platform::SizeI{540, 960}));
  renderer.BeginFrame(platform::Rgba{0, 0, 0, 1});
  renderer.DrawQuad(RectQuad(0, 0, 10, 10, platform::Rgba{1, 0, 0, 1}));
  // The clock may read the same before and after a quick frame, so the check below allows equal
  // times and only rules out going backwards.
  const double before = backend_->RealSeconds();
  backend_->EndFrame(0);
  EXPECT_GE(backend_->RealSeconds(), before);

  // A second window after the first is gone, at another size.
  backend_.reset();
  std::string error;
  // Create runs before the assignment frees the old backend, so without the reset above both
  // windows would be open at once.
  backend_ = platform::SdlBackend::Create({.windowSize = {300, 400}}, error);
  ASSERT_NE(backend_, nullptr) << error;
  EXPECT_EQ(backend_->GetRenderer().OutputSize(), (platform::SizeI{300, 400}));
}

TEST_F(SdlBackendTest, ReportsTheSimulatedSafeAreaAndTheWheelAtTheMouse) {
  EXPECT_EQ(backend_->SafeArea(), platform::SafeAreaInsets{}) << "a desktop window is safe all over";
  backend_.reset();
  std::string error;
  backend_ = platform::SdlBackend::Create({.safeArea = {0, 90, 0, 60}}, error);
  ASSERT_NE(backend_, nullptr) << error;
  EXPECT_EQ(backend_->SafeArea(), (platform::SafeAreaInsets{0, 90, 0, 60}));

  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  wheel.wheel.y = 1;
  wheel.wheel.preciseY = 1.0f;
  // Copied once the wheel is filled in, so the two events differ only in the mouse they name.
  SDL_Event fromTouch = wheel;
  fromTouch.wheel.which = SDL_TOUCH_MOUSEID;
  std::vector<InputEvent> out;
  for (const InputEvent& event : Deliver({wheel, fromTouch})) {
    if (event.type == InputEvent::Type::Scroll) out.push_back(event);  // not the new window's events
  }
  ASSERT_EQ(out.size(), 1u) << "a wheel SDL made up from a touch is dropped";
  EXPECT_EQ(out[0].type, InputEvent::Type::Scroll);
  EXPECT_FLOAT_EQ(out[0].scrollY, 1.0f);
}

// The window backend keeps the program's own signal handlers (SDL would put its own in, without the
// deadline) and turns the first signal into one Quit.
TEST_F(SdlBackendTest, QuitSignalBecomesOneQuitEvent) {
  platform::InstallQuitSignalHandlers();
  // A signal left over from earlier would count as a Quit of this test.
  platform::ClearQuitSignal();
  std::string error;
  backend_ = platform::SdlBackend::Create({}, error);  // SDL initialised after the handlers went in
  ASSERT_NE(backend_, nullptr) << error;
  // raise returns only after the handler has run in this thread, so the signal is already noted
  // when Deliver polls.
  std::raise(SIGTERM);
  const std::vector<InputEvent> first = Deliver({});
  const std::vector<InputEvent> second = Deliver({});
  // Cleared before the checks, so no later test finds this signal still pending.
  platform::ClearQuitSignal();
  // Counts only the Quits: this backend's window is new and was not drained as in SetUp, so its
  // own events may be in the first list.
  const auto quits = [](const std::vector<InputEvent>& events) {
    return std::count_if(events.begin(), events.end(), [](const InputEvent& e) { return e.type == Type::Quit; });
  };
  EXPECT_EQ(quits(first), 1) << Describe(first);
  EXPECT_EQ(quits(second), 0) << Describe(second);
}

// A loop asleep with nothing due (a wait for ever in SDL's event wait) ends its wait when another
// thread wakes the engine. A watchdog ends the wait with an event of its own after ten seconds, so
// a lost wake fails the test instead of hanging it.
TEST_F(SdlBackendTest, AWakeFromAnotherThreadEndsAWaitForEver) {
  backend_->LeaveAudioClosed();
  engine::Engine engine(*backend_);
  // Runs frames until the engine has nothing due. The limit of ten makes an engine that never
  // settles fail the assertion below instead of looping for ever.
  for (int frame = 0; frame < 10 && engine.IdleUntil() != std::numeric_limits<double>::infinity(); ++frame) {
    engine.RunFrame();
  }
  ASSERT_EQ(engine.IdleUntil(), std::numeric_limits<double>::infinity());
  // The lock guards both flags. The watchdog waits on a condition over waitEnded, so it also
  // returns at once if the wait ended before it began waiting.
  std::mutex lock;
  std::condition_variable ended;
  bool waitEnded = false;
  bool watchdogFired = false;
  std::thread watchdog([&] {
    std::unique_lock guard(lock);
    if (ended.wait_for(guard, std::chrono::seconds(10), [&] { return waitEnded; })) return;
    watchdogFired = true;
    SDL_Event key = Key(SDL_KEYDOWN, SDLK_SPACE);
    SDL_PushEvent(&key);
  });
  // Should the wake come before the wait has begun, WaitWhileIdle must still return, or the
  // watchdog fires.
  std::thread waker([] {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));  // most likely into the wait
    engine::Engine::WakeCurrent();
  });
  engine.WaitWhileIdle();
  {
    const std::lock_guard guard(lock);
    waitEnded = true;
  }
  ended.notify_all();
  // Both threads are joined before watchdogFired is read without the lock; the watchdog also uses
  // this function's locals by reference.
  watchdog.join();
  waker.join();
  EXPECT_FALSE(watchdogFired) << "the wake never ended SDL's wait";
}

// The refused size has to appear in the message as width x height, here 0x960.
TEST(SdlBackendCreate, RejectsAnEmptyWindow) {
  std::string error;
  EXPECT_EQ(platform::SdlBackend::Create({.windowSize = {0, 960}}, error), nullptr);
  EXPECT_NE(error.find("0x960"), std::string::npos) << error;
}

// One row of the table below: the SDL events pushed and the exact InputEvents they must become, in
// order. An empty `expected` means all of them are swallowed. The name becomes part of the test's
// name, so it must be unique and hold only letters, digits and underscores.
struct EventCase {
  const char* name;
  std::vector<SDL_Event> pushed;
  std::vector<InputEvent> expected;
};

// GoogleTest finds this by argument lookup, so it has to stay in EventCase's namespace.
void PrintTo(const EventCase& events, std::ostream* out) { *out << events.name; }

// Inherits SetUp, so each case starts with a fresh backend: no finger down and no pause carried
// over from the case before.
class SdlEventTest : public SdlBackendTest, public ::testing::WithParamInterface<EventCase> {};

// Touches show the mapping: finger 501 at (0.5, 0.25) becomes pointer 1 at 0.5 * 540 = 270, 0.25 *
// 960 = 240, and 502 becomes pointer 2. Once 501 lifts, its number is free and 503 comes down as
// pointer 1, while 502 stays 2 until its own release.
TEST_P(SdlEventTest, BecomeTheseInputEvents) {
  const std::vector<InputEvent> actual = Deliver(GetParam().pushed);
  const std::vector<InputEvent>& expected = GetParam().expected;
  // Sizes are compared first and the loop stops at the first difference, so `expected` is never
  // read past its end.
  bool same = actual.size() == expected.size();
  for (std::size_t i = 0; same && i < actual.size(); ++i) same = Same(actual[i], expected[i]);
  EXPECT_TRUE(same) << "expected:\n" << Describe(expected) << "got:\n" << Describe(actual);
}

// The dummy window's output is 540 x 960 pixels, the same as its size in window coordinates.
const EventCase kEventCases[] = {
    {"MousePressDragReleaseIsPointerZero",
     {MouseButton(SDL_MOUSEBUTTONDOWN, 10, 20), MouseMotion(15, 25), MouseButton(SDL_MOUSEBUTTONUP, 16, 26)},
     {Pointer(Type::PointerDown, 0, 10, 20), Pointer(Type::PointerMove, 0, 15, 25),
      Pointer(Type::PointerUp, 0, 16, 26)}},
    {"MouseMotionWithoutAButtonIsStillAMove", {MouseMotion(100, 200)}, {Pointer(Type::PointerMove, 0, 100, 200)}},
    {"OtherButtonsAndAReleaseWithoutAPressAreIgnored",
     {MouseButton(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_RIGHT), MouseButton(SDL_MOUSEBUTTONUP, 5, 5, SDL_BUTTON_RIGHT),
      MouseButton(SDL_MOUSEBUTTONUP, 5, 5)},
     {}},
    {"MouseEventsMadeUpFromTouchesAreIgnored",
     {MouseButton(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID), MouseMotion(6, 6, SDL_TOUCH_MOUSEID),
      MouseButton(SDL_MOUSEBUTTONUP, 6, 6, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)},
     {}},
    {"TouchesArePointersFromOneInOutputPixels",
     {Finger(SDL_FINGERDOWN, 501, 0.5f, 0.25f), Finger(SDL_FINGERDOWN, 502, 0.25f, 0.5f),
      Finger(SDL_FINGERMOTION, 501, 0.75f, 0.25f), Finger(SDL_FINGERUP, 501, 0.75f, 0.25f),
      Finger(SDL_FINGERDOWN, 503, 0.0f, 1.0f), Finger(SDL_FINGERUP, 502, 0.25f, 0.5f)},
     {Pointer(Type::PointerDown, 1, 270, 240), Pointer(Type::PointerDown, 2, 135, 480),
      Pointer(Type::PointerMove, 1, 405, 240), Pointer(Type::PointerUp, 1, 405, 240),
      Pointer(Type::PointerDown, 1, 0, 960), Pointer(Type::PointerUp, 2, 135, 480)}},
    {"TouchesMadeUpFromTheMouseAndUnknownFingersAreIgnored",
     {Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f, SDL_MOUSE_TOUCHID), Finger(SDL_FINGERMOTION, 99, 0.5f, 0.5f),
      Finger(SDL_FINGERUP, 99, 0.5f, 0.5f)},
     {}},
    {"KeysTheGameKnows",
     {Key(SDL_KEYDOWN, SDLK_ESCAPE), Key(SDL_KEYUP, SDLK_ESCAPE), Key(SDL_KEYDOWN, SDLK_AC_BACK),
      Key(SDL_KEYDOWN, SDLK_RETURN), Key(SDL_KEYDOWN, SDLK_SPACE), Key(SDL_KEYDOWN, SDLK_1), Key(SDL_KEYDOWN, SDLK_5),
      Key(SDL_KEYDOWN, SDLK_9), Key(SDL_KEYDOWN, SDLK_0)},
     {KeyEvent(Type::KeyDown, KeyCode::Back), KeyEvent(Type::KeyUp, KeyCode::Back),
      KeyEvent(Type::KeyDown, KeyCode::Back), KeyEvent(Type::KeyDown, KeyCode::Enter),
      KeyEvent(Type::KeyDown, KeyCode::Space), KeyEvent(Type::KeyDown, KeyCode::Digit1),
      KeyEvent(Type::KeyDown, KeyCode::Digit5), KeyEvent(Type::KeyDown, KeyCode::Digit9),
      KeyEvent(Type::KeyDown, KeyCode::Digit0)}},
    {"KeyRepeatsAndOtherKeysAreIgnored", {Key(SDL_KEYDOWN, SDLK_ESCAPE, 1), Key(SDL_KEYDOWN, SDLK_a)}, {}},
    {"MinimisingPausesOnceAndRestoringResumesOnce",
     {Window(SDL_WINDOWEVENT_MINIMIZED), Window(SDL_WINDOWEVENT_FOCUS_LOST), Window(SDL_WINDOWEVENT_HIDDEN),
      Window(SDL_WINDOWEVENT_RESTORED), Window(SDL_WINDOWEVENT_SHOWN), Window(SDL_WINDOWEVENT_FOCUS_GAINED)},
     {Plain(Type::Pause), Plain(Type::Resume)}},
    {"FocusAloneTogglesPause",
     {Window(SDL_WINDOWEVENT_FOCUS_GAINED), Window(SDL_WINDOWEVENT_FOCUS_LOST), Window(SDL_WINDOWEVENT_FOCUS_LOST),
      Window(SDL_WINDOWEVENT_FOCUS_GAINED), Window(SDL_WINDOWEVENT_FOCUS_LOST)},
     {Plain(Type::Pause), Plain(Type::Resume), Plain(Type::Pause)}},
    {"ClosingTheWindowOrQuittingQuits",
     {Window(SDL_WINDOWEVENT_CLOSE), Quit()},
     {Plain(Type::Quit), Plain(Type::Quit)}},
    {"SizeChangeReportsTheOutputSize",
     {Window(SDL_WINDOWEVENT_SIZE_CHANGED)},
     {InputEvent{.type = Type::Resize, .width = 540, .height = 960}}},
};

// Names each test after its row instead of its index, so a failure or a filter shows which case it
// is.
INSTANTIATE_TEST_SUITE_P(Dummy, SdlEventTest, ::testing::ValuesIn(kEventCases),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace platform_test
