#include "platform/AppData.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <utility>

namespace zv::appdata {

namespace {
QString& folderOverride() {
    static QString path;
    return path;
}
}  // namespace

QString folder() {
    if (!folderOverride().isEmpty()) return folderOverride();
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/ZanvikCards");
}

void setFolderForTesting(const QString& path) { folderOverride() = path; }

bool writeAtomically(const QString& path, const QByteArray& bytes) {
    const QFileInfo info(path);
    if (!QDir().mkpath(info.absolutePath())) return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

std::optional<QByteArray> readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.readAll();
}

QString keepAsideBytes(const QString& path, const QByteArray& bytes) {
    QString aside = path + QStringLiteral(".unreadable");
    for (int n = 2;; ++n) {
        const auto existing = readFile(aside);
        if (!existing) break;                  // free name
        if (*existing == bytes) return aside;  // already kept
        if (n > 100) return {};
        aside = path + QStringLiteral(".unreadable.") + QString::number(n);
    }
    return writeAtomically(aside, bytes) ? aside : QString();
}

QString keepAside(const QString& path) {
    const auto bytes = readFile(path);
    if (!bytes) return {};
    return keepAsideBytes(path, *bytes);
}

void UnreadableFile::hold(const QString& path, QByteArray bytes) {
    path_ = path;
    bytes_ = std::move(bytes);
    keptAside();
}

bool UnreadableFile::keptAside() {
    if (!bytes_) return true;
    if (keepAsideBytes(path_, *bytes_).isEmpty()) return false;
    bytes_.reset();
    return true;
}

}  // namespace zv::appdata
