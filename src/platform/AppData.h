#pragma once
// The application's own files: the folder "ZanvikCards" in the user's data
// location, atomic writes, and the rule that stored data which cannot be read
// is kept aside, never destroyed.

#include <QByteArray>
#include <QString>

class QIODevice;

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

// A stored file read with its size checked first, so that a file grown
// beyond anything the program writes is never loaded whole. A file that
// exists but cannot be opened is unreadable, not absent.
struct FileRead {
    enum class Status { absent, read, unreadable, tooLarge };
    Status status = Status::absent;
    QByteArray bytes;  // only when read
    bool isRead() const { return status == Status::read; }
    // Present but not usable: unreadable or too large.
    bool isDamaged() const { return status == Status::unreadable || status == Status::tooLarge; }
};
FileRead readFileLimited(const QString& path, qint64 maxBytes);
// Reads an open file from where it stands, but never more than maxBytes + 1
// bytes (so a result longer than maxBytes says "too large"). The buffer grows
// with what is read, not with the limit.
QByteArray readAtMost(QIODevice& device, qint64 maxBytes);

// Copies the file at `path` to "<path>.unreadable" (or ".unreadable.2", …
// when that name is taken by other bytes) so that a later write to `path`
// loses nothing. Returns the copy's path, or an empty string when there was
// nothing to keep or the copy failed.
QString keepAside(const QString& path);
// The same for bytes already read from `path`.
QString keepAsideBytes(const QString& path, const QByteArray& bytes);
// Moves the file at `path` to the first free "<path>.unreadable…" name
// without reading it (for files too large to read or that cannot be opened).
// Returns the new path, or an empty string when the move failed.
QString moveAside(const QString& path);

// The bytes of a stored file that could not be read, held until a copy of
// them is safe beside the file. A store that found its file unreadable writes
// the file again only once `keptAside` is true: while every copy name is taken
// or the disk is full, the unread bytes stay where they are.
class UnreadableFile {
public:
    // Holds `bytes`, read from `path`, and tries to keep them aside now.
    void hold(const QString& path, QByteArray bytes);
    // Holds the file at `path` itself, which could not be read (too large,
    // or it would not open), and tries to move it aside now.
    void holdFile(const QString& path);
    // Holds whatever a damaged read found: the bytes of an undecodable file,
    // or the file itself when it could not be read.
    void hold(const QString& path, const FileRead& read);
    // True when nothing is waiting to be kept aside; otherwise tries again
    // and tells whether that worked.
    bool keptAside();

private:
    QString path_;
    std::optional<QByteArray> bytes_;
    bool wholeFile_ = false;
};

}  // namespace zv::appdata
