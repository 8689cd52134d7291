// Must not compile: the ads sit above the game and provide its seams.
#include "ads/my_add_manager.hpp"
