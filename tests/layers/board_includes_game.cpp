// Must not compile: the board sits under the game flow.
#include "game/flow/game_event_manager.hpp"
