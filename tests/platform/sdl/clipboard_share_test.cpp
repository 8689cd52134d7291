// The window's share sheet: the text lands on the clipboard and the game is asked to say so; with
// no video subsystem there is no clipboard, and the share fails with the reason.

#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "platform/sdl/clipboard_share.hpp"

namespace {

TEST(ClipboardShareTest, PutsTheTextOnTheClipboardAndAsksForTheNotice) {
  platform::ClipboardShare share;
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
    const platform::ShareResult without = share.Share("nowhere to go");
    EXPECT_FALSE(without.shared);
    EXPECT_EQ(without.error, "the clipboard needs the video subsystem");
  }

  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();  // the dummy driver in tests
  const platform::ShareResult result = share.Share("I solved level 3 of Lumora in 5 moves!");
  EXPECT_TRUE(result.shared) << result.error;
  EXPECT_EQ(result.notice, "Copied to the clipboard");
  char* text = SDL_GetClipboardText();
  EXPECT_STREQ(text, "I solved level 3 of Lumora in 5 moves!");
  SDL_free(text);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
