#include "example_list.h"

namespace raz {

const std::vector<std::string>& example_list()
{
    static const std::vector<std::string> items{
        // Example 0: the marker and the operand settings, then a, b, c and the operator
        // (1 for minus) of each equation.
        "[0", "0", "0",
        "2", "1", "1", "1",
        "3", "2", "1", "1",
        "5", "2", "3", "1",
        "2", "5", "7", "0",
        "3", "0", "3", "1",
        "6", "4", "2", "1",
        "3", "4", "7", "0",
        "8", "7", "15", "0",
        "9", "7", "2", "1",
        "2", "1", "3", "0",
        // Example 1: the marker and the operand settings, then a, b, c and the operator
        // (1 for minus) of each equation.
        "[1", "1", "1",
        "15", "15", "0", "1",
        "74", "16", "90", "0",
        "36", "98", "134", "0",
        "7", "7", "14", "0",
        "19", "30", "49", "0",
        "44", "60", "104", "0",
        "42", "21", "21", "1",
        "76", "93", "169", "0",
        "48", "17", "31", "1",
        "5", "50", "55", "0",
        // The end of the list.
        "[#",
    };
    return items;
}

}  // namespace raz
