// The colour-blind aid's palette: its first eight colours, seen as a protanope, a deuteranope and a
// tritanope see them (Machado, Oliveira and Fernandes 2009, severity 1.0, applied in linear RGB),
// stay at least ΔE2000 10 apart, so no two pairs of a level merge for them.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "board/color_blind_aid.hpp"
#include "board/line_colors.hpp"

namespace {

using Matrix = std::array<std::array<double, 3>, 3>;
// L runs from 0 for black to 100 for white; a and b are signed and both about zero for any grey.
struct Lab {
  double L, a, b;
};

// The published simulation matrices for complete dichromacy, on linear RGB.
struct Deficiency {
  const char* name;
  Matrix matrix;
};
// Each row sums to 1 within rounding, so greys and white pass through unchanged and only coloured
// input shifts.
const Deficiency kDeficiencies[] = {
    {"protanopia",
     {{{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}}},
    {"deuteranopia",
     {{{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}}},
    {"tritanopia",
     {{{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}}},
};

// Takes one channel in 0 to 1 and undoes the sRGB curve, so 0.5 becomes about 0.214; the matrices
// would give wrong mixes on encoded values.
double Linear(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }

// sRGB (D65) to CIELAB, after the deficiency's matrix (clamped to the displayable range).
Lab Seen(platform::Rgba color, const Matrix& m) {
  // Alpha plays no part, so a colour is judged as if opaque.
  const double in[3] = {Linear(color.r), Linear(color.g), Linear(color.b)};
  double rgb[3];
  // The negative weights can leave the range: pure blue under protanopia gives red -0.205 and blue
  // 1.052, which become 0 and 1.
  for (int i = 0; i < 3; ++i) rgb[i] = std::clamp(m[i][0] * in[0] + m[i][1] * in[1] + m[i][2] * in[2], 0.0, 1.0);
  // Dividing x and z by the white point makes white give 1 for all three (y's weights already sum
  // to 1), hence L 100 with a and b near 0.
  const double x = (0.4124564 * rgb[0] + 0.3575761 * rgb[1] + 0.1804375 * rgb[2]) / 0.95047;
  const double y = 0.2126729 * rgb[0] + 0.7151522 * rgb[1] + 0.0721750 * rgb[2];
  const double z = (0.0193339 * rgb[0] + 0.1191920 * rgb[1] + 0.9503041 * rgb[2]) / 1.08883;
  // The straight piece near black meets the cube root at the threshold and gives 16/116 at zero,
  // so black lands on L 0.
  auto f = [](double t) { return t > 216.0 / 24389.0 ? std::cbrt(t) : (24389.0 / 27.0 * t + 16.0) / 116.0; };
  return {116.0 * f(y) - 16.0, 500.0 * (f(x) - f(y)), 200.0 * (f(y) - f(z))};
}

double Degrees(double radians) { return radians * 180.0 / std::numbers::pi; }
double Radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

// CIEDE2000 (Sharma, Wu and Dalal 2005), kL = kC = kH = 1.
double DeltaE2000(const Lab& x, const Lab& y) {
  const double c1 = std::hypot(x.a, x.b);
  const double c2 = std::hypot(y.a, y.b);
  const double cMean7 = std::pow((c1 + c2) / 2.0, 7.0);
  // g is 0.5 for greys and falls towards 0 as chroma grows, so a is stretched by up to half for
  // dull colours only.
  const double g = 0.5 * (1.0 - std::sqrt(cMean7 / (cMean7 + std::pow(25.0, 7.0))));
  const double a1 = (1.0 + g) * x.a;
  const double a2 = (1.0 + g) * y.a;
  const double cp1 = std::hypot(a1, x.b);
  const double cp2 = std::hypot(a2, y.b);
  // Hue in degrees from 0 up to 360. A grey has none and gets 0, which lets the sum of two hues
  // below stand for the other colour's hue.
  auto hue = [](double b, double a) {
    if (a == 0.0 && b == 0.0) return 0.0;
    const double h = Degrees(std::atan2(b, a));
    return h < 0.0 ? h + 360.0 : h;
  };
  const double hp1 = hue(x.b, a1);
  const double hp2 = hue(y.b, a2);
  double dh = 0.0;
  // The hue step goes the short way round: from 350 to 10 the raw -340 becomes 20. With a grey on
  // either side it stays 0.
  if (cp1 * cp2 != 0.0) {
    dh = hp2 - hp1;
    if (dh > 180.0) dh -= 360.0;
    if (dh < -180.0) dh += 360.0;
  }
  const double dL = y.L - x.L;
  const double dC = cp2 - cp1;
  const double dH = 2.0 * std::sqrt(cp1 * cp2) * std::sin(Radians(dh / 2.0));
  const double lMean = (x.L + y.L) / 2.0;
  const double cpMean = (cp1 + cp2) / 2.0;
  // The mean must also lie on the short arc: 350 and 20 are more than 180 apart and sum to 370,
  // giving 5 rather than 185. If either colour is grey, the sum is kept unhalved.
  double hMean = hp1 + hp2;
  if (cp1 * cp2 != 0.0) {
    hMean =
        std::fabs(hp1 - hp2) <= 180.0 ? hMean / 2.0 : (hMean < 360.0 ? (hMean + 360.0) / 2.0 : (hMean - 360.0) / 2.0);
  }
  const double t = 1.0 - 0.17 * std::cos(Radians(hMean - 30.0)) + 0.24 * std::cos(Radians(2.0 * hMean)) +
                   0.32 * std::cos(Radians(3.0 * hMean + 6.0)) - 0.20 * std::cos(Radians(4.0 * hMean - 63.0));
  // This peaks at 30 degrees for a mean hue of 275, in the blues, and fades quickly on both sides,
  // so the rotation term below matters only there.
  const double dTheta = 30.0 * std::exp(-std::pow((hMean - 275.0) / 25.0, 2.0));
  const double cpMean7 = std::pow(cpMean, 7.0);
  const double rc = 2.0 * std::sqrt(cpMean7 / (cpMean7 + std::pow(25.0, 7.0)));
  const double sl = 1.0 + 0.015 * std::pow(lMean - 50.0, 2.0) / std::sqrt(20.0 + std::pow(lMean - 50.0, 2.0));
  const double sc = 1.0 + 0.045 * cpMean;
  const double sh = 1.0 + 0.015 * cpMean * t;
  const double rt = -std::sin(Radians(2.0 * dTheta)) * rc;
  // The last product can be negative, since chroma and hue differences carry signs; swapping the
  // two colours flips both and leaves the result the same.
  return std::sqrt(std::pow(dL / sl, 2.0) + std::pow(dC / sc, 2.0) + std::pow(dH / sh, 2.0) +
                   rt * (dC / sc) * (dH / sh));
}

TEST(ColorBlindPaletteTest, TheColourDifferenceMatchesItsPublishedTestPairs) {
  struct Pair {
    Lab x, y;
    double expected;
  };
  // From the test data published with the formula (pairs 1, 7, 17 and 25).
  const Pair pairs[] = {{{50.0, 2.6772, -79.7751}, {50.0, 0.0, -82.7485}, 2.0425},
                        {{50.0, 0.0, 0.0}, {50.0, -1.0, 2.0}, 2.3669},
                        {{50.0, 2.5, 0.0}, {73.0, 25.0, -18.0}, 27.1492},
                        {{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644}};
  // The expected values have four decimals, hence the tolerance. The second pair starts from a
  // pure grey and so covers the branches for zero chroma.
  for (const Pair& pair : pairs) EXPECT_NEAR(DeltaE2000(pair.x, pair.y), pair.expected, 1e-4);
}

TEST(ColorBlindPaletteTest, TheFirstEightColoursStayApartForEachDichromacy) {
  const std::vector<platform::Rgba> colors = Korb::Pintara::LoadLineColors(
      std::string(LUMORA_CONTENT_DIR) + "/" + std::string(Korb::Pintara::ColorBlindAid::kPaletteFile));
  // An assertion that ends the test, so the indexing below can't run past a short palette.
  ASSERT_GE(colors.size(), 16u) << "a level has up to 16 pairs";
  for (const Deficiency& deficiency : kDeficiencies) {
    for (std::size_t i = 0; i < 8; ++i) {
      // Starting at i + 1 compares each pair once, 28 per deficiency, and never a colour with
      // itself.
      for (std::size_t j = i + 1; j < 8; ++j) {
        const double difference = DeltaE2000(Seen(colors[i], deficiency.matrix), Seen(colors[j], deficiency.matrix));
        EXPECT_GE(difference, 10.0) << deficiency.name << ": colours " << i << " and " << j;
      }
    }
  }
}

TEST(ColorBlindPaletteTest, TheGuidancesRedAndYellowStayRedAndYellow) {
  const std::vector<platform::Rgba> colors = Korb::Pintara::LoadLineColors(
      std::string(LUMORA_CONTENT_DIR) + "/" + std::string(Korb::Pintara::ColorBlindAid::kPaletteFile));
  ASSERT_GE(colors.size(), 3u);
  // The identity matrix leaves the colour as normal vision sees it.
  const Matrix same{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
  const Lab red = Seen(colors[1], same);
  const Lab yellow = Seen(colors[2], same);
  // Unlike the hue in DeltaE2000 this isn't wrapped, so a red leaning to blue comes out negative
  // and fails the lower bound.
  const double redHue = Degrees(std::atan2(red.b, red.a));
  const double yellowHue = Degrees(std::atan2(yellow.b, yellow.a));
  EXPECT_GT(red.a, 40.0);
  EXPECT_TRUE(redHue > 15.0 && redHue < 60.0) << redHue;
  // Hue alone would let a dark, brownish yellow through; the lightness bound rules that out.
  EXPECT_GT(yellow.L, 80.0);
  EXPECT_TRUE(yellowHue > 80.0 && yellowHue < 110.0) << yellowHue;
}

}  // namespace
