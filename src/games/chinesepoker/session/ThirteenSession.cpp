#include "games/chinesepoker/session/ThirteenSession.h"
