#pragma once
// A Prosody server of the test's own: its configuration, data and
// certificate in a temporary folder, TLS required, a multi-user room
// service under a name of the test's choosing (or none), accounts and
// rosters written before it starts. By default it serves "localhost" on
// 127.0.0.1 with an authority of its own; servers that federate share one
// authority, listen on addresses of their own and talk to each other over
// TLS checked against it. Stopped by its process id when the object goes.

#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <map>
#include <memory>
#include <string>
#include <vector>

// The test's certificate authority, a second one that signed nothing, and
// the certificates the first signs.
class TestAuthority {
public:
    TestAuthority();
    // Empty when the authorities were made; otherwise why not.
    const std::string& problem() const { return problem_; }
    std::string caFile() const;
    std::string otherCaFile() const;
    // Writes a key and a certificate naming these hosts (the first is its
    // common name) signed by the authority.
    bool issue(const QStringList& names, const QString& keyFile, const QString& certificateFile);

private:
    bool run(const QStringList& arguments);
    std::string problem_;
    QTemporaryDir dir_;
};

struct ProsodyOptions {
    std::string domain = "localhost";
    std::string address = "127.0.0.1";
    int port = 0;  // for clients; 0: a free one
    std::string roomService = "conference.localhost";  // empty: none
    // Talks to other servers on port 5269 of its address, with certificates
    // required and checked against the shared authority; names are looked
    // up in the hosts file.
    bool federates = false;
    std::shared_ptr<TestAuthority> authority;  // none: one of its own
};

class ProsodyServer {
public:
    // Accounts (name → password) and pairs of friends: a name alone is an
    // account here, a name with "@" an address anywhere. Rosters are
    // written for the accounts here.
    ProsodyServer(const std::map<std::string, std::string>& accounts,
                  const std::vector<std::pair<std::string, std::string>>& friends, ProsodyOptions options = {});
    ~ProsodyServer();

    // Empty when the server runs; otherwise why it could not start.
    const std::string& problem() const { return problem_; }
    int port() const { return port_; }
    const std::string& domain() const { return options_.domain; }
    std::string caFile() const;
    // A second authority that did not sign the server's certificate.
    std::string otherCaFile() const;
    // Gives the account a vCard with this picture.
    bool writePhoto(const std::string& name, const QByteArray& picture, const QString& type);
    // The server's log (errors only, unless ZVC_PROSODY_LOG names a level).
    std::string log() const;
    void stop();

private:
    bool run(const QString& program, const QStringList& arguments, QByteArray* output = nullptr);
    QString storageFolder(const QString& store) const;
    std::string problem_;
    ProsodyOptions options_;
    QTemporaryDir dir_;
    int port_ = 0;
    std::unique_ptr<QProcess> server_;
};
