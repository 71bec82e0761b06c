#pragma once

#include <functional>
#include <string>

#include "engine/data/fields.h"
#include "engine/data/json.h"

/// Reads JSON into described fields. Members that are absent keep their values.
class FieldReader {
public:
    /// Our own files are read strictly: whatever is wrong is logged as an error that names `source` and the path.
    /// Otherwise (saves, mods) unknown members are ignored, nothing is logged and no inline assets are made.
    FieldReader(std::string source, bool strict) : m_Source(std::move(source)), m_Strict(strict) {}

    void Read(const Json& json, const FieldType& type, void* value);
    /// Leaves out the members named in `skipped`.
    void ReadMembers(const Json& json, const Fields& fields, std::initializer_list<std::string_view> skipped = {});
    void CheckRequired(const Fields& fields);
    void Fail(const std::string& problem);
    bool Failed() const { return m_Failed; }

    /// Finds the object that "@path" names. Without it such references are left alone.
    std::function<class SceneObject*(std::string_view path)> findObject;

private:
    void ReadInside(const std::string& step, const Json& json, const FieldType& type, void* value);
    void ReadNumber(const Json& json, const FieldType& type, void* value);
    void ReadFloats(const Json& json, const char* members, float* values);
    void ReadList(const Json& json, const FieldType& type, void* value);
    void ReadAsset(const Json& json, const FieldType& type, void* value);
    void ReadAssetList(const Json& json, const FieldType& type, void* value);
    Asset* FindAsset(const Json& json, const FieldType& type);
    void ReadReference(const Json& json, const FieldType& type, RefBase& value);
    bool Expect(bool holds, const char* wanted, const Json& found);

    std::string m_Source;
    std::string m_Path;
    bool m_Strict;
    bool m_Failed = false;
};

/// Fields in declared order; enumerations as numbers, vectors as {"x", "y"}, assets by name, empty optionals left out.
Json WriteValue(const FieldType& type, const void* value);
/// Copies the described fields between two objects of one class. Records behind a shared_ptr are copied too.
void CopyFields(Described& to, const Described& from);
/// Calls `visit` for every Ref among the object's described fields.
void ForEachReference(Described& object, const std::function<void(RefBase&)>& visit);

template <class T>
Json ToJson(const T& value) {
    return WriteValue(FieldTypeOf<T>(), &value);
}

/// For saves and other outside input. False if a member had the wrong form; the rest is still read.
template <class T>
bool FromJson(const Json& json, T& value) {
    FieldReader reader({}, false);
    reader.Read(json, FieldTypeOf<T>(), &value);
    return !reader.Failed();
}
