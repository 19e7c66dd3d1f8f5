/*
 * Holds the one shared record, made on the first call.
 */
#include "platform/Haptics.h"

namespace zv {

Haptics& Haptics::shared() {
    static Haptics haptics;
    return haptics;
}

}  // namespace zv
