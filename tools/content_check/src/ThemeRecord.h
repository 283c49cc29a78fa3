#pragma once
// One theme record of a pack's themes.json, as the content check reads it.

#include <string>

#include "Contrast.h"

namespace wp::content {

struct ThemeRecord {
    std::string type;          // BASE, DIFFICULT, LAW, MED, FINANCE or SPORT
    int totalCardsCount = 0;
    Rgba cardBgColor{};
    Rgba selectedWordColor{};
    Rgba selectedTextColor{};
    Rgba textColor{};
    int line = 1;              // line of the record's "type" in themes.json
};

}  // namespace wp::content
