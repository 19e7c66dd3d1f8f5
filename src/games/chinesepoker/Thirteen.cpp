#include "games/chinesepoker/Thirteen.h"
