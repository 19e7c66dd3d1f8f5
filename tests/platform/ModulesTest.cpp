// The platform's optional parts as modules: the modules of this build load
// and are kept, and a module that is missing, unreadable or of another kind
// is reported while its part answers as it does without the service.
#include "platform/Dnssd.h"
#include "platform/ModuleApi.h"
#include "platform/Modules.h"
#include "platform/MusicTrack.h"
#include "platform/SecretStore.h"
#include "platform/SoundOutput.h"
#include "platform/Xmpp.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

using zv::ModuleLoader;

// The folder the modules of this build are in (tests/support/TestHome.cpp).
QString builtModules() { return qEnvironmentVariable("ZVC_MODULE_PATH"); }

// Module names as the loader takes them; each must also equal the name inside the module's own
// table.
const std::vector<std::string> kModules = {"sound", "nearby", "online", "secrets"};

TEST(Modules, EveryModuleOfTheBuildLoadsOnceAndStays) {
    ASSERT_FALSE(builtModules().isEmpty());
    // A loader remembers what it loaded and what failed, so each test makes its own and starts
    // with no results from another.
    ModuleLoader loader({builtModules()});
    for (const std::string& name : kModules) {
        SCOPED_TRACE(name);
        const zv::ModuleHeader* table = loader.load(name);
        // An ASSERT, since the table is dereferenced just below.
        ASSERT_NE(table, nullptr) << loader.problem(name);
        EXPECT_EQ(loader.problem(name), "");
        EXPECT_EQ(std::string(table->name), name);
        EXPECT_EQ(table->version, zv::kModuleApiVersion);
        // The same table again, without a second load.
        EXPECT_EQ(loader.load(name), table);
    }
    // The typed form on top of load(): it gives the module's own table type, or null when the
    // module cannot be used.
    EXPECT_NE(zv::loadModule<zv::SoundModule>(loader), nullptr);
    EXPECT_NE(zv::loadModule<zv::NearbyModule>(loader), nullptr);
    EXPECT_NE(zv::loadModule<zv::OnlineModule>(loader), nullptr);
    EXPECT_NE(zv::loadModule<zv::SecretsModule>(loader), nullptr);
}

TEST(Modules, TheNearbyModuleTalksToTheDaemon) {
    // No Avahi daemon runs for the tests: the module's client says so, which
    // the stand-in of a missing module never does.
    ModuleLoader loader({builtModules()});
    auto browser = zv::makeAvahiBrowser(loader);
    std::vector<zv::DnssdProblem> problems;
    browser->onProblem = [&](zv::DnssdProblem problem) { problems.push_back(problem); };
    browser->start("_zanvik-cards-test._tcp");
    // At most 20 rounds, ending early at the first problem, so a client that reports nothing
    // cannot hang the test.
    for (int i = 0; i < 20 && problems.empty(); ++i) QCoreApplication::processEvents();
    browser->stop();
    ASSERT_EQ(loader.problem("nearby"), "");
    for (zv::DnssdProblem problem : problems) EXPECT_NE(problem, zv::DnssdProblem::unavailable);
}

// A loader with one folder that holds what `files` give (name -> bytes).
struct ModuleFolder {
    // QTemporaryDir deletes the folder when it is destroyed, so the ModuleFolder is declared
    // before the loader that looks into it and outlives it.
    QTemporaryDir dir;
    // With no files given the folder stays empty, which is how the tests below get a missing
    // module. A constructor cannot use ASSERT, so a file that fails to open is recorded with
    // EXPECT.
    explicit ModuleFolder(const std::vector<std::pair<QString, QByteArray>>& files = {}) {
        for (const auto& [name, bytes] : files) {
            QFile file(dir.filePath(name));
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        }
    }
};

// Reads a built module under the file name the loader itself would look for. ASSERT works only in
// functions returning void, hence EXPECT here.
QByteArray builtModuleBytes(const std::string& name) {
    QFile file(QDir(builtModules()).filePath(ModuleLoader::fileName(name)));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    return file.readAll();
}

struct BadModuleCase {
    const char* what;
    std::optional<std::string> copiedModule;  // a module of the build, under the sound module's name
    QByteArray bytes;                          // otherwise these bytes (none: no file at all)
    const char* reported;                      // a part of the problem's text
};

// Three stages of failure, each with its own problem text: no file, a file that is no library, and
// a library that loads but whose table names another module. In each case load() gives null, and
// so does the typed loadModule().
TEST(Modules, AModuleThatCannotBeUsedIsReportedNotLoaded) {
    const std::vector<BadModuleCase> cases = {
        {"missing", std::nullopt, {}, "not found"},
        {"not a library", std::nullopt, QByteArray("not a shared library\n"), "could not be loaded"},
        {"another module under its name", std::string("nearby"), {}, "not the sound module"},
    };
    for (const BadModuleCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::pair<QString, QByteArray>> files;
        // The nearby module's bytes go under the sound module's file name, so the library itself
        // is valid and only the name in its table can give it away.
        if (c.copiedModule) files.emplace_back(ModuleLoader::fileName("sound"), builtModuleBytes(*c.copiedModule));
        else if (!c.bytes.isEmpty()) files.emplace_back(ModuleLoader::fileName("sound"), c.bytes);
        ModuleFolder folder(files);
        ModuleLoader loader({folder.dir.path()});
        EXPECT_EQ(loader.load("sound"), nullptr);
        EXPECT_NE(loader.problem("sound").find(c.reported), std::string::npos) << loader.problem("sound");
        EXPECT_EQ(zv::loadModule<zv::SoundModule>(loader), nullptr);
        // Asked again, it is not tried again.
        EXPECT_EQ(loader.load("sound"), nullptr);
    }
}

