#pragma once

// Where everything stands on a worksheet page, in sheet units: the task panel's pixels, so
// that the equations keep the places they have on screen. A page scales the sheet to fit.

#include <QMarginsF>
#include <QPageSize>
#include <QRectF>
#include <QTransform>

class QLocale;

namespace raz {

inline constexpr double kSheetWidth = 478;     // the task panel's width
inline constexpr double kSheetHeight = 690;

// The puzzle page: heading, "Name: ... Datum: ...", the ten equations, then the table of the
// ten pictures, each with an empty box for its digit.
inline constexpr QRectF kHeadingRect{0, 0, kSheetWidth, 40};
inline constexpr QRectF kNameLineRect{0, 44, kSheetWidth, 28};
inline constexpr double kEquationsTop = 80;   // the panel's origin: its glyphs keep their places
inline constexpr QRectF kTableCaptionRect{0, 530, kSheetWidth, 28};
inline constexpr double kTableTop = 566;
// The solution page: its heading, then the same table with the digits filled in, and the ten
// equations in numbers, for checking a sheet at a glance.
inline constexpr double kSolutionTableTop = 80;
inline constexpr QRectF kSolvedCaptionRect{0, 220, kSheetWidth, 28};

// The place of equation 1..10 in numbers on the solution page: two columns of five.
QRectF solved_equation_rect(int line);

// The 32 × 32 place of symbol 0..9 in the table (two rows of five), and its digit box beside
// it; table_top is kTableTop or kSolutionTableTop.
QRectF table_picture_place(int symbol, double table_top);
QRectF table_digit_box(int symbol, double table_top);

// Maps the sheet onto a page's paint rectangle (device units): as large as fits, centred
// from left to right, at the top.
QTransform sheet_to_page(const QRectF& paint_rect);

// The paper of the locale's country: Letter in North America and a few countries of Latin
// America and Asia that use it, A4 everywhere else.
QPageSize::PageSizeId paper_for(const QLocale& locale);

// The margins of a worksheet written as PDF, in millimetres.
inline constexpr QMarginsF kPdfMarginsMm{15, 15, 15, 15};

}  // namespace raz
