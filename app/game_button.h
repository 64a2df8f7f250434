#pragma once

#include "moves.h"

#include <Qt>

#include <optional>

// The game's kind of a mouse button, for presses on the answer panel by mouse or finger;
// nothing for buttons the game does not know.
inline std::optional<raz::TMouseButton> game_button(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return raz::TMouseButton::left;
    case Qt::RightButton:
        return raz::TMouseButton::right;
    case Qt::MiddleButton:
        return raz::TMouseButton::middle;
    default:
        return std::nullopt;
    }
}
