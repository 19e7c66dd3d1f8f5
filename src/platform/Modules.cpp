/*
 * Finds a module's shared library in an ordered list of folders, loads it and checks the table it
 * exports. load() is the way in: under the mutex it runs tryLoad once for each name and keeps the
 * outcome, failure included, in entries_. The tables belong to the libraries, which is why
 * libraries_ holds on to them.
 */
#include "platform/Modules.h"

#include "platform/ModuleApi.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QtGlobal>

#include <cstring>
#include <utility>

#ifndef ZVC_MODULES_FROM_BINDIR
// Relative to the program's folder, and a build may define its own: a program in /usr/bin looks in
// /usr/lib/zanvik-cards.
#define ZVC_MODULES_FROM_BINDIR "../lib/zanvik-cards"
#endif

namespace zv {

ModuleLoader& ModuleLoader::shared() {
    // The folders are fixed at the first call, so the application object must exist by then for
    // the program's folders to be searched.
    static ModuleLoader* loader = new ModuleLoader(defaultFolders());  // lives for the process
    return *loader;
}

QStringList ModuleLoader::defaultFolders() {
    QStringList folders;
    // These come first in the list, so a module found here is taken before one beside the program.
    for (const QString& folder : qEnvironmentVariable("ZVC_MODULE_PATH").split(QLatin1Char(':'), Qt::SkipEmptyParts))
        folders.append(folder);
    // Without an application object there is no program folder to look in.
    if (QCoreApplication::instance()) {
        const QString program = QCoreApplication::applicationDirPath();
        folders.append(program);
        folders.append(QDir::cleanPath(program + QLatin1Char('/') + QLatin1String(ZVC_MODULES_FROM_BINDIR)));
    }
    return folders;
}

ModuleLoader::ModuleLoader(QStringList folders) : folders_(std::move(folders)) {}

ModuleLoader::~ModuleLoader() = default;

QString ModuleLoader::fileName(const std::string& name) {
    return QStringLiteral("zanvik-cards-%1.so").arg(QString::fromStdString(name));
}

const ModuleHeader* ModuleLoader::load(const std::string& name) {
    // Held through the whole load, so a second thread asking for the same module waits for the
    // result instead of loading it again.
    std::lock_guard lock(mutex_);
    Entry& entry = entries_[name];
    if (!entry.tried) {
        entry = tryLoad(name);
        // Set after the assignment above, which replaces the whole entry, this flag included.
        entry.tried = true;
    }
    return entry.table;
}

std::string ModuleLoader::problem(const std::string& name) const {
    std::lock_guard lock(mutex_);
    const auto found = entries_.find(name);
    // Empty both for a module that loaded and for one not yet asked for.
    return found == entries_.end() ? std::string() : found->second.problem;
}

ModuleLoader::Entry ModuleLoader::tryLoad(const std::string& name) {
    Entry entry;
    const QString file = fileName(name);
    QString path;
    for (const QString& folder : folders_) {
        const QString candidate = QDir(folder).filePath(file);
        // The first file found decides: if it then fails to load or is refused, later folders are
        // not tried.
        if (QFileInfo(candidate).isFile()) {
            path = candidate;
            break;
        }
    }
    if (path.isEmpty()) {
        entry.problem = "module " + file.toStdString() + " not found in " + folders_.join(QLatin1Char(':')).toStdString();
        qWarning("%s", entry.problem.c_str());
        return entry;
    }
    auto library = std::make_unique<QLibrary>(path);
    if (!library->load()) {
        entry.problem = "module " + path.toStdString() + " could not be loaded: " + library->errorString().toStdString();
        qWarning("%s", entry.problem.c_str());
        return entry;
    }
    const auto entryPoint = reinterpret_cast<ModuleEntry>(library->resolve(kModuleEntry));
    const ModuleHeader* table = entryPoint ? entryPoint() : nullptr;
    // A library without the entry function and one that returns null both end here. The table's
    // size is left to loadModule, which knows the type it expects.
    if (!table) {
        entry.problem = "module " + path.toStdString() + " has no table";
    } else if (table->version != kModuleApiVersion || !table->name || std::strcmp(table->name, name.c_str()) != 0) {
        entry.problem = "module " + path.toStdString() + " is not the " + name + " module of this version of the program";
    } else {
        entry.table = table;
    }
    if (!entry.table) qWarning("%s", entry.problem.c_str());
    // Kept loaded even when refused: unloading code that may have run
    // (its static constructors) is not worth the risk.
    libraries_.push_back(std::move(library));
    return entry;
}

}  // namespace zv
