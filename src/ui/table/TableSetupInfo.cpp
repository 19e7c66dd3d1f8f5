/*
 * Answers the table set-up sheet's questions at the moment of each call: raw texts become enum
 * values and then localised words, and store sizes become ints for QML. It keeps no copies, so the
 * language signal is what tells bindings to ask again. The counts of kept hands and replays go
 * through two accessors that tests can point at their own stores.
 */
#include "ui/table/TableSetupInfo.h"

#include "core/CardGames.h"
#include "holdem/GameMode.h"
#include "platform/AppLanguage.h"
#include "records/HandHistory.h"
#include "records/ReplayStore.h"

#include <limits>

namespace zv::table {

namespace {

// Borrowed pointers: whoever sets them must keep the stores alive until they are set back to null.
HandHistoryStore* handsForTesting = nullptr;
ReplayStore* replaysForTesting = nullptr;

HandHistoryStore& handStore() { return handsForTesting ? *handsForTesting : HandHistoryStore::shared(); }
ReplayStore& replayStore() { return replaysForTesting ? *replaysForTesting : ReplayStore::shared(); }

QString toQString(const std::string& text) { return QString::fromStdString(text); }

int clampedCount(std::size_t count) {
    // Compared before the cast, since a count of 2147483648 does not fit a 32-bit int; it comes
    // out as 2147483647.
    return count > static_cast<std::size_t>(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max()
                                                                           : static_cast<int>(count);
}

}  // namespace

TableSetupInfo::TableSetupInfo(QObject* parent) : QObject(parent) {
    connect(&Localization::shared(), &Localization::languageChanged, this, &TableSetupInfo::languageChanged);
}

QString TableSetupInfo::language() const { return Localization::shared().currentLanguageCode(); }

int TableSetupInfo::handCap() const { return clampedCount(kMaxUnstarredHands); }

int TableSetupInfo::replayCap() const { return clampedCount(ReplayStore::kLimit); }

QString TableSetupInfo::cardTitle(const QString& kind) const {
    const auto value = cardGameKindFromRaw(kind.toStdString());
    return value ? toQString(title(*value)) : QString();
}

QString TableSetupInfo::cardBlurb(const QString& kind) const {
    const auto value = cardGameKindFromRaw(kind.toStdString());
    return value ? toQString(blurb(*value)) : QString();
}

QString TableSetupInfo::structureName(const QString& structure) const {
    const auto value = tournamentStructureFromRaw(structure.toStdString());
    // The zv:: is needed: inside this class the plain name finds the member, which takes a
    // QString, and not the free function.
    return value ? toQString(zv::structureName(*value)) : QString();
}

QString TableSetupInfo::structureBlurb(const QString& structure) const {
    const auto value = tournamentStructureFromRaw(structure.toStdString());
    return value ? toQString(zv::structureBlurb(*value)) : QString();
}

int TableSetupInfo::handsKept() const { return clampedCount(handStore().unstarredCount()); }

int TableSetupInfo::replaysKept() const { return clampedCount(replayStore().allLocked().size()); }

void TableSetupInfo::useStoresForTesting(HandHistoryStore* hands, ReplayStore* replays) {
    handsForTesting = hands;
    replaysForTesting = replays;
}

}  // namespace zv::table
