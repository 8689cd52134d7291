// Must not compile: the engine may not see the game's board.
#include "board/game_grid.hpp"
