#pragma once
// Small helpers for the drawing tests: quads from rectangles and rotations, colour comparison with
// a tolerance, a scoped environment variable, and a software renderer fixture.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <unistd.h>

#include <fmt/format.h>

#include "platform/headless/software_renderer.hpp"

namespace platform_test {

using platform::Rgba;
using platform::Rgba8;

inline platform::Quad RectQuad(float x, float y, float w, float h, Rgba color,
                               platform::TextureId texture = platform::kNoTexture) {
  platform::Quad quad;
  quad.corners[0] = {x, y};
  quad.corners[1] = {x + w, y};
  quad.corners[2] = {x + w, y + h};
  quad.corners[3] = {x, y + h};
  quad.color = color;
  quad.texture = texture;
  return quad;
}

/// A w x h quad centred on (cx, cy), turned by `degrees` clockwise (y points down).
inline platform::Quad RotatedQuad(float cx, float cy, float w, float h, float degrees, Rgba color,
                                  platform::TextureId texture = platform::kNoTexture) {
  platform::Quad quad = RectQuad(-w / 2, -h / 2, w, h, color, texture);
  const float radians = degrees * 3.14159265f / 180.0f;
  const float c = std::cos(radians);
  const float s = std::sin(radians);
  for (platform::Vec2& corner : quad.corners) {
    corner = {cx + corner.x * c - corner.y * s, cy + corner.x * s + corner.y * c};
  }
  return quad;
}

inline std::string Describe(Rgba8 c) { return fmt::format("({}, {}, {}, {})", c.r, c.g, c.b, c.a); }

/// Compares r, g, b (alpha of the screen is not part of what a player sees).
inline ::testing::AssertionResult ColourNear(Rgba8 actual, Rgba8 expected, int tolerance = 3) {
  const bool near = std::abs(actual.r - expected.r) <= tolerance && std::abs(actual.g - expected.g) <= tolerance &&
                    std::abs(actual.b - expected.b) <= tolerance;
  if (near) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << Describe(actual) << " is not within " << tolerance << " of "
                                       << Describe(expected);
}

inline constexpr Rgba8 kBlack{0, 0, 0, 255};
inline constexpr Rgba8 kRed{255, 0, 0, 255};

/// Sets (or unsets, with nullopt) an environment variable for the life of the object.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      setenv(name, value->c_str(), 1);
    } else {
      unsetenv(name);
    }
  }
  ~ScopedEnv() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

/// A fresh folder under the system's temporary folder, removed afterwards.
class TempFolder {
 public:
  TempFolder() {
    path_ = std::filesystem::temp_directory_path() / fmt::format("lumora-platform-test-{}-{}", ::getpid(), counter_++);
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() {
    std::error_code error;
    std::filesystem::remove_all(path_, error);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  [[nodiscard]] const std::filesystem::path& Path() const { return path_; }

 private:
  static inline int counter_ = 0;
  std::filesystem::path path_;
};

/// A 64 x 64 software renderer, cleared to black.
class SoftwareRendererTest : public ::testing::Test {
 protected:
  static constexpr int kSize = 64;

  void SetUp() override {
    std::string error;
    renderer_ = platform::SoftwareRenderer::Create({kSize, kSize}, error);
    ASSERT_NE(renderer_, nullptr) << error;
    renderer_->BeginFrame(Rgba{0, 0, 0, 1});
  }

  /// A texture of one colour; filtering cannot change what it shows.
  platform::TextureId UniformTexture(Rgba8 texel, int side = 4) {
    platform::PixelImage image(side, side);
    for (int y = 0; y < side; ++y) {
      for (int x = 0; x < side; ++x) {
        std::uint8_t* p = image.Pixel(x, y);
        p[0] = texel.r;
        p[1] = texel.g;
        p[2] = texel.b;
        p[3] = texel.a;
      }
    }
    return renderer_->CreateTexture(image);
  }

  std::unique_ptr<platform::SoftwareRenderer> renderer_;
};

}  // namespace platform_test
