#include "games/chinesepoker/ArrangementSearch.h"
