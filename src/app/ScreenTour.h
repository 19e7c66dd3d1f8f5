#pragma once
// The screen tour: every screen the window can open at start (ZVC_SCREEN),
// opened in turn in one process, each in a window of its own, and checked
// once it has settled. A screen fails on a warning or error in the log, on
// a picture that shows nothing, and on text that its layout cuts short.
// tests/app/screen-tour.sh runs it under Xvfb for each size and language.

#include <QSize>
#include <QString>
#include <QStringList>

#include <vector>

class QImage;
class QQuickItem;

namespace zv {

class AppInfo;

// One fault found on a screen: its kind ("warning", "empty", "elided",
// "overflow", "clipped", "unnamed", "invisible", "label", "failed") and what
// it is about.
struct ScreenFinding {
    QString kind;
    QString detail;
    bool operator==(const ScreenFinding&) const = default;
};

// The texts drawn under `root` (visible and not transparent) that the layout
// cuts short:
//   elided    a Text whose `truncated` is true (an ellipsis, or lines left out);
//   overflow  a Text wider than its own box, or with more than one line and
//             taller than its box;
//   clipped   a Text partly cut off by an item that clips or by the
//             window's edge; inside a view that scrolls along a direction,
//             a cut along that direction is only scrolling.
// A Text that is wholly outside what clips it is hidden, not cut. Elision
// meant by the design is marked: the Text, or any item it lies in, has a
// property `elisionAllowed` that is true. A Text that draws a piece of
// another one, which is checked in its place, has a property
// `checkedElsewhere` that is true.
std::vector<ScreenFinding> textsCutShort(QQuickItem* root);

// Whether a picture shows nothing: one colour (within a small tolerance)
// covers nearly all of it.
bool looksEmpty(const QImage& picture);

// An item for a report: its type, its text or name, and (with `chain`) the
// items it lies in, innermost first.
QString describeItem(const QQuickItem* item, bool chain = true);

// Opens the screens named in `only` (all of them when it is empty) at
// `size`, reporting each on standard output; returns 0 when none failed,
// 1 otherwise. The first screen opened is the venue, whose window gives the
// list of names.
int runScreenTour(AppInfo& appInfo, QSize size, const QStringList& only);

}  // namespace zv