TEST(Modules, WithoutTheSoundModuleSoundIsSilent) {
    ModuleFolder empty;
    ModuleLoader loader({empty.dir.path()});
    // Without the module there is still an output object, so callers need no null check; it just
    // never starts.
    const auto output = zv::SoundOutput::fromModule(loader);
    EXPECT_FALSE(output->available());
    EXPECT_FALSE(output->start());
    EXPECT_FALSE(output->isRunning());
    output->play(0, std::make_shared<const std::vector<float>>(100, 0.5f), 1.0f);  // nothing happens
    bool reported = false;
    // Both callbacks set the same flag, so the check below shows that neither runs: the null
    // result is the whole answer, and a caller must not wait for a callback.
    EXPECT_EQ(zv::openMusicTrack(loader, QStringLiteral(":/zvc/music/bgm_none.m4a"), [&] { reported = true; },
                                 [&] { reported = true; }),
              nullptr);
    EXPECT_FALSE(reported);
    EXPECT_NE(loader.problem("sound"), "");
}

TEST(Modules, WithoutTheNearbyModuleNearbyTablesAreUnavailable) {
    ModuleFolder empty;
    ModuleLoader loader({empty.dir.path()});
    std::vector<zv::DnssdProblem> problems;
    // The list of problems is declared before the advertiser and the browser because their
    // callbacks hold a reference to it and it must outlive them.
    auto advertiser = zv::makeAvahiAdvertiser(loader);
    advertiser->onProblem = [&](zv::DnssdProblem problem) { problems.push_back(problem); };
    advertiser->publish("_zanvik-cards._tcp", "Ann", 4000, {{"v", "1"}});
    auto browser = zv::makeAvahiBrowser(loader);
    browser->onProblem = [&](zv::DnssdProblem problem) { problems.push_back(problem); };
    browser->start("_zanvik-cards._tcp");
    // One problem from publish() and one from start(), already there although no event loop has
    // run. The handlers must therefore be set before these calls, or the report is lost.
    EXPECT_EQ(problems, (std::vector<zv::DnssdProblem>{zv::DnssdProblem::unavailable, zv::DnssdProblem::unavailable}));
    advertiser->withdraw();
    browser->stop();
}

TEST(Modules, WithoutTheOnlineModuleConnectingFailsSayingSo) {
    ModuleFolder empty;
    ModuleLoader loader({empty.dir.path()});
    zv::XmppSettings settings;
    settings.address = "ann@example.org";
    settings.password = "secret";
    const auto account = zv::makeXmppAccount(loader, settings);
    ASSERT_NE(account, nullptr);
    EXPECT_EQ(account->address(), "ann@example.org");
    std::vector<std::string> failures;
    bool connected = false;
    account->onFailed = [&](const std::string& text) { failures.push_back(text); };
    account->onConnected = [&] { connected = true; };
    account->connect();
    // Not while connect() runs: the caller is still setting up.
    EXPECT_TRUE(failures.empty());
    // The failure arrives through the event loop, unlike the nearby problems above, which come
    // during the call.
    for (int i = 0; i < 20 && failures.empty(); ++i) QCoreApplication::processEvents();
    // Comparing the whole list also shows that the failure is reported once, not repeated.
    EXPECT_EQ(failures, std::vector<std::string>{std::string(zv::kOnlineUnavailableText)});
    EXPECT_FALSE(connected);
}

TEST(Modules, AnAccountGoneBeforeItsFailureIsReportedStaysSilent) {
    ModuleFolder empty;
    ModuleLoader loader({empty.dir.path()});
    bool failed = false;
    {
        // The account dies at the end of this block with its failure still waiting for the event
        // loop. Processing events afterwards must not reach the handler of the destroyed account.
        const auto account = zv::makeXmppAccount(loader, zv::XmppSettings{});
        account->onFailed = [&](const std::string&) { failed = true; };
        account->connect();
    }
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    EXPECT_FALSE(failed);
}

TEST(Modules, WithoutTheSecretsModuleNothingIsKept) {
    ModuleFolder empty;
    ModuleLoader loader({empty.dir.path()});
    const auto store = zv::SecretStore::fromModule(loader);
    std::vector<zv::SecretStatus> answers;
    store->write("ann@example.org", "secret", [&](zv::SecretStatus status) { answers.push_back(status); });
    store->read("ann@example.org", [&](zv::SecretStatus status, const std::string& secret) {
        answers.push_back(status);
        EXPECT_EQ(secret, "");
    });
    store->remove("ann@example.org", [&](zv::SecretStatus status) { answers.push_back(status); });
    // Three answers, one each for write, read and remove: even removing reports unavailable here,
    // so a caller can tell it from a removal that worked.
    EXPECT_EQ(answers, std::vector<zv::SecretStatus>(3, zv::SecretStatus::unavailable));
}

TEST(Modules, TheProgramLooksInThePathGivenThenBesideItself) {
    const QStringList folders = ModuleLoader::defaultFolders();
    // An ASSERT, because first() and last() below need a list that is not empty.
    ASSERT_GE(folders.size(), 3);
    // The path given may hold several folders separated by colons; its first one leads the search,
    // ahead of the program's own folder.
    EXPECT_EQ(folders.first(), builtModules().split(QLatin1Char(':')).first());
    EXPECT_TRUE(folders.contains(QCoreApplication::applicationDirPath()));
    EXPECT_TRUE(folders.last().endsWith(QLatin1String("/zanvik-cards"))) << folders.last().toStdString();
}

}  // namespace
