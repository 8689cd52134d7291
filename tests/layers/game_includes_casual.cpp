// The classic game reaches the casual mode only through its seam: the casual folder sits above it.
#include "casual/flow/line_creator.hpp"
