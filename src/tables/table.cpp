/*
 * Turns names and numbers into positions: a column name into one cell of a row, and a row id or
 * number into the index that a table's lookups then use. Both searches share one linear scan that
 * reports a miss as the list's size, so a miss falls just outside the valid range instead of
 * naming an entry.
 */
#include "tables/table.h"

#include <algorithm>

#include "engine/data/numbers.h"
#include "engine/data/strings.h"
#include "engine/world/log.h"

namespace ContentTables {
namespace {

/// The size of the list when the name is not in it.
int PositionOf(const auto& names, std::string_view name) {
    return static_cast<int>(std::find(names.begin(), names.end(), name) - names.begin());
}

}  // namespace

std::string TableRow::GetStringData(std::string_view columnName) const {
    // An unknown name becomes the index Length(), which is outside the columns and so gives empty
    // text.
    return GetStringDataByIndex(PositionOf(Columns(), columnName));
}

std::string TableRow::ToString() const {
    std::string text;
    for (int i = 0; i < Length(); ++i) text += fmt::format("{{{} : {}}} ", Columns()[i], GetStringDataByIndex(i));
    return text;
}

std::optional<int> FindRowIndex(const std::vector<std::string>& rowNames, int value) {
    if (value >= 0 && value < std::ssize(rowNames)) return value;
    Log::Error("{} not found: the table has {} rows", value, rowNames.size());
    return std::nullopt;
}

std::optional<int> FindRowIndex(const std::vector<std::string>& rowNames, std::string_view rowId) {
    const std::string name = Trim(rowId);
    // A number wins over a name: "2" means the third row even if some row is called "2".
    const int index = ParseInt(name).value_or(PositionOf(rowNames, name));
    if (index >= 0 && index < std::ssize(rowNames)) return index;
    Log::Error("{} is not a member of the rowIds enumeration.", rowId);
    return std::nullopt;
}

}  // namespace ContentTables
