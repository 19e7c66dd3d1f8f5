// The online module: the XMPP account on gloox and GnuTLS, loaded by the
// program when online play is first used (Modules.h).

#include "platform/ModuleApi.h"
#include "platform/Xmpp.h"

namespace zv {

namespace {

std::shared_ptr<OnlineAccount> makeAccount(const XmppSettings& settings) { return XmppAccount::make(settings); }

const OnlineModule table{moduleHeader<OnlineModule>(), &makeAccount};

}  // namespace

}  // namespace zv

ZVC_MODULE_EXPORT const zv::ModuleHeader* zvc_module() { return &zv::table.header; }
