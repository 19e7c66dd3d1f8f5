#include "platform/AppEvents.h"

namespace zv {

AppEvents& AppEvents::shared() {
    static AppEvents* events = new AppEvents;  // lives for the process
    return *events;
}

}  // namespace zv
