#include "app/ScreenTour.h"

#include "app/Application.h"
#include "app/ScreenAccessibility.h"
#include "app/RootView.h"
#include "platform/AppLanguage.h"
#include "stores/SettingsStore.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <random>

namespace zv {

namespace {

// A pixel or two of rounding is not a cut.
constexpr double kSlack = 1.0;

bool isText(const QQuickItem* item) { return item->inherits("QQuickText"); }

bool isFlickable(const QQuickItem* item) { return item && item->inherits("QQuickFlickable"); }

bool elisionAllowed(const QQuickItem* item) {
    for (const QQuickItem* i = item; i; i = i->parentItem())
        if (i->property("elisionAllowed").toBool()) return true;
    return false;
}

QRectF sceneRect(const QQuickItem* item) { return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())); }

// Whether `shown` sticks out of `box` on one side and into it on the other,
// along x (or y).
bool cutAlong(const QRectF& shown, const QRectF& box, bool alongX) {
    const double lo = alongX ? shown.left() : shown.top();
    const double hi = alongX ? shown.right() : shown.bottom();
    const double boxLo = alongX ? box.left() : box.top();
    const double boxHi = alongX ? box.right() : box.bottom();
    return (lo < boxLo - kSlack && hi > boxLo + kSlack) || (hi > boxHi + kSlack && lo < boxHi - kSlack);
}

bool disjoint(const QRectF& a, const QRectF& b) {
    return a.right() <= b.left() + kSlack || a.left() >= b.right() - kSlack || a.bottom() <= b.top() + kSlack ||
           a.top() >= b.bottom() - kSlack;
}

QString number(double value) { return QString::number(value, 'f', 0); }

bool overflows(const QQuickItem* text) {
    return text->property("contentWidth").toDouble() > text->width() + kSlack ||
           (text->property("lineCount").toInt() > 1 && text->property("contentHeight").toDouble() > text->height() + kSlack);
}

// Adds what cuts `text` short to `out`.
void checkText(QQuickItem* text, const QRectF& windowBox, std::vector<ScreenFinding>& out) {
    if (text->property("text").toString().isEmpty() || text->property("checkedElsewhere").toBool()) return;
    const QRectF shown = text->mapRectToScene(text->boundingRect());
    // What clips it: every clipping item it lies in, then the window. Inside
    // a view that scrolls along a direction, what clips it along that
    // direction only hides what is scrolled away.
    struct Cut {
        const QQuickItem* by;  // nullptr: the window's edge
        bool alongX;
    };
    std::vector<Cut> cuts;
    bool scrollsX = false;
    bool scrollsY = false;
    const auto clipBy = [&](const QQuickItem* by, const QRectF& box) {
        if (disjoint(shown, box)) return false;
        if (!scrollsX && cutAlong(shown, box, true)) cuts.push_back({by, true});
        else if (!scrollsY && cutAlong(shown, box, false)) cuts.push_back({by, false});
        return true;
    };
    for (const QQuickItem* a = text->parentItem(); a; a = a->parentItem()) {
        if (const QQuickItem* view = isFlickable(a) ? a : isFlickable(a->parentItem()) ? a->parentItem() : nullptr) {
            scrollsX = scrollsX || view->property("contentWidth").toDouble() > view->width() + kSlack;
            scrollsY = scrollsY || view->property("contentHeight").toDouble() > view->height() + kSlack;
        }
        // Wholly outside what clips it: scrolled away or hidden, not cut.
        if (a->clip() && !clipBy(a, sceneRect(a))) return;
    }
    if (!clipBy(nullptr, windowBox)) return;

    if (cuts.empty() && !text->property("truncated").toBool() && !overflows(text)) return;
    const QString who = describeItem(text);
    if (text->property("truncated").toBool()) {
        if (!elisionAllowed(text)) out.push_back({QStringLiteral("elided"), who});
    } else {
        const double width = text->width();
        const double height = text->height();
        const double contentWidth = text->property("contentWidth").toDouble();
        const double contentHeight = text->property("contentHeight").toDouble();
        if (contentWidth > width + kSlack)
            out.push_back({QStringLiteral("overflow"),
                           QStringLiteral("%1 wide in a box %2 wide: %3").arg(number(contentWidth), number(width), who)});
        else if (text->property("lineCount").toInt() > 1 && contentHeight > height + kSlack)
            out.push_back({QStringLiteral("overflow"),
                           QStringLiteral("%1 high in a box %2 high: %3").arg(number(contentHeight), number(height), who)});
    }
    for (const Cut& cut : cuts) {
        const QString by = cut.by ? QStringLiteral("by %1").arg(describeItem(cut.by)) : QStringLiteral("by the window's edge");
        const QString side = cut.alongX ? QStringLiteral("at the left or right") : QStringLiteral("at the top or bottom");
        out.push_back({QStringLiteral("clipped"), QStringLiteral("%1, cut %2 %3").arg(who, side, by)});
    }
}

