#pragma once

#include <cstdint>
#include <string>

namespace raz {

enum class TMouseButton { left, right, middle };
enum class TOperandGroup { first, second };

// What the game needs of its window: the labels, the two panels, the clock timer,
// the modal closing message and the two operand radio groups.
class TGameWindow {
public:
    virtual ~TGameWindow() = default;

    virtual void write_error_label(int32_t error_count) = 0;
    virtual void write_score_label(int32_t score) = 0;
    virtual void write_clock_label(int64_t elapsed_ms) = 0;
    virtual void redraw_task_panel() = 0;
    // Also writes the score label.
    virtual void redraw_answer_panel() = 0;
    // Enabling a running clock leaves its ticks in their rhythm.
    virtual void set_clock_enabled(bool enabled) = 0;
    // Modal: returns once the player has closed the message. Lines end in CR LF.
    virtual void show_message(const std::string& text) = 0;
    // Selected item index of r_1operator or r_2operator: 0 for "1", 1 for "2", -1 for none.
    virtual int operand_item(TOperandGroup group) const = 0;
    virtual void set_operand_item(TOperandGroup group, int index) = 0;
};

// Uniform pseudo-random numbers.
class TRandomSource {
public:
    virtual ~TRandomSource() = default;
    // An integer in 0..n - 1, for n >= 1.
    virtual int32_t next_int(int32_t n) = 0;
    // A real in [0, 1).
    virtual double next_real() = 0;
};

// Milliseconds on a clock that only moves forward.
class TTimeSource {
public:
    virtual ~TTimeSource() = default;
    virtual int64_t now_ms() = 0;
};

struct TGamePorts {
    TGameWindow& window;
    TRandomSource& random;
    TTimeSource& time;
};

}  // namespace raz
