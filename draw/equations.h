#pragma once

#include "state.h"
#include "task_view.h"

#include <QPointF>

#include <functional>

class QPainter;

namespace raz {

// Puts picture id with its top-left corner at a point: from the screen's cache of renderings
// or, on paper, from its vector record.
using TPictureDrawer = std::function<void(QPainter& painter, const QPointF& at, int id)>;

// The ten equations of a puzzle as the task panel lays them out (task_view), from a top-left
// origin: the digits as pictures, the signs as text in the painter's font and pen. Throws
// TPictureError for a number that is no digit (only an edited example list can hold one).
void draw_equations(QPainter& painter, const TGameState& s, const QPointF& origin, TSolvedDigits solved,
                    const TPictureDrawer& draw_picture_at);

// A sign of an equation: text whose top-left corner is at the point.
void draw_sign(QPainter& painter, const QPointF& at, char sign);

}  // namespace raz
