#pragma once
// The application's own files: the folder "ZanvikCards" in the user's data
// location, atomic writes, and the rule that stored data which cannot be read
// is kept aside, never destroyed.

#include <QByteArray>
#include <QString>

#include <optional>

namespace zv::appdata {

// The folder for the application's files (not created here). Tests and
// screenshots point it elsewhere with setFolderForTesting.
QString folder();
void setFolderForTesting(const QString& path);  // empty restores the standard folder

// Writes `bytes` to `path` atomically (the old file stays whole until the
// new one is complete); creates missing parent folders. False on failure.
bool writeAtomically(const QString& path, const QByteArray& bytes);

// The whole file, or nothing when it does not exist or cannot be read.
std::optional<QByteArray> readFile(const QString& path);

// Copies the file at `path` to "<path>.unreadable" (or ".unreadable.2", …
// when that name is taken by other bytes) so that a later write to `path`
// loses nothing. Returns the copy's path, or an empty string when there was
// nothing to keep or the copy failed.
QString keepAside(const QString& path);
// The same for bytes already read from `path`.
QString keepAsideBytes(const QString& path, const QByteArray& bytes);

}  // namespace zv::appdata
