// Must not compile: the simulated outside services know nothing of the game.
#include "game/flow/game_manager.hpp"
