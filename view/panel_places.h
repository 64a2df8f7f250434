#pragma once

// The window's and its panels' measures, and where the panels draw what they show, in pixels
// of each panel from its top-left corner: the design's places, which every front end draws at
// (scaled as its screen needs).

namespace raz {

// The window's client area: the two panels side by side above the control strip.
inline constexpr int kWindowWidth = 1032;
inline constexpr int kWindowHeight = 626;

struct TPanelPoint {
    int x = 0;
    int y = 0;
    bool operator==(const TPanelPoint&) const = default;
};

struct TPanelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const TPanelRect&) const = default;
};

inline constexpr int kTaskPanelWidth = 478;
inline constexpr int kAnswerPanelWidth = 550;
inline constexpr int kPanelHeight = 473;

// The answer panel, row 1..10: the row's symbol, at its left, and the 40 × 40 place of each
// cell of columns 0..10 (10 is the help), touching each other; rows are 42 apart.
inline constexpr int kGridRowPitch = 42;
inline constexpr int kGridCellSize = 40;
// The cells of column 0 begin here; row r's cells begin kGridRowPitch * r + kGridTop down.
inline constexpr int kGridLeft = 80;
inline constexpr int kGridTop = -20;

inline constexpr TPanelPoint grid_symbol_place(int row)
{
    return {20, kGridRowPitch * row - 16};
}

inline constexpr TPanelRect grid_cell_place(int row, int column)
{
    return {kGridLeft + kGridCellSize * column, kGridRowPitch * row + kGridTop, kGridCellSize, kGridCellSize};
}

}  // namespace raz