void walk(QQuickItem* item, const QRectF& windowBox, std::vector<ScreenFinding>& out) {
    if (!item->isVisible() || item->opacity() <= 0.0) return;
    if (isText(item)) checkText(item, windowBox, out);
    for (QQuickItem* child : item->childItems()) walk(child, windowBox, out);
}

QString typeName(const QObject* object) {
    QString name = QString::fromLatin1(object->metaObject()->className());
    static const QRegularExpression generated(QStringLiteral("(_QML(TYPE)?_[0-9]+)+$"));
    name.remove(generated);
    if (name.startsWith(QLatin1String("QQuick"))) name = name.mid(6);
    return name;
}

// The type with its id and objectName where it has them: Text#title[name].
QString namedType(const QObject* object) {
    QString out = typeName(object);
    if (const QQmlContext* context = qmlContext(object)) {
        const QString id = context->nameForObject(object);
        if (!id.isEmpty()) out += QLatin1Char('#') + id;
    }
    if (!object->objectName().isEmpty()) out += QLatin1Char('[') + object->objectName() + QLatin1Char(']');
    return out;
}

}  // namespace

std::vector<ScreenFinding> textsCutShort(QQuickItem* root) {
    std::vector<ScreenFinding> out;
    if (!root) return out;
    QRectF windowBox(0, 0, root->width(), root->height());
    if (const QQuickWindow* window = root->window())
        windowBox = QRectF(0, 0, window->width(), window->height());
    walk(root, windowBox, out);
    return out;
}

bool looksEmpty(const QImage& picture) {
    if (picture.isNull() || picture.width() < 2 || picture.height() < 2) return true;
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    // Detail is where neighbouring pixels differ clearly: none at all in
    // one colour or a gradient, thousands on any screen with its texts and
    // pictures, a few hundred for a single short line of text.
    const auto differs = [](QRgb a, QRgb b) {
        return std::abs(qRed(a) - qRed(b)) > 32 || std::abs(qGreen(a) - qGreen(b)) > 32 ||
               std::abs(qBlue(a) - qBlue(b)) > 32;
    };
    qint64 detail = 0;
    for (int y = 0; y + 1 < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        const auto* below = reinterpret_cast<const QRgb*>(image.constScanLine(y + 1));
        for (int x = 0; x + 1 < image.width(); ++x)
            if (differs(line[x], line[x + 1]) || differs(line[x], below[x])) ++detail;
    }
    return detail * 1000 < qint64(image.width()) * image.height();
}

QString describeItem(const QQuickItem* item, bool chain) {
    if (!item) return {};
    QString out = namedType(item);
    // What the item shows: a password field's mask, not what was typed.
    const QVariant shown = item->property("displayText");
    QString text = (shown.isValid() ? shown : item->property("text")).toString().simplified();
    if (!text.isEmpty()) {
        if (text.size() > 60) text = text.left(59) + QChar(0x2026);
        out += QStringLiteral(" \"%1\"").arg(text);
    }
    if (!chain) return out;
    QStringList parents;
    for (const QQuickItem* parent = item->parentItem(); parent && parents.size() < 8; parent = parent->parentItem())
        parents << namedType(parent);
    if (!parents.isEmpty()) out += QStringLiteral(" in ") + parents.join(QStringLiteral(" < "));
    return out;
}

// ---- The tour -------------------------------------------------------------------

namespace {

// What the program logs while a screen is open: warnings, errors and worse.
std::mutex logLock;
QStringList logged;
QtMessageHandler previousHandler = nullptr;

// What the machine says, not the program: no sound server under Xvfb.
bool aboutTheMachine(const QString& message) {
    return message.startsWith(QLatin1String("PulseAudioService: pa_context_connect() failed"));
}

void collectMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtFatalMsg && previousHandler) previousHandler(type, context, message);
    if (type == QtDebugMsg || type == QtInfoMsg || aboutTheMachine(message)) return;
    QString line = message.simplified();
    const QLatin1String category(context.category ? context.category : "default");
    if (category != QLatin1String("default") && category != QLatin1String("qml") && category != QLatin1String("js"))
        line = QStringLiteral("[%1] %2").arg(category, line);
    const std::lock_guard lock(logLock);
    logged << line;
}

