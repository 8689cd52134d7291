// Must be refused by the include gate: game code reaches the platform only through its interfaces.
#include <SDL.h>
