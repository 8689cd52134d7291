// Must not compile: the robot that plays the game sits above it.
#include "robot/robot.hpp"
