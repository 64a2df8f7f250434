#pragma once

#include <string>
#include <vector>

namespace raz {

// The two stored examples as the items of the window's hidden list box LB1, from which the
// example loader reads them: per example a marker "[n", the operand radio items and ten
// equations of four items.
const std::vector<std::string>& example_list();

}  // namespace raz
