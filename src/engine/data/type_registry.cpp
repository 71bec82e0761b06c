/*
 * Keeps a table from class names to type descriptions, which REGISTER_TYPE fills from static
 * initialisers and data loading searches.
 */
#include "engine/data/type_registry.h"

#include <cxxabi.h>

namespace {
/// Filled before main and constant after it.
std::map<std::string, const TypeInfo*, std::less<>>& Types() {
    static std::map<std::string, const TypeInfo*, std::less<>> types;
    return types;
}
}  // namespace

std::string ClassName(const std::type_info& type) {
    // The demangler allocates with malloc, hence std::free. If it fails, the raw name is used.
    const std::unique_ptr<char, void (*)(void*)> spelled(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                         std::free);
    const std::string name = spelled ? spelled.get() : type.name();
    // Searching back from the first '<' ignores scopes inside template arguments: "a::B<c::D>"
    // gives "B<c::D>".
    const size_t scope = name.rfind("::", name.find('<'));
    return scope == name.npos ? name : name.substr(scope + 2);
}

std::string TypeInfo::Name() const {
    return ClassName(id);
}

bool TypeRegistry::Add(const TypeInfo& type) {
    const auto [entry, added] = Types().emplace(type.Name(), &type);
    // Names lack their namespace, so two classes can clash. Adding the same type again just
    // returns false.
    if (entry->second != &type) throw std::logic_error("two classes are registered as " + type.Name());
    return added;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) {
    const auto found = Types().find(name);
    return found == Types().end() ? nullptr : found->second;
}

std::vector<const TypeInfo*> TypeRegistry::All() {
    std::vector<const TypeInfo*> all;
    for (const auto& [name, type] : Types()) all.push_back(type);
    return all;
}
