#include "games/chinesepoker/PineappleBot.h"
