/*
 * Runs a real Prosody process for a test, with certificates made by the openssl command. The
 * ProsodyServer constructor does the work in a fixed order: authority, certificate, configuration,
 * accounts, rosters, then the process itself and a wait until its port accepts a connection. A
 * command that fails leaves its output in problem_ and the constructor returns early, so a test
 * looks at problem() before it goes on. The files are kept in temporary folders that last as long
 * as their objects.
 */
#include "ProsodyServer.h"

#include <QDir>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include <csignal>
#include <cstdlib>
#include <sys/prctl.h>

namespace {

// Binding to port 0 lets the system choose a port; the probe closes on return, which leaves that
// port for Prosody. Returns 0 when the address cannot be listened on.
int freePort(const QHostAddress& address) {
    QTcpServer probe;
    if (!probe.listen(address, 0)) return 0;
    return probe.serverPort();
}

bool writeFile(const QString& path, const QByteArray& text) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    return file.write(text) == text.size();
}

// A name as the server's file storage writes it in a path.
QString stored(const QString& name) {
    QString out;
    for (const QChar c : name) {
        // ASCII letters and digits stay; the rest becomes a percent sign and two hex digits, so
        // "conference.localhost" gives "conference%2elocalhost".
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
            out += c;
        else
            out += QString::asprintf("%%%02x", c.unicode() & 0xff);
    }
    return out;
}

// Blocks for up to 60 seconds. A program that cannot start, a timeout, a crash and a non-zero exit
// code all give false, with the command line and its output in problem.
bool runProcess(const QString& program, const QStringList& arguments, std::string& problem,
                QByteArray* output = nullptr) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        problem = (program + " " + arguments.join(' ') + ": ").toStdString() + process.readAll().toStdString();
        return false;
    }
    if (output) *output = process.readAll();
    return true;
}

}  // namespace

// ---- The authority ---------------------------------------------------------------

TestAuthority::TestAuthority() {
    if (!dir_.isValid()) {
        problem_ = "no temporary folder";
        return;
    }
    const QString d = dir_.path();
    // Two self-signed authorities, valid for two days, with their keys beside them. run() has
    // already filled problem_ when one fails, so returning is enough.
    for (const char* name : {"ca", "other-ca"}) {
        if (!run({"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj",
                  QString("/CN=Zanvik test %1").arg(name), "-keyout", d + "/" + name + "-key.pem", "-out",
                  d + "/" + name + ".pem"}))
            return;
    }
}

bool TestAuthority::run(const QStringList& arguments) { return runProcess("openssl", arguments, problem_); }

std::string TestAuthority::caFile() const { return dir_.filePath("ca.pem").toStdString(); }
std::string TestAuthority::otherCaFile() const { return dir_.filePath("other-ca.pem").toStdString(); }

// Makes a new key with a signing request, then a certificate signed by ca.pem; && skips the
// signing when the request failed. Once a command has set problem_, later calls return false at
// once, also for other servers sharing this authority.
bool TestAuthority::issue(const QStringList& names, const QString& keyFile, const QString& certificateFile) {
    if (names.isEmpty() || !problem_.empty()) return false;
    QStringList alternatives;
    // "localhost" and "conference.localhost" become
    // "subjectAltName=DNS:localhost,DNS:conference.localhost", so one certificate covers both the
    // accounts' domain and the room service.
    for (const QString& name : names) alternatives << "DNS:" + name;
    const QString extensions = certificateFile + ".cnf";
    const QString request = certificateFile + ".csr";
    if (!writeFile(extensions, ("subjectAltName=" + alternatives.join(',') +
                                "\nbasicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth,clientAuth\n")
                                   .toUtf8()))
        return false;
    const QString d = dir_.path();
    return run({"req", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=" + names.front(), "-keyout", keyFile, "-out",
                request}) &&
           run({"x509", "-req", "-in", request, "-CA", d + "/ca.pem", "-CAkey", d + "/ca-key.pem", "-CAcreateserial",
                "-days", "2", "-extfile", extensions, "-out", certificateFile});
}

