#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "content/loading/module_numbers.h"
#include "content/text_content.h"
#include "engine/data/enums.h"
#include "engine/data/json.h"
#include "engine/data/strings.h"

/// Makes the entry that is being read unusable; the reader logs it and goes on with the next.
struct BadEntry : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// One JSON object of a module. What is optional reads as empty; what is required and wrong throws BadEntry.
/// Numbers never throw: what their rule does not allow reads as its stand-in, and the checker names it.
class ModuleEntry {
public:
    static constexpr int kLargestCount = ::kLargestCount;
    static constexpr int kLargestNumber = ::kLargestNumber;

    explicit ModuleEntry(const Json& node) : m_Node(node) {}

    const Json& operator[](const char* key) const { return m_Node[key]; }
    const std::string& Text(const char* key) const { return m_Node[key].AsString(); }
    std::vector<std::string> Texts(const char* key) const;
    bool Flag(const char* key) const { return m_Node[key].AsBool(); }
    /// The value as its rule reads it (module_numbers.h).
    double Read(const char* key, const NumberRule& rule) const { return ReadNumber(m_Node[key], rule).value; }
    int Integer(const char* key) const { return static_cast<int>(Read(key, kWholeNumber)); }
    float Number(const char* key) const { return static_cast<float>(Read(key, kDecimalNumber)); }
    /// From 0 to kLargestCount.
    int SmallCount(const char* key) const { return static_cast<int>(Read(key, kCountNumber)); }
    /// Required: a whole number, as a text or not.
    int IntegerText(const char* key) const { return static_cast<int>(Read(key, kRequiredWhole)); }
    /// Required: digits with at most one point or comma.
    float DecimalText(const char* key) const { return static_cast<float>(Read(key, kRequiredDecimal)); }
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
};
