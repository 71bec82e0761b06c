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

/// Takes one number apart from left to right.
class NumberReader {
public:
    explicit NumberReader(std::string_view text) : m_Rest(text) {}

    std::optional<double> Read() {
        SkipDecoration();
        const bool inParentheses = Take("(");
        std::string sign = inParentheses ? "-" : TakeSign();
        SkipDecoration();
        const std::optional<std::string> digits = TakeUnsigned();
        SkipDecoration();
        if (sign.empty()) sign = TakeSign();
        if (inParentheses && !Take(")")) return std::nullopt;
        SkipDecoration();
        if (!digits || !m_Rest.empty()) return std::nullopt;
        return ParseDouble(sign + *digits);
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
        constexpr std::string_view kSpaces = " \t\n\v\f\r";
        TakeAnyOf(kSpaces);
        m_HasCurrency = m_HasCurrency || Take(kCurrencySign);
        TakeAnyOf(kSpaces);
    }

    std::optional<std::string> TakeUnsigned() {
        std::string whole = TakeDigits();
        while (!whole.empty() && Take(",")) whole += TakeDigits();
        const std::string fraction = Take(".") ? TakeDigits() : "";
        if (whole.empty() && fraction.empty()) return std::nullopt;

        const std::string number = fmt::format("0{}.{}0", whole, fraction);
        if (!Take("e") && !Take("E")) return number;
        const std::string sign = TakeSign();
        const std::string exponent = TakeDigits();
        if (exponent.empty()) return std::nullopt;
        return number + "e" + sign + exponent;
    }

    std::string_view m_Rest;
    bool m_HasCurrency = false;
};

std::optional<int> ToInt(std::string_view cell) {
    const std::optional<double> value = NumberReader(cell).Read();
    if (!value || *value != std::trunc(*value)) return std::nullopt;
    if (*value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(*value);
}

std::optional<float> ToFloat(std::string_view cell) {
    using Limits = std::numeric_limits<float>;
    const std::string word = Trim(cell);
    if (word == "Infinity") return Limits::infinity();
    if (word == "-Infinity") return -Limits::infinity();
    if (word == "NaN") return Limits::quiet_NaN();

    const std::optional<double> value = NumberReader(cell).Read();
    if (!value || std::isinf(static_cast<float>(*value))) return std::nullopt;
    return static_cast<float>(*value);
}

std::optional<bool> ToBool(std::string_view cell) {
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
