#pragma once
// Named symbols ("trophy.fill", "person.2") drawn by this project as SVG
// files under the resource folder :/zvc/icons. A name is looked up in the
// table of icons that exist; an unknown name gives nothing. Names that come
// from peers or files only ever go through this table, never into a path.

#include <QObject>
#include <QSet>
#include <QString>
#include <QUrl>

namespace zv {

class IconRegistry : public QObject {
    Q_OBJECT
public:
    static IconRegistry& shared();

    // The resource URL of the icon for a symbol name, or an empty URL.
    Q_INVOKABLE QUrl source(const QString& name) const;
    Q_INVOKABLE bool has(const QString& name) const;
    // The symbol names known, for tests and the artwork check.
    Q_INVOKABLE QStringList names() const;

    // The folder scanned for icons (a resource folder by default).
    explicit IconRegistry(const QString& folder = QStringLiteral(":/zvc/icons"), QObject* parent = nullptr);

private:
    QString folder_;
    QSet<QString> names_;
};

}  // namespace zv
