#pragma once
// Handing a text to the person: onto the clipboard, or into a file they chose.

#include <QString>
#include <QUrl>

namespace zv::ui {

// Puts the text on the clipboard.
void copyToClipboard(const QString& text);
// Writes the text as UTF-8 to the local file at `url`, replacing it whole;
// false when it cannot.
bool saveTextFile(const QUrl& url, const QString& text);
// Where a save dialog proposes to put a file of that name: the documents
// folder (the home folder without one).
QUrl suggestedFileUrl(const QString& fileName);

}  // namespace zv::ui
