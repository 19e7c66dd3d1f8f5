/*
 * Passes text out through the clipboard or a local file, and proposes a file location for the save
 * dialog.
 */
#include "records/view/TextExport.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QSaveFile>
#include <QStandardPaths>

namespace zv::ui {

void copyToClipboard(const QString& text) {
    if (QClipboard* clipboard = QGuiApplication::clipboard()) {
        clipboard->clear();
        clipboard->setText(text);
    }
}

bool saveTextFile(const QUrl& url, const QString& text) {
    if (!url.isLocalFile()) return false;
    QSaveFile file(url.toLocalFile());
    if (!file.open(QIODevice::WriteOnly)) return false;
    const QByteArray bytes = text.toUtf8();
    // A short write discards the temporary file, leaving an existing target as it was.
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    // Only here does the new content take the target's place, so a failure can still surface now.
    return file.commit();
}

QUrl suggestedFileUrl(const QString& fileName) {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty()) folder = QDir::homePath();
    return QUrl::fromLocalFile(folder + QLatin1Char('/') + fileName);
}

}  // namespace zv::ui
