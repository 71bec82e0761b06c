#include "content/loading/module_entry.h"

#include "engine/data/numbers.h"
#include "engine/data/strings.h"
#include "engine/world/maths.h"

void ModuleEntry::Refuse(const char* key, const std::string& wanted) const {
    throw BadEntry(fmt::format("\"{}\" must be {}, not {}", key, wanted, m_Node[key].Dump().substr(0, 40)));
}

std::vector<std::string> ModuleEntry::Texts(const char* key) const {
    std::vector<std::string> texts;
    for (const Json& item : m_Node[key].Items()) texts.push_back(item.AsString());
    return texts;
}

int ModuleEntry::Integer(const char* key) const {
    return TruncateToInt(Number(key));
}

float ModuleEntry::Number(const char* key) const {
    const double value = m_Node[key].AsDouble();
    if (std::abs(value) > kLargestNumber) Refuse(key, fmt::format("at most {}", kLargestNumber));
    return static_cast<float>(value);
}

int ModuleEntry::SmallCount(const char* key) const {
    const int count = Integer(key);
    if (count < 0 || count > kLargestCount) Refuse(key, fmt::format("from 0 to {}", kLargestCount));
    return count;
}

int ModuleEntry::IntegerText(const char* key) const {
    if (const std::optional<int> value = ParseInt(Text(key))) return *value;
    Refuse(key, "a whole number");
}

float ModuleEntry::DecimalText(const char* key) const {
    const std::string text = ReplaceAll(Text(key), ",", ".");
    const std::optional<float> value =
        text.find_first_not_of("0123456789.") == text.npos ? ParseFloat(text) : std::nullopt;
    if (!value || *value > kLargestNumber) Refuse(key, fmt::format("a decimal number from 0 to {}", kLargestNumber));
    return *value;
}

KM_TextContentIdentifier ModuleEntry::TextReference(const char* key) const {
    return {m_Node[key]["type"].AsString(), m_Node[key]["key"].AsString()};
}

KM_TextContentIdentifier ModuleEntry::ModuleText(const char* key) const {
    return {KM_TextContentIdentifier::MOD, Text(key)};
}
