#pragma once

#include "state.h"

#include <QPointF>

#include <functional>

class QPainter;

namespace raz {

// How an equation's digits show: solved ones as their digit pictures (the task panel during
// play), or every digit as its symbol, as dealt (a worksheet).
enum class TSolvedDigits { as_digits, as_symbols };

// Puts picture id with its top-left corner at a point: from the screen's cache of renderings
// or, on paper, from its vector record.
using TPictureDrawer = std::function<void(QPainter& painter, const QPointF& at, int id)>;

// The ten equations of a puzzle as the task panel lays them out, from a top-left origin: the
// digits as pictures, the signs as text in the painter's font and pen. Throws TPictureError
// for a number that is no digit (only an edited example list can hold one).
void draw_equations(QPainter& painter, const TGameState& s, const QPointF& origin, TSolvedDigits solved,
                    const TPictureDrawer& draw_picture_at);

}  // namespace raz
