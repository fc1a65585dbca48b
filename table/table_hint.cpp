/*
 * Picks the hover text for a point by testing the table's regions in order: the two boards, the
 * result box while it is shown, then the round panel. Nothing is returned while the table is
 * inactive or outside these regions.
 */
#include "table_hint.h"

namespace kirra {

bool contains(const Rect& r, const QPoint& p) {
    // A point with x at right() or y at bottom() counts as outside.
    return p.x() >= r.left && p.x() < r.right() && p.y() >= r.top && p.y() < r.bottom();
}

QString tableHint(const GameState& s, const TableScene& scene, const TableGeometry& geometry, const Texts& texts,
                  const QPoint& pos) {
    if (!s.tableActive) return {};
    for (int seat : {1, 2})
        if (contains(geometry.board(seat), pos)) return texts(seat == s.firstHand ? Word::FirstHand : Word::Dealer);
    if (scene.resultBox && contains(geometry.resultBox(), pos)) return texts(Word::MarginForecast);
    // Tournament games count out of 1 and others out of 25, for example "Game: 3 / 25".
    if (contains(geometry.roundPanel(), pos))
        return texts(Word::Game) + ": " + QString::number(s.gameNumber) + " / " +
               QString::number(isTournamentGame(s.mode) ? 1 : 25);
    return {};
}

}  // namespace kirra
