/*
 * Turns the glyphs of each equation into what a front end draws and speaks. A glyph is tried as a
 * sign first, then as a picture, and what is neither is kept as a plain number. The solved
 * argument is used only as a flag for digit_glyph_picture.
 */
#include "task_view.h"

#include "equation_layout.h"
#include "picture_ids.h"
#include "picture_names.h"

namespace raz {

std::string_view spoken_sign(char sign)
{
    switch (sign) {
    case '+':
        return "plus";
    case '-':
        return "minus";
    case '=':
        return "gleich";
    default:
        return {};
    }
}

std::vector<std::vector<TTaskGlyphView>> task_view(const TGameState& s, TSolvedDigits solved)
{
    std::vector<std::vector<TTaskGlyphView>> lines;
    for (int line = 1; line <= kEquationCount; ++line) {
        std::vector<TTaskGlyphView> glyphs;
        for (const TTaskGlyph& g : equation_glyphs(s, line)) {
            TTaskGlyphView view;
            if (g.kind == TTaskGlyph::TKind::sign) {
                view.sign = g.sign;
                view.spoken = spoken_sign(g.sign);
                view.at = g.at;
            } else if (const auto picture = digit_glyph_picture(s, g, solved == TSolvedDigits::as_digits)) {
                view.picture = picture->id;
                view.size = picture_size(picture->id).value_or(0);
                view.name = picture_name(picture->id);
                // Here the place comes from the picture, not from the glyph as in the other two
                // branches.
                view.at = picture->at;
            } else {
                // Both picture and sign stay 0 here, so a front end has only name to show.
                view.name = std::to_string(g.digit);
                view.at = g.at;
            }
            glyphs.push_back(std::move(view));
        }
        lines.push_back(std::move(glyphs));
    }
    return lines;
}

}  // namespace raz
