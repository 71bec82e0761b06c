#pragma once

#include <string>

#include "cards/data/card_types.h"

/// A command tag such as "GET_Souls_RandomFlat_20_50", taken apart.
struct CommandTag {
    enum class Status { Unknown, Malformed, Valid };
    enum class Verb { Get, Upgrade, TextOnly };
    enum class Target { Card, Relic, Souls, Health, MaxHealth, Other };
    enum class Mode { Preset, Draft, Random, RandomShown, Choose, Flat, Ratio, RatioCurrent, RatioMax, Other };

    static CommandTag Parse(const std::string& tag);

    bool Grants(Target what) const { return status == Status::Valid && verb == Verb::Get && target == what; }
    bool IsPreviewable() const { return mode == Mode::Preset || mode == Mode::RandomShown; }

    Status status = Status::Unknown;
    std::string name;  ///< As the vocabulary has it, with its X and Y.
    Verb verb = Verb::TextOnly;
    Target target = Target::Other;
    Mode mode = Mode::Other;
    KM_CardType cardType = KM_CardType::ALL;
    bool forced = false;
    bool hasTier = false;
    bool isRange = false;  ///< The amount is drawn between x and y.
    int x = 0;             ///< The amount or the tier; tier 0 is any.
    int y = 0;
    std::string id;
};

/// The id in a tag that ends in "_Preset_X". It may itself contain "_".
std::string PresetId(const std::string& tag);
