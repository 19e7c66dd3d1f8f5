#pragma once
// Keeps a real file from being removed while it lives, whoever runs the test:
// for an ordinary user its folder is made read-only; for root, whom file
// permissions do not stop, the file gets the immutable attribute. Both are
// undone when it goes. `held()` tells whether removing the file really fails
// now (a file system without the attribute, or a user who may write anyway,
// leaves it removable; the test then skips).

#include <QFile>
#include <QFileInfo>
#include <QString>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace zv::testing {

class UnremovableFile {
public:
    explicit UnremovableFile(QString path) : path_(std::move(path)), folder_(QFileInfo(path_).absolutePath()) {
        if (::geteuid() == 0) {
            immutable_ = setImmutable(true);
        } else {
            folderPermissions_ = QFile::permissions(folder_);
            readOnly_ = QFile::setPermissions(folder_, QFile::ReadOwner | QFile::ExeOwner);
        }
    }
    ~UnremovableFile() { release(); }

    UnremovableFile(const UnremovableFile&) = delete;
    UnremovableFile& operator=(const UnremovableFile&) = delete;

    bool held() const {
        if (immutable_) {
            // An immutable file cannot even be opened for writing.
            const int fd = ::open(QFile::encodeName(path_).constData(), O_WRONLY | O_APPEND);
            if (fd < 0) return true;
            ::close(fd);
            return false;
        }
        if (readOnly_) {
            // A folder no new file goes into lets no file out either.
            QFile probe(folder_ + QStringLiteral("/.probe"));
            if (!probe.open(QIODevice::WriteOnly)) return true;
            probe.remove();
            return false;
        }
        return false;
    }

    // Makes the file removable again.
    void release() {
        if (immutable_) immutable_ = !setImmutable(false);
        if (readOnly_) readOnly_ = !QFile::setPermissions(folder_, folderPermissions_);
    }

private:
    bool setImmutable(bool on) const {
        const int fd = ::open(QFile::encodeName(path_).constData(), O_RDONLY | O_NONBLOCK);
        if (fd < 0) return false;
        int flags = 0;
        bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (done) {
            flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        ::close(fd);
        return done;
    }

    QString path_;
    QString folder_;
    QFile::Permissions folderPermissions_;
    bool immutable_ = false;
    bool readOnly_ = false;
};

}  // namespace zv::testing
