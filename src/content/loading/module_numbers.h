#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/data/json.h"

class KM_SO_Module;

/// How one number of a module's entry is read. Whatever it may not be is named, and a stand-in is used instead:
/// the same rule reads a file, names its mistakes once at load and keeps the editors from saving them.
struct NumberRule {
    enum class Form {
        Whole,        ///< A whole number from 0, written as a number or a text.
        Decimal,      ///< Any number within the bound either way, written as a number or a text.
        DecimalText,  ///< Digits with at most one point or comma, as the editors write decimals.
    };
    Form form;
    int largest;
    bool isRequired = false;
    int fallback = 0;  ///< What stands in for a value that is missing or cannot be read.
    int smallest = 0;  ///< Of a whole number; any other number may go as far below 0 as above.
};

/// The bound of tiers and of counts that make the game create so many of something.
inline constexpr int kLargestCount = 100;
/// Leaves room for the game's sums and products within 32 bits.
inline constexpr int kLargestNumber = 1'000'000;

inline constexpr NumberRule kWholeNumber{NumberRule::Form::Whole, kLargestNumber};
inline constexpr NumberRule kCountNumber{NumberRule::Form::Whole, kLargestCount};
inline constexpr NumberRule kDecimalNumber{NumberRule::Form::Decimal, kLargestNumber};
inline constexpr NumberRule kRequiredDecimal{NumberRule::Form::DecimalText, kLargestNumber, true};
inline constexpr NumberRule kRequiredWhole{NumberRule::Form::Whole, kLargestNumber, true};
inline constexpr NumberRule kRequiredCount{NumberRule::Form::Whole, kLargestCount, true};
/// A pinned passage's sector: the first when left out. Sectors count from 1.
inline constexpr NumberRule kPinSector{NumberRule::Form::Whole, kLargestNumber, false, 1, 1};
/// The sector of a block of enemy relics, counted from 1.
inline constexpr NumberRule kSectorNumber{NumberRule::Form::Whole, kLargestNumber, true, 0, 1};
/// A chance written as a percentage.
inline constexpr NumberRule kPercentage{NumberRule::Form::DecimalText, 100, true};

struct NumberReading {
    double value;
    /// Empty, or what is wrong and what the game uses instead: `is "three", not a whole number: the game uses 0`.
    std::string problem;
};

/// A missing value, or an empty text, is read as left out.
NumberReading ReadNumber(const Json& value, const NumberRule& rule);
/// The problem with the key in front, as the log and the editors show it; empty when there is none.
std::string NumberProblem(const std::string& key, const Json& value, const NumberRule& rule);
/// A text typed into an editor, read as the loader will read it once it is saved.
std::string TypedNumberProblem(const std::string& key, const std::string& typed, const NumberRule& rule);

/// The rule of a number at `key` of the objects at `path` ("" for the entry itself) of a content file.
const NumberRule& NumberRuleOf(std::string KM_SO_Module::*file, std::string_view key, std::string_view path = "");

/// For the "data" of one content file before and after an editor's change: each number that the loader names in the
/// file and that the change would replace with the very stand-in that the game uses for it, as
/// `<file>, <entry>: <problem>`. Such a save would turn the mistake into a value in silence.
std::vector<std::string> StandInsWrittenBack(std::string KM_SO_Module::*file, const Json& before, const Json& after);

/// A yes-or-no value: true when written true, in any letter case, or as a number other than 0. Any other word reads
/// as false; this names it, and is empty for what reads as meant.
std::string FlagProblem(const Json& value);
