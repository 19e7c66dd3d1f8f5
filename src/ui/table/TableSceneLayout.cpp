#include "ui/table/TableSceneLayout.h"

#include "holdem/session/TableSceneGeometry.h"

namespace zv::table {

namespace {

std::optional<std::int64_t> indexOf(int seat, int count, int mySeat) {
    return scene::displayIndex(seat, count, mySeat < 0 ? std::nullopt : std::optional<std::int64_t>(mySeat));
}

}  // namespace

QVariantMap TableSceneLayout::stage(double width, double height) const {
    const auto g = scene::StageGeometry::of(width, height);
    return {{QStringLiteral("unit"), g.unit},
            {QStringLiteral("portrait"), g.portrait},
            {QStringLiteral("railWidth"), g.railWidth},
            {QStringLiteral("railHeight"), g.railHeight},
            {QStringLiteral("dealerPoint"), g.dealerPoint},
            {QStringLiteral("tableCentre"), g.tableCentre},
            {QStringLiteral("dealerRoom"), g.dealerRoom},
            {QStringLiteral("boardCardWidth"), g.boardCardWidth()}};
}

QPointF TableSceneLayout::seatPoint(double width, double height, int seat, int count, int mySeat) const {
    const auto d = indexOf(seat, count, mySeat);
    if (!d) return {-1, -1};
    return scene::StageGeometry::of(width, height).seatPoint(*d, count);
}

QPointF TableSceneLayout::chipPoint(double width, double height, int seat, int count, int mySeat) const {
    const auto d = indexOf(seat, count, mySeat);
    if (!d) return {-1, -1};
    return scene::StageGeometry::of(width, height).chipPoint(*d, count);
}

}  // namespace zv::table
