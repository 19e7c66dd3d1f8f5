#include "games/chinesepoker/PineappleGame.h"
