/*
 * Runs the client side of a TLS session for gloox on top of GnuTLS, without touching a socket
 * itself. Bytes from the network enter through decrypt, wait in incoming_ and are fetched from
 * there by GnuTLS through pull; what GnuTLS wants to send leaves through push to the handler. Each
 * delivery moves the handshake on, and until it succeeds no application data passes in either
 * direction. Success requires a certificate that verifies against the given authorities and
 * matches the server name.
 */
#include "platform/XmppTls.h"

#include <gloox/tlshandler.h>

#include <gnutls/gnutls.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace zv {

namespace {

class CheckedTls final : public gloox::TLSBase {
public:
    CheckedTls(gloox::TLSHandler* handler, const std::string& server, gloox::StringList authorities)
        : gloox::TLSBase(handler, server) {
        m_cacerts = std::move(authorities);
    }
    ~CheckedTls() override { release(); }

    bool init(const std::string&, const std::string&, const gloox::StringList&) override {
        // Starts from nothing, so a second init neither leaks the old session nor feeds its
        // leftover bytes to the new one.
        release();
        if (gnutls_certificate_allocate_credentials(&credentials_) < 0) return false;
        // The call returns how many certificates it loaded, so a file that holds none fails init
        // as well.
        for (const std::string& file : m_cacerts)
            if (gnutls_certificate_set_x509_trust_file(credentials_, file.c_str(), GNUTLS_X509_FMT_PEM) <= 0) return false;
        if (gnutls_init(&session_, GNUTLS_CLIENT) < 0) return false;
        gnutls_set_default_priority(session_);
        gnutls_credentials_set(session_, GNUTLS_CRD_CERTIFICATE, credentials_);
        gnutls_server_name_set(session_, GNUTLS_NAME_DNS, m_server.data(), m_server.size());
        // Makes GnuTLS check the chain and the host name inside the handshake, where a mismatch
        // becomes a fatal error. Without it handshake() would report CertOk for any certificate.
        gnutls_session_set_verify_cert(session_, m_server.c_str(), 0);
        gnutls_transport_set_ptr(session_, this);
        gnutls_transport_set_push_function(session_, &CheckedTls::push);
        gnutls_transport_set_pull_function(session_, &CheckedTls::pull);
        m_valid = true;
        m_secure = false;
        return true;
    }
    bool encrypt(const std::string& data) override {
        if (!session_) return false;
        // Data handed over before the session is secure is not sent; the call only drives the
        // handshake on.
        if (!m_secure) {
            handshake();
            return true;
        }
        std::size_t sent = 0;
        // One call sends at most one record: with 16384-byte records, 40000 bytes go out as 16384,
        // 16384 and 7232.
        while (sent < data.size()) {
            const ssize_t n = gnutls_record_send(session_, data.data() + sent, data.size() - sent);
            if (n < 0) {
                if (gnutls_error_is_fatal(static_cast<int>(n))) return false;
                continue;
            }
            sent += static_cast<std::size_t>(n);
        }
        return true;
    }
    int decrypt(const std::string& data) override {
        if (!session_) return static_cast<int>(data.size());
        incoming_ += data;
        // m_secure is tested again because handshake() also returns true while it waits for more
        // bytes, and because the handler may clean up during its callback.
        if (!m_secure && (!handshake() || !m_secure)) return static_cast<int>(data.size());
        char buffer[16384];
        for (;;) {
            const std::size_t waiting = incoming_.size();
            const ssize_t n = gnutls_record_recv(session_, buffer, sizeof buffer);
            // A message after the handshake (a session ticket) is taken in
            // with "again" while records may still wait behind it.
            if (n == GNUTLS_E_AGAIN || n == GNUTLS_E_INTERRUPTED) {
                // An unchanged size means the call took nothing in, so another try would loop for
                // ever.
                if (incoming_.empty() || incoming_.size() == waiting) break;
                continue;
            }
            if (n <= 0) break;
            // The handler may end the connection and clean this up.
            m_handler->handleDecryptedData(this, std::string(buffer, static_cast<std::size_t>(n)));
            if (!session_) break;
        }
        return static_cast<int>(data.size());
    }
    void cleanup() override { release(); }
    bool handshake() override {
        if (!session_ && !init({}, {}, {})) {
            m_certInfo = {};
            m_certInfo.status = gloox::CertInvalid;
            m_handler->handleHandshakeResult(this, false, m_certInfo);
            return false;
        }
        const int result = gnutls_handshake(session_);
        // Typically pull ran out of bytes: the handshake is unfinished, not failed, so the handler
        // hears nothing and the next decrypt resumes it.
        if (result < 0 && !gnutls_error_is_fatal(result)) return true;
        m_certInfo = {};
        m_certInfo.server = m_server;
        if (result < 0) {
            m_certInfo.status = gloox::CertInvalid;
            m_certInfo.chain = false;
            m_handler->handleHandshakeResult(this, false, m_certInfo);
            return false;
        }
        m_certInfo.status = gloox::CertOk;
        m_certInfo.chain = true;
        // Set before the callback, so data the handler sends from inside it is encrypted instead
        // of driving another handshake.
        m_secure = true;
        m_handler->handleHandshakeResult(this, true, m_certInfo);
        return true;
    }
    // Takes effect at the next init, which is where the files are loaded.
    void setCACerts(const gloox::StringList& authorities) override { m_cacerts = authorities; }
    void setClientCert(const std::string&, const std::string&) override {}

private:
    static ssize_t push(gnutls_transport_ptr_t self, const void* data, std::size_t size) {
        auto* tls = static_cast<CheckedTls*>(self);
        tls->m_handler->handleEncryptedData(tls, std::string(static_cast<const char*>(data), size));
        return static_cast<ssize_t>(size);
    }
    static ssize_t pull(gnutls_transport_ptr_t self, void* data, std::size_t size) {
        auto* tls = static_cast<CheckedTls*>(self);
        if (tls->incoming_.empty()) {
            // GnuTLS takes -1 with EAGAIN as "nothing yet"; a return of 0 would mean the end of
            // the connection.
            gnutls_transport_set_errno(tls->session_, EAGAIN);
            return -1;
        }
        const std::size_t n = std::min(size, tls->incoming_.size());
        std::memcpy(data, tls->incoming_.data(), n);
        tls->incoming_.erase(0, n);
        return static_cast<ssize_t>(n);
    }
    void release() {
        // The session refers to the credentials, so it is freed first. The null pointers allow
        // repeated calls and tell encrypt and decrypt that there is no session.
        if (session_) gnutls_deinit(session_);
        if (credentials_) gnutls_certificate_free_credentials(credentials_);
        session_ = nullptr;
        credentials_ = nullptr;
        incoming_.clear();
        m_secure = false;
    }

    gnutls_session_t session_ = nullptr;
    gnutls_certificate_credentials_t credentials_ = nullptr;
    std::string incoming_;
};

}  // namespace

std::unique_ptr<gloox::TLSBase> makeCheckedTls(gloox::TLSHandler* handler, const std::string& server,
                                               const gloox::StringList& authorities) {
    return std::make_unique<CheckedTls>(handler, server, authorities);
}

}  // namespace zv
