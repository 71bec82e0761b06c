/*
 * Turns JSON text into a tab-indented form and writes it to a file. The text is parsed first, so
 * invalid JSON returns before the file is touched, and the caller gets back exactly what was
 * written.
 */
#include "content/modules/editor_utility.h"

#include "engine/platform/files.h"

namespace {

// Walks the text once, copying strings untouched and adding line breaks only outside them. For
// example, {"a":[1]} puts 1 on its own line behind two tabs, and {} becomes two braces with a line
// holding one tab between them.
std::string IndentWithTabs(const std::string& compact) {
    std::string out;
    size_t depth = 0;
    bool inString = false, escaped = false;
    const auto newLine = [&] { out.append("\n").append(depth, '\t'); };
    for (const char c : compact) {
        if (inString) {
            out += c;
            // Only an unescaped quote ends a string, so a text may end in a backslash.
            inString = escaped || c != '"';
            escaped = !escaped && c == '\\';
            continue;
        }
        const bool opens = c == '{' || c == '[';
        if (c == '}' || c == ']') {
            // Lowered before the line break, so that a closing bracket lines up with the line that
            // opened it.
            --depth;
            newLine();
        }
        out += c;
        depth += opens;
        if (opens || c == ',') newLine();
        if (c == ':') out += ' ';
        inString = c == '"';
    }
    return out;
}

}  // namespace

std::optional<std::string> KM_EditorUtility::SaveTextFile_Mod(const std::string& fileLocation,
                                                              const std::string& textAssetContent) {
    const std::optional<Json> document = Json::Parse(textAssetContent);
    if (!document) return std::nullopt;
    std::string text = IndentWithTabs(document->Dump());
    if (!Files::Write(fileLocation, text)) return std::nullopt;
    return text;
}
