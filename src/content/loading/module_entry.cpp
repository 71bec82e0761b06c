/*
 * Reads texts and text references out of one JSON entry of a module, and turns a required value
 * that is wrong into a thrown BadEntry.
 */
#include "content/loading/module_entry.h"

#include "engine/data/numbers.h"
#include "engine/data/strings.h"
#include "engine/world/maths.h"

void ModuleEntry::Refuse(const char* key, const std::string& wanted) const {
    // Quotes 40 bytes of the value at most, so that a large object does not flood the message.
    throw BadEntry(fmt::format("\"{}\" must be {}, not {}", key, wanted, m_Node[key].Dump().substr(0, 40)));
}

std::vector<std::string> ModuleEntry::Texts(const char* key) const {
    std::vector<std::string> texts;
    for (const Json& item : m_Node[key].Items()) texts.push_back(item.AsString());
    return texts;
}

KM_TextContentIdentifier ModuleEntry::TextReference(const char* key) const {
    return {m_Node[key]["type"].AsString(), m_Node[key]["key"].AsString()};
}

KM_TextContentIdentifier ModuleEntry::ModuleText(const char* key) const {
    return {KM_TextContentIdentifier::MOD, Text(key)};
}