// ---- The server ------------------------------------------------------------------

bool ProsodyServer::run(const QString& program, const QStringList& arguments, QByteArray* output) {
    return runProcess(program, arguments, problem_, output);
}

std::string ProsodyServer::caFile() const { return options_.authority ? options_.authority->caFile() : std::string(); }
std::string ProsodyServer::otherCaFile() const {
    return options_.authority ? options_.authority->otherCaFile() : std::string();
}

QString ProsodyServer::storageFolder(const QString& store) const {
    return dir_.filePath("data/" + stored(QString::fromStdString(options_.domain)) + "/" + store);
}

ProsodyServer::ProsodyServer(const std::map<std::string, std::string>& accounts,
                             const std::vector<std::pair<std::string, std::string>>& friends, ProsodyOptions options)
    : options_(std::move(options)) {
    if (!dir_.isValid()) {
        problem_ = "no temporary folder";
        return;
    }
    if (!options_.authority) options_.authority = std::make_shared<TestAuthority>();
    if (!options_.authority->problem().empty()) {
        problem_ = options_.authority->problem();
        return;
    }
    const QString d = dir_.path();
    const QString domain = QString::fromStdString(options_.domain);
    const QString room = QString::fromStdString(options_.roomService);
    QStringList names{domain};
    if (!room.isEmpty()) names << room;
    if (!options_.authority->issue(names, d + "/server-key.pem", d + "/server.pem")) {
        problem_ = "could not issue the server's certificate: " + options_.authority->problem();
        return;
    }
    const QHostAddress address(QString::fromStdString(options_.address));
    port_ = options_.port > 0 ? options_.port : freePort(address);
    QDir().mkpath(d + "/data");
    QDir().mkpath(d + "/certs");
    const char* level = std::getenv("ZVC_PROSODY_LOG");
    // Each arg() call fills the lowest-numbered marker left, wherever it occurs, so the calls must
    // stay in the order folder, port, address, log level, authority file, although %3 stands
    // before %2 in the text.
    QString config = QString(R"(
run_as_root = true
daemonize = false
pidfile = "%1/prosody.pid"
data_path = "%1/data"
certificates = "%1/certs"
plugin_paths = {}
interfaces = { "%3" }
c2s_ports = { %2 }
c2s_direct_tls_ports = {}
http_ports = {}
https_ports = {}
c2s_require_encryption = true
authentication = "internal_plain"
storage = "internal"
log = { { levels = { min = "%4" }, to = "file", filename = "%1/prosody.log" } }
limits = { c2s = { rate = "10mb/s", burst = "4s" } }
ssl = { key = "%1/server-key.pem", certificate = "%1/server.pem", cafile = "%5" }
)")
                         .arg(d)
                         .arg(port_)
                         .arg(QString::fromStdString(options_.address))
                         .arg(level && *level ? QString::fromLatin1(level) : QStringLiteral("error"))
                         .arg(QString::fromStdString(options_.authority->caFile()));
    // Port 5269 is the same for each federating server, so servers that run together need
    // different addresses.
    if (options_.federates) {
        config += R"(
s2s_ports = { 5269 }
s2s_require_encryption = true
s2s_secure_auth = true
unbound = { hoststxt = true }
modules_enabled = { "roster", "saslauth", "tls", "disco", "ping", "limits", "vcard", "dialback" }
modules_disabled = { "http", "posix" }
)";
    } else {
        config += R"(
s2s_ports = {}
modules_enabled = { "roster", "saslauth", "tls", "disco", "ping", "limits", "vcard" }
modules_disabled = { "s2s", "http", "posix" }
)";
    }
    config += QString("VirtualHost \"%1\"\n").arg(domain);
    if (!room.isEmpty())
        config += QString(R"(
Component "%1" "muc"
  restrict_room_creation = "local"
  muc_room_default_persistent = false
)")
                      .arg(room);
    writeFile(d + "/prosody.cfg.lua", config.toUtf8());
    // prosodyctl reads the same configuration, so the accounts land in this server's data folder.
    // The first one that fails ends the constructor with no server started.
    for (const auto& [name, password] : accounts)
        if (!run("prosodyctl", {"--config", d + "/prosody.cfg.lua", "register", QString::fromStdString(name), domain,
                                QString::fromStdString(password)}))
            return;
    // Rosters with mutual subscriptions, in the internal storage's format.
    const auto address_of = [&](const std::string& name) {
        return name.find('@') == std::string::npos ? name + "@" + options_.domain : name;
    };
    const std::string here = "@" + options_.domain;
    std::map<std::string, std::vector<std::string>> rosters;
    for (const auto& [a, b] : friends) {
        rosters[address_of(a)].push_back(address_of(b));
        rosters[address_of(b)].push_back(address_of(a));
    }
    QDir().mkpath(storageFolder("roster"));
    for (const auto& [owner, list] : rosters) {
        // Keeps the owners on this domain. The size test comes first because the subtraction would
        // wrap around for a shorter address. "ann@localhost" has 13 characters and the ending
        // "@localhost" 10, so the name is the first 3.
        if (owner.size() <= here.size() || owner.compare(owner.size() - here.size(), here.size(), here) != 0) continue;
        const std::string name = owner.substr(0, owner.size() - here.size());
        QByteArray text = "return {\n  [false] = { version = 1 };\n";
        for (const std::string& other : list)
            text += QByteArray("  [\"") + other.c_str() + "\"] = { subscription = \"both\"; groups = {}; };\n";
        text += "};\n";
        writeFile(storageFolder("roster") + "/" + stored(QString::fromStdString(name)) + ".dat", text);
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
    // A started process may not listen yet, so the port is tried until it accepts. Refused
    // attempts return at once, and 200 pauses of 50 ms make about 10 seconds; attempts that use up
    // their 100 ms stretch that to about 30.
    for (int i = 0; i < 200; ++i) {
        QTcpSocket probe;
        probe.connectToHost(address, static_cast<quint16>(port_));
        if (probe.waitForConnected(100)) return;
        if (server_->state() == QProcess::NotRunning) break;
        QThread::msleep(50);
    }
    problem_ = "prosody did not listen: " + server_->readAll().toStdString() + log();
}

