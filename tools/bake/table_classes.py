#!/usr/bin/env python3
"""Writes a C++ header for each sheet, and one source file for them all. usage: table_classes.py OUT_FOLDER SHEET..."""

import json
import sys
from pathlib import Path
from string import Template

import sheets
from oven import BakeError, write_if_changed

FIELD_TYPES = {"int": "int", "float": "float", "bool": "bool", "text": "std::string",
               "texts": "std::vector<std::string>", "ints": "std::vector<int>"}

HEADER = Template("""\
// Generated from assets/sheets/$sheet.csv.
#pragma once

#include "tables/table.h"

namespace ContentTables {

class ${table}Row final : public TableRow {
public:
    ${table}Row($parameters);
    std::string GetStringDataByIndex(int index) const override;

    $fields

private:
    std::span<const std::string_view> Columns() const override;
};

enum class ${table}RowIds : int {
    $ids
};

class $table final : public Table<${table}Row, ${table}RowIds> {
public:
    /// Built on first use.
    static const $table& Instance();

private:
    struct Nested$table;
    $table();
};

}  // namespace ContentTables
""")

SOURCE = Template("""
#include "tables/$header"

namespace ContentTables {

${table}Row::${table}Row($parameters) {
    $reads
}

std::string ${table}Row::GetStringDataByIndex(int index) const {
    switch (index) {
        $cases
        default: return {};
    }
}

std::span<const std::string_view> ${table}Row::Columns() const {
    static constexpr std::string_view kNames[] = {$names};
    return kNames;
}

constexpr std::array<const char*, $width> k${sheet}Sheet[] = {
    $lines
};

$table::$table() : Table(k${sheet}Sheet) {}

struct $table::Nested$table {
    const $table instance;
};

const $table& $table::Instance() {
    static const Nested$table holder;
    return holder.instance;
}

}  // namespace ContentTables
""")


def literals(texts):
    return ", ".join(json.dumps(text, ensure_ascii=False) for text in texts)


def pieces_of(path):
    sheet = sheets.read(path)
    columns = sheet.columns[1:]
    names = [name for name, _ in columns]
    return {
        "sheet": path.stem,
        "table": f"Table_{path.stem}",
        "header": f"table_{path.stem.lower()}.h",
        "width": len(sheet.columns),
        "names": literals(names),
        "parameters": ", ".join([f"[[maybe_unused]] std::string_view __{sheet.columns[0][0]}",
                                 *(f"std::string_view __{name}" for name in names)]),
        "fields": "\n    ".join(f"{FIELD_TYPES[kind]} _{name}{{}};" for name, kind in columns),
        "reads": "\n    ".join(f'ReadCell("{name}", __{name}, _{name});' for name in names),
        "cases": "\n        ".join(f"case {index}: return CellText(_{name});" for index, name in enumerate(names)),
        "ids": "\n    ".join(f"{line[0]}," for line in sheet.lines),
        "lines": "\n    ".join(f"{{{literals(line)}}}," for line in sheet.lines),
    }


def main(out, *paths):
    source = '// Generated from assets/sheets.\n#include "tables/cells.h"\n'
    for pieces in map(pieces_of, paths):
        write_if_changed(out / pieces["header"], HEADER.substitute(pieces))
        source += SOURCE.substitute(pieces)
    write_if_changed(out / "tables.cpp", source)


if __name__ == "__main__":
    try:
        main(*map(Path, sys.argv[1:]))
    except (BakeError, OSError) as error:
        sys.exit(f"table_classes: {error}")
