#pragma once
// A Prosody server of the test's own on 127.0.0.1: its configuration, data,
// authority and certificate in a temporary folder, TLS required, a
// multi-user room service, accounts and rosters written before it starts.
// Stopped by its process id when the object goes.

#include <QProcess>
#include <QTemporaryDir>

#include <map>
#include <memory>
#include <string>
#include <vector>

class ProsodyServer {
public:
    // Accounts (name → password) and pairs of names that are friends.
    ProsodyServer(const std::map<std::string, std::string>& accounts,
                  const std::vector<std::pair<std::string, std::string>>& friends);
    ~ProsodyServer();

    // Empty when the server runs; otherwise why it could not start.
    const std::string& problem() const { return problem_; }
    int port() const { return port_; }
    std::string caFile() const;
    // A second authority that did not sign the server's certificate.
    std::string otherCaFile() const;
    // Gives the account a vCard with this picture.
    bool writePhoto(const std::string& name, const QByteArray& picture, const QString& type);
    void stop();

private:
    bool run(const QString& program, const QStringList& arguments, QByteArray* output = nullptr);
    std::string problem_;
    QTemporaryDir dir_;
    int port_ = 0;
    std::unique_ptr<QProcess> server_;
};
