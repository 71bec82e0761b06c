#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

/// Typed, read-only views of the sheets. The build generates a `Table_<Sheet>` for each: see docs/sheets.md.
namespace ContentTables {

class ITableRow {
public:
    virtual ~ITableRow() = default;
    /// The column's value as text; empty when no column has exactly that name.
    virtual std::string GetStringData(std::string_view columnName) const = 0;
};

class ITableDB {
public:
    virtual ~ITableDB() = default;
    virtual const ITableRow* GetGenRow(std::string_view rowId) const = 0;
};

/// What every row class offers beside its fields.
class TableRow : public ITableRow {
public:
    int Length() const { return static_cast<int>(Columns().size()); }
    /// Empty for an index outside the columns.
    virtual std::string GetStringDataByIndex(int index) const = 0;
    std::string Item(int index) const { return GetStringDataByIndex(index); }
    std::string GetStringData(std::string_view columnName) const override;
    /// "{name : Village} {health : 1200} "
    std::string ToString() const;

private:
    virtual std::span<const std::string_view> Columns() const = 0;
};

/// The row that a number, or a text holding an id or a number, stands for. A miss is logged.
std::optional<int> FindRowIndex(const std::vector<std::string>& rowNames, int value);
std::optional<int> FindRowIndex(const std::vector<std::string>& rowNames, std::string_view rowId);

/// What every table class offers. Lookups answer null, and log an error, when there is no such row.
template <class Row, class Ids>
class Table : public ITableDB {
public:
    using rowIds = Ids;

    const Row* GetRow(rowIds id) const { return RowAt(FindRowIndex(rowNames, static_cast<int>(id))); }
    const Row* GetRow(std::string_view rowId) const { return RowAt(FindRowIndex(rowNames, rowId)); }
    const ITableRow* GetGenRow(rowIds id) const { return GetRow(id); }
    const ITableRow* GetGenRow(std::string_view rowId) const override { return GetRow(rowId); }

    std::vector<std::string> rowNames;
    std::vector<Row> Rows;

protected:
    /// Each line of the sheet is a row's id followed by its cells.
    template <std::size_t Width, std::size_t Height>
    explicit Table(const std::array<const char*, Width> (&sheet)[Height]) {
        for (const auto& line : sheet) {
            rowNames.emplace_back(line.front());
            Rows.push_back(std::make_from_tuple<Row>(line));
        }
    }

private:
    const Row* RowAt(std::optional<int> index) const { return index ? &Rows[*index] : nullptr; }
};

}  // namespace ContentTables
