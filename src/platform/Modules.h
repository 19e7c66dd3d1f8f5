#pragma once
// The platform's heavy optional parts — sound output and music (Qt
// Multimedia, PulseAudio), nearby tables (the Avahi client), online play
// (gloox, GnuTLS) and the desktop's secret store (QtKeychain) — live in
// modules: shared libraries beside the program that are loaded when the part
// is first used, so that starting the program maps none of their libraries.
//
// A module is found in the folders ModuleLoader::shared() searches: those
// named in ZVC_MODULE_PATH (separated by ':'), then the program's own folder,
// then the installed module folder beside it (../lib/…/zanvik-cards). A
// module that is missing, cannot be loaded or was built for another version
// is reported by its loader (`problem`) and its part stands in as it does on
// a desktop without the service: silent sound, nearby tables and online play
// that report they are unavailable, a secret store that keeps nothing.
//
// Each module exports one C function, zvc_module(), that returns its table:
// a ModuleHeader followed by the factories of its part. The tables are laid
// out in ModuleApi.h; a module built from other sources than the program
// declines to be used (its version or name differs).

#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class QLibrary;

namespace zv {

struct ModuleHeader;

class ModuleLoader {
public:
    // The loader of the program: the folders above.
    static ModuleLoader& shared();
    // The folders the shared loader searches, in order.
    static QStringList defaultFolders();

    // A loader that searches these folders, in this order.
    explicit ModuleLoader(QStringList folders);
    ~ModuleLoader();
    ModuleLoader(const ModuleLoader&) = delete;
    ModuleLoader& operator=(const ModuleLoader&) = delete;

    // The table of the module `name` (its file is zanvik-cards-<name>.so),
    // loading it on the first call; null when it cannot be had. A module is
    // loaded at most once and stays loaded for the life of the process (the
    // objects it makes may outlive any one user). Thread-safe.
    const ModuleHeader* load(const std::string& name);

    // Why the module `name` could not be loaded, in English for the log;
    // empty while it has not been tried or when it loaded.
    std::string problem(const std::string& name) const;

    // The file name of the module `name`.
    static QString fileName(const std::string& name);

    const QStringList& folders() const { return folders_; }

private:
    struct Entry {
        const ModuleHeader* table = nullptr;
        std::string problem;
        bool tried = false;
    };

    Entry tryLoad(const std::string& name);

    QStringList folders_;
    mutable std::mutex mutex_;
    std::map<std::string, Entry> entries_;
    // Kept, never unloaded.
    std::vector<std::unique_ptr<QLibrary>> libraries_;
};

}  // namespace zv
