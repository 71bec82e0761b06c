/*
 * Converts the text of table cells into typed fields and back. NumberReader splits a numeric cell
 * into strings of digits; ToInt works on those digits directly, while ToFloat goes through a
 * double. The converters return an empty optional for a cell they cannot read, and Store then logs
 * it and leaves the field alone. CellText writes the opposite way, in spellings that ReadCell
 * accepts.
 */
#include "tables/cells.h"

#include <cmath>
#include <limits>
#include <optional>

#include <fmt/format.h>

#include "engine/data/numbers.h"
#include "engine/data/strings.h"
#include "engine/world/log.h"

namespace ContentTables {
namespace {

constexpr char kTextSeparator = '|';
constexpr char kIntSeparator = ',';
constexpr std::string_view kCurrencySign = "\u00a4";

/// A number as its cell writes it.
struct Number {
    bool negative = false;
    std::string whole;     // the digits before the point, without group separators
    std::string fraction;  // the digits after it
    std::string exponent;  // with its sign, or empty

    std::optional<double> Value() const {
        // The added zeros put a digit on both sides of the point without changing the value: ".5"
        // becomes "0.50" and "5." becomes "05.0".
        const std::string text = fmt::format("{}0{}.{}0", negative ? "-" : "", whole, fraction);
        const std::optional<double> value = ParseDouble(exponent.empty() ? text : text + "e" + exponent);
        // When parsing fails, this tells too small from too large: "1e-400" ends as zero, "1e400"
        // stays without a value.
        if (value || !IsTiny()) return value;
        return negative ? -0.0 : 0.0;  // too small even for a double: the nearest float is zero
    }

    /// Whether the first significant digit stands behind the point.
    bool IsTiny() const {
        const std::string digits = whole + fraction;
        const size_t first = digits.find_first_not_of('0');
        // For "0.05" the digits are "005" and the first significant one is at index 2, so 1 - 2 +
        // 0 = -1 and the number is tiny. For "5" it is 1 - 0 + 0 = 1, and it is not.
        return first != std::string::npos && std::ssize(whole) - static_cast<long long>(first) + Shift() <= 0;
    }

    /// How far the exponent moves the point; beyond a million it no longer matters.
    long long Shift() const {
        constexpr long long kFar = 1'000'000;
        if (exponent.empty()) return 0;
        const bool down = exponent.front() == '-';
        // The comparison counts as 0 or 1, which drops a leading sign.
        const std::string digits = exponent.substr(exponent.front() == '-' || exponent.front() == '+');
        const size_t first = digits.find_first_not_of('0');
        const long long size = first == std::string::npos ? 0 : std::ssize(digits) - static_cast<long long>(first);
        // Leading zeros are not counted, so "0000000005" is still 5. Longer exponents are capped
        // before std::stoll sees them, since it throws on a value out of range.
        const long long shift = size > 7 ? kFar : std::min(kFar, size ? std::stoll(digits.substr(first)) : 0);
        return down ? -shift : shift;
    }
};

/// Takes one number apart from left to right.
class NumberReader {
public:
    explicit NumberReader(std::string_view text) : m_Rest(text) {}

    std::optional<Number> Read() {
        Number number;
        SkipDecoration();
        const bool inParentheses = Take("(");
        // Parentheses already mean minus, so no sign is looked for: "(5)" is -5, but "(-5)" fails
        // for want of a digit.
        std::string sign = inParentheses ? "-" : TakeSign();
        // White space stands only around the number: "- 5" and "5 -" are no numbers.
        TakeCurrency();
        const bool hasDigits = TakeUnsigned(number);
        TakeCurrency();
        // A sign may follow the number only if none came before: "5-" is -5, while "-5-" leaves a
        // rest and is refused.
        if (sign.empty()) sign = TakeSign();
        if (inParentheses && !Take(")")) return std::nullopt;
        SkipDecoration();
        if (!hasDigits || !m_Rest.empty()) return std::nullopt;
        number.negative = sign == "-";
        return number;
    }

private:
    bool Take(std::string_view piece) {
        if (!m_Rest.starts_with(piece)) return false;
        m_Rest.remove_prefix(piece.size());
        return true;
    }

    std::string TakeAnyOf(std::string_view characters) {
        const std::string taken(m_Rest.substr(0, m_Rest.find_first_not_of(characters)));
        m_Rest.remove_prefix(taken.size());
        return taken;
    }

    std::string TakeDigits() { return TakeAnyOf("0123456789"); }
    std::string TakeSign() { return Take("-") ? "-" : Take("+") ? "+" : ""; }

    /// White space, and the one currency sign that a number may have.
    void SkipDecoration() {
        TakeAnyOf(kSpaces);
        if (TakeCurrency()) TakeAnyOf(kSpaces);
    }

    bool TakeCurrency() {
        // A second currency sign is not taken; it stays in the rest, and Read then refuses the
        // cell.
        if (m_HasCurrency || !Take(kCurrencySign)) return false;
        return m_HasCurrency = true;
    }

    static constexpr std::string_view kSpaces = " \t\n\v\f\r";