// Empty when there is no log file. The file lies in dir_, so it can still be read after stop().
std::string ProsodyServer::log() const {
    QFile file(dir_.filePath("prosody.log"));
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

// The name is the account's part before the "@", as in the rosters: "ann" gives vcard/ann.dat. The
// picture goes in as base64 because the format holds text.
bool ProsodyServer::writePhoto(const std::string& name, const QByteArray& picture, const QString& type) {
    // A vCard in the server's own storage format (a preserialised stanza).
    const QString folder = storageFolder("vcard");
    QDir().mkpath(folder);
    const QByteArray text = "return {\n  name = \"vCard\"; attr = { xmlns = \"vcard-temp\" };\n"
                            "  { name = \"PHOTO\"; attr = {};\n"
                            "    { name = \"TYPE\"; attr = {}; \"" + type.toUtf8() + "\" };\n"
                            "    { name = \"BINVAL\"; attr = {}; \"" + picture.toBase64() + "\" };\n"
                            "  };\n};\n";
    return writeFile(folder + "/" + stored(QString::fromStdString(name)) + ".dat", text);
}

// Asks the server to end, waits up to 5 seconds, then kills it. Resetting server_ makes a second
// call do nothing, such as the destructor's after a test's own.
void ProsodyServer::stop() {
    if (!server_) return;
    server_->terminate();
    if (!server_->waitForFinished(5000)) {
        server_->kill();
        server_->waitForFinished(5000);
    }
    server_.reset();
}

// Runs before the members go, so the process is stopped before dir_ deletes the files it was
// using.
ProsodyServer::~ProsodyServer() { stop(); }
