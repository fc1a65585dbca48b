#pragma once

#include <QPoint>
#include <QString>

#include "engine/game_state.h"
#include "table_geometry.h"
#include "table_scene.h"
#include "texts.h"

namespace kirra {

bool contains(const Rect& r, const QPoint& p);

// The hover text of the table at a point: the boards, the round panel and the result box.
QString tableHint(const GameState& state, const TableScene& scene, const TableGeometry& geometry,
                  const Texts& texts, const QPoint& pos);

}  // namespace kirra
