/*
 * Moves pictures between PNG files and tightly packed RGBA bytes. Loading converts whatever
 * SDL_image decoded to RGBA and copies it row by row. Saving wraps the pixels in a surface, has
 * SDL_image encode it into a string through a custom stream, and hands the finished string to the
 * atomic writer. Output parameters are assigned only after every step before them has succeeded.
 */
#include "platform/render/png_file.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>

#include <fmt/format.h>

#include "base/file/atomic_file.hpp"
#include "platform/render/sdl_libraries.hpp"

namespace platform {
namespace {

// An SDL stream that appends to a string (SDL_RWFromMem needs its size up front). Seeks are kept so
// an encoder that goes back to patch a header still works.
struct MemoryStream {
  // Not owned: the string must outlive the stream.
  std::string* bytes;
  // May lie past the end after a seek; write then grows the string.
  std::size_t position;
};

MemoryStream& StreamOf(SDL_RWops* context) { return *static_cast<MemoryStream*>(context->hidden.unknown.data1); }

// The stream state is allocated here and freed by the close callback, so whoever receives the
// context must close it exactly once.
SDL_RWops* MemoryWriter(std::string& bytes) {
  SDL_RWops* context = SDL_AllocRW();
  if (context == nullptr) return nullptr;
  context->type = SDL_RWOPS_UNKNOWN;
  context->hidden.unknown.data1 = new MemoryStream{&bytes, 0};
  context->size = [](SDL_RWops* self) -> Sint64 { return static_cast<Sint64>(StreamOf(self).bytes->size()); };
  context->seek = [](SDL_RWops* self, Sint64 offset, int whence) -> Sint64 {
    MemoryStream& stream = StreamOf(self);
    const Sint64 base = whence == RW_SEEK_SET   ? 0
                        : whence == RW_SEEK_CUR ? static_cast<Sint64>(stream.position)
                                                : static_cast<Sint64>(stream.bytes->size());
    if (base + offset < 0) return SDL_SetError("seek before the start of the PNG");
    stream.position = static_cast<std::size_t>(base + offset);
    return static_cast<Sint64>(stream.position);
  };
  context->read = [](SDL_RWops* self, void* out, size_t size, size_t count) -> size_t {
    MemoryStream& stream = StreamOf(self);
    if (size == 0 || stream.position >= stream.bytes->size()) return 0;
    // Only whole items are read: with 10 bytes left, size 4 and count 5, this gives 2 items, and
    // the position moves by 8.
    const std::size_t whole = std::min(count, (stream.bytes->size() - stream.position) / size);
    std::memcpy(out, stream.bytes->data() + stream.position, whole * size);
    stream.position += whole * size;
    return whole;
  };
  context->write = [](SDL_RWops* self, const void* in, size_t size, size_t count) -> size_t {
    MemoryStream& stream = StreamOf(self);
    const std::size_t length = size * count;
    // Grows but never shrinks, so patching 4 bytes at position 8 of a 100-byte string overwrites
    // them and keeps the length. After a seek past the end, resize fills the gap with zeros.
    if (stream.bytes->size() < stream.position + length) stream.bytes->resize(stream.position + length);
    std::memcpy(stream.bytes->data() + stream.position, in, length);
    stream.position += length;
    return count;
  };
  context->close = [](SDL_RWops* self) -> int {
    // The state goes first, as it is reached through the context that the next line frees.
    delete &StreamOf(self);
    SDL_FreeRW(self);
    return 0;
  };
  return context;
}

}  // namespace

bool LoadPng(const std::string& path, PixelImage& image, std::string& error) {
  // Held until return, so SDL_image stays started while it decodes and while its error text is
  // read.
  const SdlLibraries libraries;
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (loaded == nullptr) {
    error = fmt::format("cannot read {}: {}", path, IMG_GetError());
    return false;
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (rgba == nullptr) {
    error = fmt::format("cannot convert {}: {}", path, SDL_GetError());
    return false;
  }
  PixelImage result(rgba->w, rgba->h);
  const auto* source = static_cast<const std::uint8_t*>(rgba->pixels);
  const std::size_t rowBytes = static_cast<std::size_t>(rgba->w) * 4;
  for (int y = 0; y < rgba->h; ++y) {
    // Rows are copied one at a time because SDL may pad them: a 3-pixel row holds 12 bytes, but
    // pitch can be larger.
    std::memcpy(result.Pixel(0, y), source + static_cast<std::size_t>(y) * rgba->pitch, rowBytes);
  }
  SDL_FreeSurface(rgba);
  image = std::move(result);
  return true;
}

bool EncodePng(const PixelImage& image, std::string& bytes, std::string& error) {
  // The surface below reads the buffer directly by width and height, so the size must match
  // exactly: a 2x3 picture needs 24 bytes.
  if (image.Empty() || image.rgba.size() != static_cast<std::size_t>(image.width) * image.height * 4) {
    error = "the picture is empty or malformed";
    return false;
  }
  const SdlLibraries libraries;
  // SDL only reads through this pointer; the surface never outlives the call.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.rgba.data()), image.width,
                                                            image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (surface == nullptr) {
    error = SDL_GetError();
    return false;
  }
  std::string encoded;
  SDL_RWops* memory = MemoryWriter(encoded);
  // IMG_SavePNG_RW frees the stream (freedst = 1) whether or not it succeeds.
  const bool ok = memory != nullptr && IMG_SavePNG_RW(surface, memory, 1) == 0;
  // Freed before the result is checked, so both outcomes release it.
  SDL_FreeSurface(surface);
  if (!ok) {
    error = fmt::format("cannot encode the PNG: {}", SDL_GetError());
    return false;
  }
  bytes = std::move(encoded);
  return true;
}

bool SavePng(const PixelImage& image, const std::string& path, std::string& error) {
  std::string bytes;
  if (!EncodePng(image, bytes, error)) {
    error = fmt::format("cannot write {}: {}", path, error);
    return false;
  }
  // Reached only with a complete encoding, so a failed encode never touches the file.
  return base::WriteFileAtomically(path, bytes, &error);
}

}  // namespace platform
