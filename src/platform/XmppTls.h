#pragma once
// TLS for a gloox client with the server's certificate checked against the
// authorities given (gloox's own GnuTLS client only ever trusts the
// system's store): the handshake fails unless the server's certificate
// chains to one of them and names the server.

#include <gloox/tlsbase.h>

#include <memory>
#include <string>

namespace zv {

// For the client (its TLS handler) connecting to `server`, trusting the
// authorities in these PEM files; the client takes it with
// setEncryptionImpl.
std::unique_ptr<gloox::TLSBase> makeCheckedTls(gloox::TLSHandler* handler, const std::string& server,
                                               const gloox::StringList& authorities);

}  // namespace zv
