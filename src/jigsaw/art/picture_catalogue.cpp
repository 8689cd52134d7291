/*
 * Holds the table of pictures and turns an entry into pixels, or into a sprite that draws them on
 * demand. DrawPicture and MakePictureSprite both take their size from PicturePixels, so the size a
 * sprite is made with matches the image its callback returns.
 */
#include "jigsaw/art/picture_catalogue.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "jigsaw/art/scenes.hpp"

namespace Korb::Pintara::jigsaw_art {
namespace {

// The position in this array is both the play order and the index callers pass, so inserting an
// entry shifts the ones after it.
constexpr std::array kPictures{
    PictureEntry{"Mountain Dawn", 101, PaintMountainDawn},
    PictureEntry{"Red Fox", 202, PaintRedFox},
    PictureEntry{"Ocean Waves", 303, PaintOceanWaves},
    PictureEntry{"Sunset Sea", 404, PaintSunsetSea},
    PictureEntry{"Night Owl", 505, PaintNightOwl},
    PictureEntry{"Sun Mosaic", 606, PaintSunMosaic},
    PictureEntry{"Desert Dunes", 707, PaintDesertDunes},
    PictureEntry{"Blue Whale", 808, PaintBlueWhale},
    PictureEntry{"Hot Air Balloons", 909, PaintHotAirBalloons},
    PictureEntry{"Koi Pond", 1010, PaintKoiPond},
    PictureEntry{"Moonlit Forest", 1111, PaintMoonlitForest},
    PictureEntry{"Northern Lights", 1212, PaintNorthernLights},
};

}  // namespace

std::size_t PictureCount() { return kPictures.size(); }

// at() throws std::out_of_range for an index past the end.
const PictureEntry& Picture(std::size_t index) { return kPictures.at(index); }

platform::SizeI PicturePixels(float scale) {
  // A very small scale still gives one pixel per side.
  return {std::max(1, static_cast<int>(std::lround(kPictureWidth * scale))),
          std::max(1, static_cast<int>(std::lround(kPictureHeight * scale)))};
}

platform::PixelImage DrawPicture(std::size_t index, float scale) {
  const platform::SizeI size = PicturePixels(scale);
  engine::Painter painter(size.width, size.height);
  // The scene's units over the whole picture, whatever rounding the pixel size took.
  SceneBrush brush(painter, static_cast<float>(size.width) / kPictureWidth);
  Picture(index).paint(brush);
  return painter.Take();
}

std::shared_ptr<engine::ui::Sprite> MakePictureSprite(std::size_t index, float scale) {
  // Index and scale are captured by value, so the callback depends on nothing of the caller's.
  return engine::ui::Sprite::MakeDrawn(PicturePixels(scale), [index, scale] { return DrawPicture(index, scale); });
}

}  // namespace Korb::Pintara::jigsaw_art
