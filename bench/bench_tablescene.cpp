// Frame times of the poker table scene: the reference page of the table
// with nine seats in a 1100 × 780 window, measured from the start of each
// frame's synchronisation to its swap (one render thread: QSG_RENDER_LOOP is
// "basic" unless set). Four runs:
//   idle         frames drawn while nothing changes (there should be none);
//   bet          the frame after one seat's bet changes;
//   dealing      frames while eighteen cards fly to the nine seats;
//   celebration  frames during the local player's big win;
// and the time the celebration takes to build one frame's triangles.
// Prints the number of frames, their median and 95th percentile in ms.
// Needs a display: tools/bench runs it under xvfb-run (Mesa's software
// OpenGL). --benchmark_min_time=… (as tools/test passes it) runs briefly;
// other arguments are ignored.

#include "platform/IconRegistry.h"
#include "platform/ImageCatalog.h"
#include "platform/Scheduler.h"
#include "stores/PaletteObject.h"
#include "ui/kit/KitInfo.h"
#include "ui/kit/PictureProvider.h"
#include "ui/progress/ProgressViews.h"
#include "ui/table/CelebrationLayer.h"
#include "ui/table/TableViews.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTimer>
#include <QVariantMap>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// Frame times in ms, from the start of synchronisation to the swap.
class FrameClock {
public:
    explicit FrameClock(QQuickWindow& window) {
        clock_.start();
        QObject::connect(&window, &QQuickWindow::beforeSynchronizing, &window,
                         [this] { begun_ = clock_.nsecsElapsed(); }, Qt::DirectConnection);
        QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [this] {
            if (begun_ >= 0) frames_.push_back(double(clock_.nsecsElapsed() - begun_) / 1e6);
            begun_ = -1;
        }, Qt::DirectConnection);
    }
    void clear() { frames_.clear(); }
    const std::vector<double>& frames() const { return frames_; }

private:
    QElapsedTimer clock_;
    qint64 begun_ = -1;
    std::vector<double> frames_;
};

void runFor(int ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

double percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const auto i = static_cast<std::size_t>(p * double(v.size() - 1) + 0.5);
    return v[std::min(i, v.size() - 1)];
}

