// The yardstick for what a still game may cost: a bare SDL window that clears, draws 200 rectangles
// and presents, held to 60 frames a second the way the game's window backend holds its cap (a sleep
// to just before the frame is due, then a short spin). scripts/idle-cost.sh runs it beside the game.
//
//   idle_reference [--size WxH] [--seconds S]

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

double Now() {
  return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

void WaitUntil(double due) {
  constexpr double kSpin = 0.0015;
  while (due - Now() > kSpin) SDL_Delay(static_cast<Uint32>((due - Now() - kSpin) * 1000.0));
  while (Now() < due) {
  }
}

bool ParseSize(const char* text, int& width, int& height) {
  char* end = nullptr;
  const long w = std::strtol(text, &end, 10);
  if (end == text || *end != 'x') return false;
  const char* rest = end + 1;
  const long h = std::strtol(rest, &end, 10);
  if (end == rest || *end != '\0' || w <= 0 || h <= 0 || w > 10000 || h > 10000) return false;
  width = static_cast<int>(w);
  height = static_cast<int>(h);
  return true;
}

// As the game's window backend does: with LUMORA_FIRST_FRAME_REPORT set, the system clock's
// nanoseconds when the first frame went up, on stderr.
void ReportFirstFrame() {
  if (std::getenv("LUMORA_FIRST_FRAME_REPORT") == nullptr) return;  // NOLINT(concurrency-mt-unsafe): one thread
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  std::fprintf(stderr, "first frame on screen %lld\n",
               static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
}

}  // namespace

int main(int argc, char** argv) {
  int width = 540;
  int height = 960;
  double seconds = 0.0;  // 0: until the window is closed
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--size") == 0 && ParseSize(argv[i + 1], width, height)) continue;
    if (std::strcmp(argv[i], "--seconds") == 0) {
      seconds = std::strtod(argv[i + 1], nullptr);
      continue;
    }
    std::fprintf(stderr, "usage: idle_reference [--size WxH] [--seconds S]\n");
    return 2;
  }
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "idle_reference: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("idle reference", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                        SDL_WINDOW_RESIZABLE);
  SDL_Renderer* renderer = window != nullptr ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
  if (renderer == nullptr && window != nullptr) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (renderer == nullptr) {
    std::fprintf(stderr, "idle_reference: %s\n", SDL_GetError());
    return 1;
  }
  constexpr double kFrame = 1.0 / 60.0;
  const double start = Now();
  double due = start;
  bool running = true;
  bool reported = false;
  while (running && (seconds <= 0.0 || Now() - start < seconds)) {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
      if (event.type == SDL_QUIT) running = false;
    }
    SDL_SetRenderDrawColor(renderer, 13, 15, 23, 255);
    SDL_RenderClear(renderer);
    for (int i = 0; i < 200; ++i) {
      const SDL_Rect rect{(i % 14) * (width / 14), (i / 14) * (width / 14), width / 14 - 4, width / 14 - 4};
      SDL_SetRenderDrawColor(renderer, static_cast<Uint8>(40 + i % 200), 90, 160, 255);
      SDL_RenderFillRect(renderer, &rect);
    }
    SDL_RenderPresent(renderer);
    if (!reported) ReportFirstFrame();
    reported = true;
    due += kFrame;
    if (Now() - due > kFrame) due = Now();  // after a stall, a new schedule rather than a race
    WaitUntil(due);
  }
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
