#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ContentTables {

/// Turns a cell's text into a field, whatever the locale. A cell that does not parse is logged and leaves the field
/// as it was; a bad piece of a list of integers adds a 0.
///
/// Numbers may be written as a spreadsheet shows them: "1,000", "5-", "(5)", "1.5e1".
void ReadCell(std::string_view column, std::string_view cell, int& field);
void ReadCell(std::string_view column, std::string_view cell, float& field);
void ReadCell(std::string_view column, std::string_view cell, bool& field);
void ReadCell(std::string_view column, std::string_view cell, std::string& field);
void ReadCell(std::string_view column, std::string_view cell, std::vector<std::string>& field);
void ReadCell(std::string_view column, std::string_view cell, std::vector<int>& field);

std::string CellText(int field);
std::string CellText(float field);
std::string CellText(bool field);
std::string CellText(const std::string& field);
/// Lists read as in a sheet: texts joined by "|", integers by ",".
std::string CellText(const std::vector<std::string>& field);
std::string CellText(const std::vector<int>& field);

}  // namespace ContentTables
