// Opens a stored replay the way the replay screens do, for measuring the
// memory it takes (run it under /usr/bin/time -v; not a Google benchmark).
//
//   replay-peak write <folder>          stores the largest logs the readers
//                                       accept (LargestReplays.h), one per game,
//                                       in <folder>/Replays
//   replay-peak open <game> <folder>    opens the newest stored log of the
//                                       game (bigtwo, doudizhu or blackjack)
//                                       in its replay model and shows every
//                                       frame once, first to last
//   replay-peak none <folder>           does everything but open a log: the
//                                       process's own share of the figure

#include "LargestReplays.h"

#include "games/bigtwo/session/BigTwoReplayStore.h"
#include "games/bigtwo/view/BigTwoReplayModel.h"
#include "games/doudizhu/session/DouDizhuReplayStore.h"
#include "games/doudizhu/view/DouDizhuReplayModel.h"
#include "games/twentyone/session/BlackjackReplayStore.h"
#include "games/twentyone/view/BlackjackReplayModel.h"
#include "platform/AppData.h"
#include "platform/ManualScheduler.h"
#include "records/ReplayStore.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstring>

namespace {

// Shows every frame and reads what the screen reads of it.
template <class Model>
int showEveryFrame(Model& model) {
    if (!model.loaded()) {
        std::fprintf(stderr, "not opened: %s\n", model.problem().toUtf8().constData());
        return 1;
    }
    std::size_t characters = 0;
    for (int i = 0; i < model.frameCount(); ++i) {
        model.setIndex(i);
        characters += static_cast<std::size_t>(model.eventLine().size());
        characters += static_cast<std::size_t>(model.seats().size());
    }
    std::printf("%d frames (%zu)\n", model.frameCount(), characters);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: replay-peak write|none <folder> | open <game> <folder>\n");
        return 2;
    }
    const bool open = std::strcmp(argv[1], "open") == 0 && argc == 4;
    zv::appdata::setFolderForTesting(QString::fromLocal8Bit(open ? argv[3] : argv[2]));
    zv::ReplayStore& store = zv::ReplayStore::shared();
    zv::installBigTwoReplayReader(store);
    store.setHeaderReader(zv::CardGameKind::douDizhu, zv::readDouDizhuReplayHeader);
    zv::twentyone::installBlackjackReplayReader(store);

    if (std::strcmp(argv[1], "write") == 0) {
        zv::saveBigTwo(store, zv::bench::largestBigTwoLog());
        zv::saveDouDizhu(store, zv::bench::largestDouDizhuLog());
        zv::twentyone::saveBlackjack(store, zv::bench::largestBlackjackLog());
        std::printf("%zu logs in %s\n", store.allLocked().size(), store.folder().toUtf8().constData());
        return 0;
    }
    if (std::strcmp(argv[1], "none") == 0) return 0;
    if (!open) return 2;

    zv::ManualScheduler scheduler;
    const std::string game = argv[2];
    if (game == "bigtwo") {
        zv::ui::BigTwoReplayModel model(scheduler, {});
        model.openStored({});
        return showEveryFrame(model);
    }
    if (game == "doudizhu") {
        zv::ui::DouDizhuReplayModel model(scheduler, {});
        model.openStored({});
        return showEveryFrame(model);
    }
    if (game == "blackjack") {
        zv::ui::BlackjackReplayModel model(scheduler, {});
        model.openStored({});
        return showEveryFrame(model);
    }
    std::fprintf(stderr, "unknown game %s\n", game.c_str());
    return 2;
}