void report(const char* name, const std::vector<double>& frames, const char* note = "") {
    std::printf("%-12s frames %4zu   median %7.2f ms   p95 %7.2f ms   %s\n", name, frames.size(),
                percentile(frames, 0.5), percentile(frames, 0.95), note);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    bool brief = false;
    for (int i = 1; i < argc; ++i)
        if (std::string(argv[i]).rfind("--benchmark_min_time", 0) == 0) brief = true;
    if (qEnvironmentVariableIsEmpty("QSG_RENDER_LOOP")) qputenv("QSG_RENDER_LOOP", "basic");

    QGuiApplication app(argc, argv);
    zv::ui::registerKit();
    zv::ui::registerTable();
    zv::ui::registerProgress();
    zv::PaletteObject palette;

    QQuickView view;
    QQmlEngine& engine = *view.engine();
    engine.addImportPath(QStringLiteral("qrc:/"));
    engine.rootContext()->setContextProperty(QStringLiteral("theme"), &palette);
    engine.rootContext()->setContextProperty(QStringLiteral("icons"), &zv::IconRegistry::shared());
    engine.rootContext()->setContextProperty(QStringLiteral("images"), &zv::ImageCatalog::shared());
    zv::ui::installPictures(engine, zv::ImageCatalog::shared(), zv::IconRegistry::shared());
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.setInitialProperties({{QStringLiteral("seats"), 9}});
    view.setSource(QUrl(QStringLiteral("qrc:/ZanvikCards/Table/PokerSceneGallery.qml")));
    if (view.status() != QQuickView::Ready) {
        std::fprintf(stderr, "bench_tablescene: the table scene did not load\n");
        return 1;
    }
    view.resize(1100, 780);
    view.show();
    QQuickItem* gallery = view.rootObject();
    QObject* fx = gallery->property("fx").value<QObject*>();
    if (!fx) return 1;

    FrameClock clock(view);
    const int repeats = brief ? 3 : 20;
    std::printf("table scene, 9 seats, 1100 x 780, %s\n", brief ? "brief" : "full");
    // Until the first frames are drawn and the pictures loaded: half a
    // second without a frame (at most 8 s).
    {
        QElapsedTimer settle;
        settle.start();
        std::size_t seen = 0;
        qint64 quietSince = 0;
        while (settle.elapsed() < 8000 && settle.elapsed() - quietSince < 500) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            if (clock.frames().size() != seen) {
                seen = clock.frames().size();
                quietSince = settle.elapsed();
            }
        }
    }

    // The celebration's own work per frame, without the scene: one frame of
    // a big win at two seats computed and turned into triangles.
    {
        zv::table::CelebrationScene scene;
        scene.points = {QPointF(550, 600), QPointF(250, 300)};
        scene.meWon = true;
        scene.big = true;
        scene.unit = gallery->property("u").toDouble();
        scene.width = 1100;
        scene.height = 780;
        std::vector<double> builds;
        std::size_t vertices = 0;
        for (int i = 0; i < repeats * 5; ++i) {
            QElapsedTimer t;
            t.start();
            const auto frame = zv::table::celebrationFrame(scene, 0.9 + 0.01 * i);
            vertices = zv::table::celebrationTriangles(frame, scene.unit).size();
            builds.push_back(double(t.nsecsElapsed()) / 1e6);
        }
        const std::string note = "(one celebration frame's triangles, " + std::to_string(vertices) + " vertices)";
        report("build", builds, note.c_str());
    }

    // Idle.
    clock.clear();
    runFor(brief ? 500 : 2000);
    report("idle", clock.frames(), "(frames while nothing changes)");

    // One bet, repeated; the first frame after each.
    std::vector<double> bets;
    for (int i = 0; i < repeats; ++i) {
        QVariantList amounts = gallery->property("bets").toList();
        amounts[2] = 80 + 20 * (i % 2 + 1);
        clock.clear();
        gallery->setProperty("bets", amounts);
        runFor(150);
        if (!clock.frames().empty()) bets.push_back(clock.frames().front());
    }
    report("bet", bets, "(the frame after one change)");

    // Dealing: two cards to each of nine seats, one every 35 ms; each seat
    // unlocks 0.3 s after its last card leaves.
    std::vector<double> dealing;
    for (int i = 0; i < (brief ? 1 : 3); ++i) {
        QVariantList flights;
        for (int id = 0; id < 18; ++id)
            flights << QVariantMap{{QStringLiteral("id"), id}, {QStringLiteral("seat"), id % 9}, {QStringLiteral("round"), id / 9}};
        clock.clear();
        fx->setProperty("flights", flights);
        fx->setProperty("unlocked", QVariantList{});
        fx->setProperty("dealing", true);
        QElapsedTimer t;
        t.start();
        QVariantList unlocked;
        while (t.elapsed() < 18 * 35 + 400) {
            const int launched = std::min<int>(18, int(t.elapsed() / 35) + 1);
            if (fx->property("launched").toInt() != launched) fx->setProperty("launched", launched);
            const int done = std::max<int>(0, int((t.elapsed() - 300) / 35) + 1 - 9);  // seats whose second card landed
            if (done > unlocked.size()) {
                while (unlocked.size() < std::min(done, 9)) unlocked << qint64(unlocked.size());
                fx->setProperty("unlocked", unlocked);
            }
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        fx->setProperty("dealing", false);
        fx->setProperty("flights", QVariantList{});
        fx->setProperty("launched", 0);
        runFor(300);
        dealing.insert(dealing.end(), clock.frames().begin(), clock.frames().end());
    }
    report("dealing", dealing, "(18 cards to 9 seats)");

    // The local player's big win, played live.
    gallery->setProperty("celebrationTime", -1);
    std::vector<double> celebration;
    for (int i = 0; i < (brief ? 1 : 2); ++i) {
        clock.clear();
        fx->setProperty("celebration", QVariantMap{{QStringLiteral("id"), QStringLiteral("bench-%1").arg(i)},
                                                   {QStringLiteral("seats"), QVariantList{0, 4}},
                                                   {QStringLiteral("meWon"), true},
                                                   {QStringLiteral("big"), true},
                                                   {QStringLiteral("start"), zv::Scheduler::shared().now()}});
        runFor(brief ? 1500 : 4200);
        celebration.insert(celebration.end(), clock.frames().begin(), clock.frames().end());
        fx->setProperty("celebration", QVariantMap{});
        runFor(600);
    }
    report("celebration", celebration, brief ? "(1.5 s of a big win)" : "(4.2 s of a big win)");

    clock.clear();
    runFor(brief ? 500 : 2000);
    report("idle after", clock.frames(), "(frames once the effects have ended)");
    return 0;
}
