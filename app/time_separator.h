#pragma once

#include <QString>

// The character after the hours in the user's time format; ":" where there is none.
QString time_separator();
