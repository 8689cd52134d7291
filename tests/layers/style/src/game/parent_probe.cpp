// Must be refused by the include gate: "../" steps around the layer's include root.
#include "../board/game_grid.hpp"
