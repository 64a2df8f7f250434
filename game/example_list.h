#pragma once

#include <string>
#include <vector>

namespace raz {

// The two stored examples as the items of the example list, from which the example loader
// reads them: per example a marker "[n", its two operand settings (0 for one digit, 1 for
// two) and ten equations of four items.
const std::vector<std::string>& example_list();

}  // namespace raz
