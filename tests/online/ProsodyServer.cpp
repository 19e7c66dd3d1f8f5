#include "ProsodyServer.h"

#include <QDir>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include <csignal>
#include <sys/prctl.h>

namespace {

int freePort() {
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0)) return 0;
    return probe.serverPort();
}

bool writeFile(const QString& path, const QByteArray& text) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    return file.write(text) == text.size();
}

}  // namespace

bool ProsodyServer::run(const QString& program, const QStringList& arguments, QByteArray* output) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        problem_ = (program + " " + arguments.join(' ') + ": ").toStdString() + process.readAll().toStdString();
        return false;
    }
    if (output) *output = process.readAll();
    return true;
}

std::string ProsodyServer::caFile() const { return dir_.filePath("ca.pem").toStdString(); }
std::string ProsodyServer::otherCaFile() const { return dir_.filePath("other-ca.pem").toStdString(); }

ProsodyServer::ProsodyServer(const std::map<std::string, std::string>& accounts,
                             const std::vector<std::pair<std::string, std::string>>& friends) {
    if (!dir_.isValid()) {
        problem_ = "no temporary folder";
        return;
    }
    const QString d = dir_.path();
    const QString openssl = "openssl";
    // The test's authority, a second one, and the server's certificate.
    for (const char* name : {"ca", "other-ca"}) {
        if (!run(openssl, {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj",
                           QString("/CN=Zanvik test %1").arg(name), "-keyout", d + "/" + name + "-key.pem", "-out",
                           d + "/" + name + ".pem"}))
            return;
    }
    writeFile(d + "/ext.cnf", "subjectAltName=DNS:localhost\nbasicConstraints=CA:FALSE\n");
    if (!run(openssl, {"req", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=localhost", "-keyout",
                       d + "/server-key.pem", "-out", d + "/server.csr"}) ||
        !run(openssl, {"x509", "-req", "-in", d + "/server.csr", "-CA", d + "/ca.pem", "-CAkey", d + "/ca-key.pem",
                       "-CAcreateserial", "-days", "2", "-extfile", d + "/ext.cnf", "-out", d + "/server.pem"}))
        return;
    port_ = freePort();
    QDir().mkpath(d + "/data");
    const QString config = QString(R"(
run_as_root = true
daemonize = false
pidfile = "%1/prosody.pid"
data_path = "%1/data"
plugin_paths = {}
interfaces = { "127.0.0.1" }
c2s_ports = { %2 }
c2s_direct_tls_ports = {}
s2s_ports = {}
http_ports = {}
https_ports = {}
c2s_require_encryption = true
authentication = "internal_plain"
storage = "internal"
log = { { levels = { min = "error" }, to = "file", filename = "%1/prosody.log" } }
modules_enabled = { "roster", "saslauth", "tls", "disco", "ping", "limits", "vcard" }
modules_disabled = { "s2s", "http", "posix" }
limits = { c2s = { rate = "10mb/s", burst = "4s" } }
VirtualHost "localhost"
  ssl = { key = "%1/server-key.pem", certificate = "%1/server.pem" }
Component "conference.localhost" "muc"
  restrict_room_creation = "local"
  muc_room_default_persistent = false
)")
                               .arg(d)
                               .arg(port_);
    writeFile(d + "/prosody.cfg.lua", config.toUtf8());
    for (const auto& [name, password] : accounts)
        if (!run("prosodyctl", {"--config", d + "/prosody.cfg.lua", "register", QString::fromStdString(name),
                                "localhost", QString::fromStdString(password)}))
            return;
    // Rosters with mutual subscriptions, in the internal storage's format.
    std::map<std::string, std::vector<std::string>> rosters;
    for (const auto& [a, b] : friends) {
        rosters[a].push_back(b);
        rosters[b].push_back(a);
    }
    QDir().mkpath(d + "/data/localhost/roster");
    for (const auto& [name, list] : rosters) {
        QByteArray text = "return {\n  [false] = { version = 1 };\n";
        for (const std::string& other : list)
            text += QByteArray("  [\"") + other.c_str() + "@localhost\"] = { subscription = \"both\"; groups = {}; };\n";
        text += "};\n";
        writeFile(d + "/data/localhost/roster/" + QString::fromStdString(name) + ".dat", text);
    }
    server_ = std::make_unique<QProcess>();
    server_->setProcessChannelMode(QProcess::MergedChannels);
    // A test run that dies (a sanitizer's abort) takes its server with it.
    server_->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    server_->start("prosody", {"--config", d + "/prosody.cfg.lua"});
    if (!server_->waitForStarted(10000)) {
        problem_ = "prosody did not start";
        return;
    }
    for (int i = 0; i < 200; ++i) {
        QTcpSocket probe;
        probe.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(port_));
        if (probe.waitForConnected(100)) return;
        if (server_->state() == QProcess::NotRunning) break;
        QThread::msleep(50);
    }
    problem_ = "prosody did not listen: " + server_->readAll().toStdString();
    QFile log(d + "/prosody.log");
    if (log.open(QIODevice::ReadOnly)) problem_ += log.readAll().toStdString();
}

bool ProsodyServer::writePhoto(const std::string& name, const QByteArray& picture, const QString& type) {
    // A vCard in the server's own storage format (a preserialised stanza).
    const QString folder = dir_.filePath("data/localhost/vcard");
    QDir().mkpath(folder);
    const QByteArray text = "return {\n  name = \"vCard\"; attr = { xmlns = \"vcard-temp\" };\n"
                            "  { name = \"PHOTO\"; attr = {};\n"
                            "    { name = \"TYPE\"; attr = {}; \"" + type.toUtf8() + "\" };\n"
                            "    { name = \"BINVAL\"; attr = {}; \"" + picture.toBase64() + "\" };\n"
                            "  };\n};\n";
    return writeFile(folder + "/" + QString::fromStdString(name) + ".dat", text);
}

void ProsodyServer::stop() {
    if (!server_) return;
    server_->terminate();
    if (!server_->waitForFinished(5000)) {
        server_->kill();
        server_->waitForFinished(5000);
    }
    server_.reset();
}

ProsodyServer::~ProsodyServer() { stop(); }
