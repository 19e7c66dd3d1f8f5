#include "games/shengji/session/ShengjiWire.h"
