#include "games/chinesepoker/session/PineappleSession.h"
