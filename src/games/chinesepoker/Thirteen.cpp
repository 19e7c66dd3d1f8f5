#include "games/chinesepoker/Thirteen.h"

namespace zv::Thirteen {

int rowBonus(CP::Row row, HandCategory category) noexcept {
    switch (row) {
        case CP::Row::front: return category == HandCategory::threeOfAKind ? 3 : 1;
        case CP::Row::middle:
            switch (category) {
                case HandCategory::fullHouse: return 2;
                case HandCategory::fourOfAKind: return 8;
                case HandCategory::straightFlush: return 10;
                default: return 1;
            }
        case CP::Row::back:
            switch (category) {
                case HandCategory::fourOfAKind: return 4;
                case HandCategory::straightFlush: return 5;
                default: return 1;
            }
    }
    return 1;
}

}  // namespace zv::Thirteen