QStringList takeLog() {
    const std::lock_guard lock(logLock);
    return std::exchange(logged, {});
}

void print(const QString& line) {
    std::fputs(line.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

void pump(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// A screen is settled once it has drawn and then drawn nothing for a while;
// one that keeps drawing (a table playing on its own, a clock running) is
// checked a second after its first frame. Times from the first frame; a
// screen that draws nothing at all is given up after the last.
constexpr int kTurnMs = 25;  // one turn of the event loop while waiting
constexpr int kQuietMs = 400;
constexpr int kLeastMs = 500;
constexpr int kMostMs = 1000;
constexpr int kFirstFrameMs = 20000;
// Reference pages that lay out the shared look for review (every card,
// every control, larger than the window), not screens a person uses: what
// a screen reader reads of them is not checked.
const QStringList kLookPages{QStringLiteral("contact"), QStringLiteral("cards"), QStringLiteral("controls"),
                             QStringLiteral("look"), QStringLiteral("tablekit")};
// The longest wait for the accessibility bus to answer.
constexpr int kAccessibilityMs = 5000;

struct Visit {
    QStringList names;  // the window's list of screen names
    std::vector<ScreenFinding> findings;
    bool settled = false;
    int frames = 0;
    qint64 loadMs = 0;   // until the window was made
    qint64 frameMs = 0;  // until it first drew
    qint64 checkedMs = 0;  // until it was checked
    qint64 closedMs = 0;  // until it was closed
    QStringList texts;     // the texts it shows once settled
    QStringList switched;  // the texts it shows after the language was switched
};

// The texts of the visible Text items under `item`.
void collectTexts(const QQuickItem* item, QStringList& out) {
    if (!item->isVisible() || item->opacity() <= 0.0) return;
    if (isText(item)) {
        const QString text = item->property("text").toString().simplified();
        if (!text.isEmpty()) out << text;
    }
    for (const QQuickItem* child : item->childItems()) collectTexts(child, out);
}

// One engine for the whole tour, so that each view is compiled once; each
// screen gets a window, a root view and a context of its own.
struct Tour {
    explicit Tour(AppInfo& appInfo) {
        exposeToViews(engine, appInfo, spareRootView, QString());
        main.loadUrl(rootViewUrl());
    }
    RootView spareRootView;
    QQmlApplicationEngine engine;
    QQmlComponent main{&engine};
};

// With `switchTo`, the screen is switched to that language once checked, as
// the settings do it, and its texts read again (then switched back).
Visit visit(Tour& tour, const QString& name, QSize size, std::uint64_t seed, const QString& switchTo = {}) {
    Visit result;
    QElapsedTimer elapsed;
    elapsed.start();
    RootServices services;
    // The same deals and seats on every run.
    services.random = [engine = std::make_shared<std::mt19937_64>(seed)] { return (*engine)(); };
    auto rootView = std::make_unique<RootView>(std::move(services));
    auto context = std::make_unique<QQmlContext>(tour.engine.rootContext());
    context->setContextProperty(QStringLiteral("initialScreen"), name);
    context->setContextProperty(QStringLiteral("rootView"), rootView.get());
    context->setContextProperty(QStringLiteral("onlineCenter"), rootView->onlineObject());
    std::unique_ptr<QObject> root(tour.main.create(context.get()));
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    if (!window) {
        result.findings.push_back({QStringLiteral("failed"), QStringLiteral("the window was not made: %1")
                                                                 .arg(tour.main.errorString().simplified())});
    } else {
        result.loadMs = elapsed.elapsed();
        result.names = window->property("screenNames").toStringList();
        window->resize(size);
        // The waits count turns of the event loop as well as time: on a busy
        // machine one turn can take seconds, and a screen that has not had
        // the turns to draw its next frame is not quiet, only starved.
        QElapsedTimer sinceFrame;
        int turnsSinceFrame = 0;
        const auto connection = QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] {
            if (result.frames++ == 0) result.frameMs = elapsed.elapsed();
            sinceFrame.restart();
            turnsSinceFrame = 0;
        });
        QElapsedTimer waited;
        waited.start();
        while (result.frames == 0 && waited.elapsed() < kFirstFrameMs) pump(kTurnMs);
        const qint64 firstFrame = elapsed.elapsed();
        for (int turns = 0; result.frames > 0 && (turns * kTurnMs < kMostMs || elapsed.elapsed() - firstFrame < kMostMs);
             ++turns) {
            pump(kTurnMs);
            ++turnsSinceFrame;
            const bool quiet = sinceFrame.elapsed() >= kQuietMs && turnsSinceFrame * kTurnMs >= kQuietMs;
            if (quiet && turns * kTurnMs >= kLeastMs && elapsed.elapsed() - firstFrame >= kLeastMs) {
                result.settled = true;
                break;
            }
        }
        QObject::disconnect(connection);
        if (result.frames == 0) {
            result.findings.push_back({QStringLiteral("failed"), QStringLiteral("no frame was drawn")});
        } else {
            const QImage picture = window->grabWindow();
            if (looksEmpty(picture))
                result.findings.push_back({QStringLiteral("empty"), QStringLiteral("the window shows nothing")});
            // ZVC_SCREEN_TOUR_SHOTS names a folder to keep each picture in.
            if (const QString folder = qEnvironmentVariable("ZVC_SCREEN_TOUR_SHOTS"); !folder.isEmpty())
                picture.save(QStringLiteral("%1/%2-%3x%4-%5.png")
                                 .arg(folder, name)
                                 .arg(size.width())
                                 .arg(size.height())
                                 .arg(Localization::shared().currentLanguageCode()));
            // Texts cut short, and what a screen reader reads wrong (the
            // labels the main screens promise in English, the language
            // they are written in).
            const bool english = Localization::shared().currentLanguageCode() == QLatin1String("en");
            const bool readable = QAccessible::isActive() && !kLookPages.contains(name);
            const auto check = [&](bool showTree) {
                auto found = textsCutShort(window->contentItem());
                if (!readable) return found;
                const auto tree = readAccessibilityTree(window);
                if (showTree) print(QStringLiteral("tree of %1:\n%2").arg(name, describeTree(tree)));
                const auto faults = accessibilityFaults(tree);
                found.insert(found.end(), faults.begin(), faults.end());
                if (english) {
                    const auto missing = labelFaults(name, tree);
                    found.insert(found.end(), missing.begin(), missing.end());
                }
                return found;
            };
            // ZVC_SCREEN_TOUR_TREE prints each screen's accessibility tree.
            auto found = check(qEnvironmentVariableIsSet("ZVC_SCREEN_TOUR_TREE"));
            if (!result.settled) {
                // Still moving: only what stays wrong a moment later counts.
                pump(300);
                const auto later = check(false);
                std::erase_if(found, [&](const ScreenFinding& f) {
                    return std::find(later.begin(), later.end(), f) == later.end();
                });
            }
            result.findings.insert(result.findings.end(), found.begin(), found.end());
            collectTexts(window->contentItem(), result.texts);
            if (!switchTo.isEmpty()) {
                SettingsStore& settings = SettingsStore::shared();
                const QString was = settings.appLanguage();
                settings.setAppLanguage(switchTo);
                pump(kQuietMs + kLeastMs);
                collectTexts(window->contentItem(), result.switched);
                if (const QString folder = qEnvironmentVariable("ZVC_SCREEN_TOUR_SHOTS"); !folder.isEmpty())
                    window->grabWindow().save(QStringLiteral("%1/%2-%3x%4-to-%5.png")
                                                  .arg(folder, name)
                                                  .arg(size.width())
                                                  .arg(size.height())
                                                  .arg(switchTo));
                settings.setAppLanguage(was);
                takeLog();  // what the switch logs is the switch's own affair here
            }
        }
        result.checkedMs = elapsed.elapsed();
    }
    // Closing the screen logs into its findings too.
    root.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    context.reset();
    rootView.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    result.closedMs = elapsed.elapsed();
    if (const auto left = QGuiApplication::allWindows().size(); left > 0)
        result.findings.push_back({QStringLiteral("failed"), QStringLiteral("windows left open after the screen "
                                                                            "was closed: %1")
                                                                 .arg(left)});
    std::vector<ScreenFinding> warnings;
    for (const QString& line : takeLog()) warnings.push_back({QStringLiteral("warning"), line});
    result.findings.insert(result.findings.begin(), warnings.begin(), warnings.end());
    // The same text in the same place (a repeated delegate, a repeated
    // warning) once.
    std::vector<ScreenFinding> once;
    for (ScreenFinding& f : result.findings)
        if (std::find(once.begin(), once.end(), f) == once.end()) once.push_back(std::move(f));
    result.findings = std::move(once);
    return result;
}

}  // namespace