    bool TakeUnsigned(Number& number) {
        // After the first digits, commas are dropped wherever they stand: "1,234" and "12,34" both
        // read as 1234.
        number.whole = TakeDigits();
        while (!number.whole.empty() && Take(",")) number.whole += TakeDigits();
        number.fraction = Take(".") ? TakeDigits() : "";
        if (number.whole.empty() && number.fraction.empty()) return false;
        if (!Take("e") && !Take("E")) return true;
        const std::string sign = TakeSign();
        const std::string exponent = TakeDigits();
        number.exponent = sign + exponent;
        // An "e" without digits after it spoils the whole number, so "5e" is refused.
        return !exponent.empty();
    }

    std::string_view m_Rest;
    bool m_HasCurrency = false;
};

/// Read from the digits themselves, so that no rounding makes 7.00000000000000001 whole.
std::optional<int> ToInt(std::string_view cell) {
    const std::optional<Number> number = NumberReader(cell).Read();
    if (!number) return std::nullopt;
    const std::string digits = number->whole + number->fraction;
    const size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos) return 0;
    // Zeros at both ends are cut. "1200.0" leaves "12" with four whole digits, and the loop below
    // brings it back to 1200; "1.5e1" leaves "15" with two and gives 15.
    const std::string significant = digits.substr(first, digits.find_last_not_of('0') + 1 - first);
    const long long wholeDigits = std::ssize(number->whole) - static_cast<long long>(first) + number->Shift();
    constexpr long long kMostDigits = 10;
    // More significant digits than whole ones means a fraction: "0.5" has one against none. The
    // limit of ten digits keeps std::stoll and the loop within a long long, and leaves the exact
    // range to the check at the end.
    if (wholeDigits < std::ssize(significant) || wholeDigits > kMostDigits) return std::nullopt;

    long long value = std::stoll(significant);
    for (long long i = std::ssize(significant); i < wholeDigits; ++i) value *= 10;
    if (number->negative) value = -value;
    // Checked after the sign is applied, because -2147483648 fits an int and 2147483648 does not.
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(value);
}

std::optional<float> ToFloat(std::string_view cell) {
    using Limits = std::numeric_limits<float>;
    const std::string word = Trim(cell);
    if (word == "Infinity") return Limits::infinity();
    if (word == "-Infinity") return -Limits::infinity();
    if (word == "NaN") return Limits::quiet_NaN();

    const std::optional<Number> number = NumberReader(cell).Read();
    const std::optional<double> value = number ? number->Value() : std::nullopt;
    // "1e39" fits a double but not a float and is refused; an infinity comes only from the exact
    // words above.
    if (!value || std::isinf(static_cast<float>(*value))) return std::nullopt;
    return static_cast<float>(*value);
}

std::optional<bool> ToBool(std::string_view cell) {
    // Null characters become spaces first, so that Trim removes them at the ends. One inside the
    // word leaves a gap, and the cell is refused.
    const std::string word = ToLower(Trim(ReplaceAll(cell, std::string(1, '\0'), " ")));
    if (word != "true" && word != "false") return std::nullopt;
    return word == "true";
}

template <class T>
void Store(std::optional<T> value, T& field, std::string_view column, std::string_view cell, std::string_view kind) {
    if (value) {
        field = *value;
    } else {
        Log::Error("Failed To Convert _{} string: {} to {}", column, cell, kind);
    }
}

template <class T>
void ReadList(std::string_view column, std::string_view cell, char separator, std::vector<T>& field) {
    // The element is added before its piece is read, so a bad piece keeps its place: "1,x,3" logs
    // one error and gives 1, 0, 3. Elements already in the field stay.
    for (const std::string& piece : Split(cell, separator, false)) ReadCell(column, piece, field.emplace_back());
}

}  // namespace

void ReadCell(std::string_view column, std::string_view cell, int& field) {
    Store(ToInt(cell), field, column, cell, "int");
}

void ReadCell(std::string_view column, std::string_view cell, float& field) {
    Store(ToFloat(cell), field, column, cell, "float");
}

void ReadCell(std::string_view column, std::string_view cell, bool& field) {
    Store(ToBool(cell), field, column, cell, "bool");
}

void ReadCell(std::string_view, std::string_view cell, std::string& field) {
    field = Trim(cell);
}

void ReadCell(std::string_view column, std::string_view cell, std::vector<std::string>& field) {
    ReadList(column, cell, kTextSeparator, field);
}

void ReadCell(std::string_view column, std::string_view cell, std::vector<int>& field) {
    ReadList(column, cell, kIntSeparator, field);
}

std::string CellText(int field) {
    return std::to_string(field);
}

std::string CellText(float field) {
    // These words are the ones ToFloat looks for, so special values survive being written and read
    // again.
    if (std::isnan(field)) return "NaN";
    if (std::isinf(field)) return field > 0 ? "Infinity" : "-Infinity";
    return FormatFloat(field);
}

std::string CellText(bool field) {
    return field ? "True" : "False";
}

std::string CellText(const std::string& field) {
    return field;
}

std::string CellText(const std::vector<std::string>& field) {
    return Join(field, std::string(1, kTextSeparator));
}

std::string CellText(const std::vector<int>& field) {
    return fmt::to_string(fmt::join(field, std::string(1, kIntSeparator)));
}

}  // namespace ContentTables
