#include "games/chinesepoker/ThirteenGame.h"