int runScreenTour(AppInfo& appInfo, QSize size, const QStringList& only) {
    previousHandler = qInstallMessageHandler(collectMessage);
    const QString where = QStringLiteral("%1x%2 %3")
                              .arg(size.width())
                              .arg(size.height())
                              .arg(Localization::shared().currentLanguageCode());
    QElapsedTimer total;
    total.start();
    QStringList names{QStringLiteral("venue")};
    Tour tour(appInfo);
    // Qt's bridge to the accessibility bus comes up once the bus has
    // answered (tests/app/screen-tour.sh gives the tour one of its own).
    QElapsedTimer waited;
    waited.start();
    while (!QAccessible::isActive() && waited.elapsed() < kAccessibilityMs) pump(25);
    print(QAccessible::isActive() ? QStringLiteral("accessibility: on, %1 ms").arg(waited.elapsed())
                                  : QStringLiteral("accessibility: off (no accessibility bus), not checked"));
    // ZVC_SCREEN_TOUR_SWITCH names a language each screen is switched to in
    // place once checked, and compared with the screen opened in it.
    const QString switchTo = qEnvironmentVariable("ZVC_SCREEN_TOUR_SWITCH");
    int visited = 0;
    int failed = 0;
    int busy = 0;
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QString name = names[i];
        const std::uint64_t seed = 0x5eed0000u + std::uint64_t(i);
        Visit v = visit(tour, name, size, seed, switchTo);
        if (!switchTo.isEmpty() && v.findings.empty()) {
            // The screen switched in place against the same screen opened in
            // that language: a text it kept from before that the fresh one
            // does not show was not retranslated.
            SettingsStore& settings = SettingsStore::shared();
            const QString was = settings.appLanguage();
            settings.setAppLanguage(switchTo);
            const Visit fresh = visit(tour, name, size, seed);
            settings.setAppLanguage(was);
            static const QRegularExpression word(QStringLiteral("[A-Za-z]{3}"));
            for (const QString& text : std::as_const(v.switched))
                if (v.texts.contains(text) && !fresh.texts.contains(text) && text.contains(word))
                    v.findings.push_back({QStringLiteral("stale"), QStringLiteral("\"%1\" kept after switching to %2")
                                                                       .arg(text, switchTo)});
        }
        if (i == 0) {
            // The window's own list, in its order, the venue first.
            QStringList all = v.names;
            all.removeAll(name);
            for (const QString& n : all)
                if (only.isEmpty() || only.contains(n)) names << n;
            print(QStringLiteral("screens: %1").arg(v.names.join(QLatin1Char(' '))));
            if (!only.isEmpty() && !only.contains(name)) continue;
        }
        ++visited;
        if (!v.settled) ++busy;
        print(QStringLiteral("%1 %2 %3: made %4 ms, drawn %5 ms, checked %6 ms, closed %7 ms, %8 frames%9")
                  .arg(v.findings.empty() ? QStringLiteral("ok    ") : QStringLiteral("faults"), name, where)
                  .arg(v.loadMs)
                  .arg(v.frameMs)
                  .arg(v.checkedMs)
                  .arg(v.closedMs)
                  .arg(v.frames)
                  .arg(v.settled ? QString() : QStringLiteral(", still drawing")));
        for (const ScreenFinding& f : v.findings)
            print(QStringLiteral("FAIL %1 %2: %3: %4").arg(name, where, f.kind, f.detail));
        if (!v.findings.empty()) ++failed;
    }
    qInstallMessageHandler(previousHandler);
    print(QStringLiteral("screen tour %1: %2 screens, %3 failed, %4 still drawing, %5 s")
              .arg(where)
              .arg(visited)
              .arg(failed)
              .arg(busy)
              .arg(double(total.elapsed()) / 1000.0, 0, 'f', 1));
    return failed == 0 ? 0 : 1;
}

}  // namespace zv
