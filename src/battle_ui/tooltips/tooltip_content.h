#pragma once

#include <string>
#include <variant>

class KM_SO_CardData;
class KM_SO_RelicData;

/// One text box. An empty flavour line is not shown.
struct KM_TooltipTextContent {
    std::string title{};
    std::string desc{};
    std::string flavor{};
};

/// The large picture of one card or one relic.
struct KM_TooltipCardContent {
    bool showManaCost = true;
    KM_SO_CardData* cardData = nullptr;
    KM_SO_RelicData* relicData = nullptr;
};

using KM_TooltipContent = std::variant<KM_TooltipTextContent, KM_TooltipCardContent>;
