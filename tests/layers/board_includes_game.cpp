// Must not compile: the board sits under the game flow.
#include "game/game_event_manager.hpp"
