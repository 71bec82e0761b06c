#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "content/loading/module_numbers.h"
#include "content/modules/module.h"
#include "content/text_content.h"
#include "engine/data/enums.h"
#include "engine/data/json.h"
#include "engine/data/strings.h"

/// Makes the entry that is being read unusable; the reader logs it and goes on with the next.
struct BadEntry : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// One JSON object of a module. What is optional reads as empty; what is required and wrong throws BadEntry.
class ModuleEntry {
public:
    static constexpr int kLargestCount = ::kLargestCount;
    static constexpr int kLargestNumber = ::kLargestNumber;

    /// `file` and `path` place the object in a content file ("choice[]" for a passage's choices), so that its numbers
    /// read by the rules of their keys (module_numbers.h); an entry read for its texts alone needs neither.
    explicit ModuleEntry(const Json& node, std::string KM_SO_Module::*file = nullptr, std::string path = {})
        : m_Node(node), m_File(file), m_Path(std::move(path)) {}

    const Json& operator[](const char* key) const { return m_Node[key]; }
    const std::string& Text(const char* key) const { return m_Node[key].AsString(); }
    std::vector<std::string> Texts(const char* key) const;
    bool Flag(const char* key) const { return m_Node[key].AsBool(); }
    /// A number as its key's rule reads it: what the rule does not allow reads as the stand-in, which the checker
    /// names once the module has loaded.
    double Number(const char* key) const { return ReadNumber(m_Node[key], NumberRuleOf(m_File, key, m_Path)).value; }
    int Whole(const char* key) const { return static_cast<int>(Number(key)); }
    float Decimal(const char* key) const { return static_cast<float>(Number(key)); }
    /// An object with "key" and "type".
    KM_TextContentIdentifier TextReference(const char* key) const;
    /// A bare key of the module's texts.
    KM_TextContentIdentifier ModuleText(const char* key) const;

    /// Required: the name of one of the enumeration's values.
    template <class Enum>
    Enum Named(const char* key) const {
        if (const std::optional<Enum> value = ParseEnum<Enum>(Text(key))) return *value;
        std::vector<std::string> names;
        for (const Enum value : EnumValues<Enum>()) names.push_back(EnumName(value));
        const std::string last = names.back();
        names.pop_back();
        Refuse(key, Join(names, ", ") + " or " + last);
    }
    /// What `find` gives for each id of the list; ids that name nothing are left out.
    template <class Database, class Owner, class T>
    std::vector<T*> Resolve(const char* key, const Database& database,
                            T* (Owner::*find)(const std::string&) const) const {
        std::vector<T*> found;
        for (const std::string& id : Texts(key)) {
            if (T* one = (database.*find)(id)) found.push_back(one);
        }
        return found;
    }

    [[noreturn]] void Refuse(const char* key, const std::string& wanted) const;

private:
    const Json& m_Node;
    std::string KM_SO_Module::*m_File;
    std::string m_Path;
};
