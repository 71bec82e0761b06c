/*
 * Moves data between JSON and C++ objects by walking FieldType descriptions, whose kind picks the
 * branch and whose functions reach into a value through a void pointer. FieldReader::Read calls
 * itself through records, lists, maps and optionals, while m_Path follows along for the error
 * messages. A problem marks the reader as failed, and reading goes on with the next value.
 * WriteValue is the counterpart for output; CopyFields and ForEachReference walk the same
 * descriptions without JSON.
 */
#include "engine/data/serializer.h"

#include "engine/data/asset_library.h"
#include "engine/data/strings.h"
#include "engine/data/templates.h"
#include "engine/world/log.h"

using detail::As;
using Kind = FieldType::Kind;

namespace {

constexpr const char* kColourMembers = "r g b a";
constexpr const char* kRotationMembers = "x y z w";

Fields FieldsOf(const FieldType& type, const void* record) {
    Fields fields;
    // The same describe function serves reading and writing and wants a mutable object, so the
    // const is cast away; callers that were given a const object must not write through these
    // fields.
    type.describe(const_cast<void*>(record), fields);
    return fields;
}

Fields FieldsOf(const Described& object) {
    Fields fields;
    const_cast<Described&>(object).Describe(fields);
    return fields;
}

/// False for the lists of plain values that make up most of the data, which need no walking.
bool MayHoldLinks(const FieldType& type) {
    // A record counts as holding links without a look at its fields. That also ends the recursion
    // for a record type that contains a list of itself.
    if (type.kind == Kind::Record || type.kind == Kind::Reference || type.kind == Kind::Shared) return true;
    return type.element && MayHoldLinks(type.element());
}

/// Visits the value and, after that, everything in it that may hold a Ref or a shared record.
void WalkLinks(const FieldType& type, void* value, const std::function<void(const FieldType&, void*)>& visit) {
    if (!MayHoldLinks(type)) return;
    // The visit has to come before the descent: unsharing swaps the record behind the pointer, and
    // the walk must then go on in the new record, not in the one still held by the source.
    visit(type, value);
    if (type.kind == Kind::Record) {
        const Fields fields = FieldsOf(type, value);
        for (const Fields::Field& field : fields.List()) WalkLinks(*field.type, field.value, visit);
    } else if (type.element) {
        for (size_t i = 0; i < type.size(value); ++i) WalkLinks(type.element(), type.at(value, i), visit);
    }
}

Json WriteFloats(const char* members, const void* values) {
    Json json = Json::Object();
    const float* value = static_cast<const float*>(values);
    // The floats must lie one after another in the order of the names; "x y z w" reads four of
    // them.
    for (const std::string& name : Split(members, ' ')) json.Set(name, *value++);
    return json;
}

}  // namespace

Fields& Fields::Append(const Field& field) {
    if (m_List.empty()) m_List.reserve(16);
    m_List.push_back(field);
    return *this;
}

void FieldReader::Fail(const std::string& problem) {
    // The failure is remembered in both modes, so FromJson can report it even though nothing is
    // logged.
    m_Failed = true;
    if (m_Strict) Log::Error("{}{}: {}", m_Source, m_Path, problem);
}

bool FieldReader::Expect(bool holds, const char* wanted, const Json& found) {
    // The offending JSON is written out only on failure and cut to 60 bytes, so that a wrong large
    // object does not flood the log.
    if (!holds) Fail(fmt::format("expected {}, found {}", wanted, found.Dump().substr(0, 60)));
    return holds;
}

void FieldReader::ReadInside(const std::string& step, const Json& json, const FieldType& type, void* value) {
    // One string serves as a stack: ".items" grows to ".items[2]" for the nested read and is cut
    // back afterwards. Deeper steps have undone their own additions by then, so the old length is
    // enough to restore it.
    const size_t length = m_Path.size();
    m_Path += step;
    Read(json, type, value);
    m_Path.resize(length);
}

void FieldReader::ReadMembers(const Json& json, const Fields& fields, std::initializer_list<std::string_view> skipped) {
    if (!Expect(json.IsObject(), "an object", json)) return;
    // The loop follows the JSON and not the fields, which is why a field that is not mentioned is
    // never touched.
    for (const auto& [key, member] : json.Members()) {
        // Skipped members are passed over before the lookup, so they are not reported as unknown
        // in strict mode either.
        if (std::ranges::find(skipped, key) != skipped.end()) continue;
        const auto field = std::ranges::find_if(fields.List(), [&](const Fields::Field& f) { return key == f.name; });
        if (field != fields.List().end()) {
            ReadInside("." + key, member, *field->type, field->value);
        } else if (m_Strict) {
            Fail("unknown field \"" + key + "\"");
        }
    }
}

void FieldReader::CheckRequired(const Fields& fields) {
    for (const Fields::Field& field : fields.List()) {
        if (!field.required) continue;
        const FieldType& type = *field.type;
        // This judges the values and not the JSON, so it belongs after reading: a default that was
        // set beforehand passes, while a list given as [] does not. Kinds without a size function,
        // other than references and assets, always pass.
        const bool isUnset = (type.kind == Kind::Reference && !As<RefBase>(field.value)) ||
                             (type.kind == Kind::AssetPointer && !type.getAsset(field.value)) ||
                             (type.size && type.size(field.value) == 0);
        if (isUnset) Fail(fmt::format("\"{}\" must be set", field.name));
    }
}

void FieldReader::Read(const Json& json, const FieldType& type, void* value) {
    switch (type.kind) {
        case Kind::Bool:
            // Only a real truth value is taken, although AsBool would also convert a text.
            if (Expect(json.IsBool(), "true or false", json)) As<bool>(value) = json.AsBool();
            break;
        case Kind::Integer:
        case Kind::Enum:
        case Kind::Float:
        case Kind::Double: ReadNumber(json, type, value); break;
        case Kind::Text:
            // A null empties the text, as AsString is empty for it.
            if (Expect(json.IsString() || json.IsNull(), "a text", json)) As<std::string>(value) = json.AsString();
            break;
        case Kind::Floats: ReadFloats(json, type.members, static_cast<float*>(value)); break;
        case Kind::IntPair: {
            // Starting from the present pair keeps a member that is left out: {"x": 5} read over
            // (1, 2) gives (5, 2).
            Vec2 pair = As<IVec2>(value);
            ReadFloats(json, "x y", &pair.x);
            As<IVec2>(value) = {RoundToInt(pair.x), RoundToInt(pair.y)};
            break;
        }
        case Kind::Rotation: {
            // Unlike the other vectors this starts from fixed values, so members left out do not
            // keep what the rotation had.
            Vec4 v(0, 0, 0, 1);
            ReadFloats(json, kRotationMembers, &v.x);
            // The number of members decides the meaning: four are a quaternion, whose constructor
            // takes w first, and fewer are Euler angles. [0, 90, 0] is therefore an angle of 90
            // about y.
            As<Quat>(value) = json.Size() == 4 ? Quat(v.w, v.x, v.y, v.z) : FromEuler(v);
            break;
        }
        case Kind::Colour:
            if (!json.IsString()) {
                // A list of three leaves the alpha as it was, while a single number goes to all
                // four channels.
                ReadFloats(json, kColourMembers, &As<Color>(value).r);
            } else if (const auto color = Theme::ParseColor(json.AsString());
                       Expect(color.has_value(), "a colour", json)) {
                As<Color>(value) = *color;
            }
            break;
        case Kind::Tree: As<Json>(value) = json; break;
        case Kind::BoolList:
            if (!Expect(json.IsArray(), "a list", json)) break;
            // A std::vector<bool> packs its items and has no bool to point at, so it cannot go
            // through ReadList, which reads each item through a pointer.
            As<std::vector<bool>>(value).clear();
            for (const Json& item : json.Items()) As<std::vector<bool>>(value).push_back(item.AsBool());
            break;
        case Kind::List:
        case Kind::Array: ReadList(json, type, value); break;
        case Kind::Optional:
        case Kind::Shared:
            // Both kinds are handled as lists of no item or one. A null empties them and is no
            // failure.
            type.reset(value, json.IsNull() ? 0 : 1);
            if (!json.IsNull()) Read(json, type.element(), type.at(value, 0));
            break;
        case Kind::Map:
            if (!Expect(json.IsObject(), "an object", json)) break;
            // The map is not emptied first, so entries that the JSON does not name stay.
            for (const auto& [key, member] : json.Members()) {
                ReadInside("." + key, member, type.element(), type.insert(value, key));
            }
            break;
        case Kind::Record:
            if (!json.IsNull()) ReadMembers(json, FieldsOf(type, value));
            break;
        case Kind::AssetPointer: ReadAsset(json, type, value); break;
        case Kind::Reference: ReadReference(json, type, As<RefBase>(value)); break;
    }
}

void FieldReader::ReadNumber(const Json& json, const FieldType& type, void* value) {
    // Enumerations come as names or as plain numbers; WriteValue writes numbers, so both forms
    // have to be read.
    if (type.kind == Kind::Enum && json.IsString()) {
        if (const std::optional<int> number = type.names().ValueOf(json.AsString()))
            return type.setNumber(value, *number);
        std::vector<std::string> names;
        for (const EnumTable::Entry& entry : type.names().Entries()) names.push_back(entry.name);
        return Fail(fmt::format("\"{}\" is none of {}", json.AsString(), Join(names, ", ")));
    }
    if (!Expect(json.IsNumber(), "a number", json)) return;
    if (type.kind == Kind::Float) {
        As<float>(value) = json.AsFloat();
    } else if (type.kind == Kind::Double) {
        As<double>(value) = json.AsDouble();
    } else if (Expect(json.AsDouble() == std::trunc(json.AsDouble()), "a whole number", json)) {
        // 3.0 gets here and is stored as 3; 3.5 differs from its truncation and has failed above.
        type.setNumber(value, json.AsInt64());
    }
}

void FieldReader::ReadFloats(const Json& json, const char* members, float* values) {
    const std::vector<std::string> names = Split(members, ' ');
    // The list of names doubles as the description in the error, as in "expected x y z w". A
    // longer list is refused whole, before any value is written.
    if (!Expect(json.IsNumber() || json.IsObject() || (json.IsArray() && json.Size() <= Count(names)), members, json))
        return;
    for (int i = 0; i < Count(names); ++i) {
        // A number stands for every member, a list goes by position and an object by name. For "x
        // y", 2 gives (2, 2), and [5] sets x and keeps y, because an index past the end reads as
        // null.
        const Json& part = json.IsNumber() ? json : json.IsArray() ? json[i] : json[names[i]];
        if (!part.IsNull() && Expect(part.IsNumber(), "a number", part)) values[i] = part.AsFloat();
    }
}

void FieldReader::ReadList(const Json& json, const FieldType& type, void* value) {
    const FieldType& element = type.element();
    // Lists of assets go their own way, since one pattern may stand for several assets and the
    // JSON does not tell the final size. A lone name counts as a list of one.
    if (element.kind == Kind::AssetPointer && type.kind == Kind::List && (json.IsArray() || json.IsString())) {
        return ReadAssetList(json.IsArray() ? json : Json::Array({json}), type, value);
    }
    if (!Expect(json.IsArray() || json.IsNull(), "a list", json)) return;
    // With a reset function the list takes the size of the JSON, and null empties it. Without one
    // the size is fixed: three items for two places are refused whole, while one item leaves the
    // second place as it was.
    if (type.reset) type.reset(value, json.Size());
    if (!Expect(json.Items().size() <= type.size(value), "a shorter list", json)) return;
    for (int i = 0; i < json.Size(); ++i) ReadInside(fmt::format("[{}]", i), json[i], element, type.at(value, i));
}

void FieldReader::ReadAssetList(const Json& json, const FieldType& type, void* value) {
    const FieldType& element = type.element();
    std::vector<Asset*> assets;
    for (const Json& item : json.Items()) {
        const std::string_view name = item.AsString();
        // In strict mode "Sword*" adds whatever Matching returns for "Sword". Otherwise the star
        // is just part of the name.
        if (m_Strict && name.ends_with('*')) {
            const auto matching = AssetLibrary::Matching(element.acceptsAsset, name.substr(0, name.size() - 1));
            assets.insert(assets.end(), matching.begin(), matching.end());
        } else {
            // A name that is not found still takes a place, as null, so the items after it keep
            // their positions.
            assets.push_back(FindAsset(item, element));
        }
    }
    type.reset(value, assets.size());
    for (size_t i = 0; i < assets.size(); ++i) element.setAsset(type.at(value, i), assets[i]);
}

void FieldReader::ReadAsset(const Json& json, const FieldType& type, void* value) {
    // A failed lookup stores null, whereas a wrong number or text leaves the old value.
    type.setAsset(value, FindAsset(json, type));
}

Asset* FieldReader::FindAsset(const Json& json, const FieldType& type) {
    // Outside strict mode an object falls through to the check for a name below and fails there.
    if (json.IsObject() && m_Strict) {
        Asset* asset = AssetLibrary::LoadInline(json, m_Source + m_Path);
        if (!asset || type.acceptsAsset(asset)) return asset;
        Fail(fmt::format("a {} is not a {}", asset->Type().Name(), ClassName(*type.target)));
        return nullptr;
    }
    // A null or empty name means "no asset" and is not a failure.
    if (!Expect(json.IsString() || json.IsNull(), "an asset's name", json) || json.AsString().empty()) return nullptr;
    Asset* asset = Assets::Find(json.AsString(), *type.target, type.acceptsAsset);
    // A save may name an asset that a later version no longer has.
    if (!asset && m_Strict) Fail(fmt::format("there is no {} named \"{}\"", ClassName(*type.target), json.AsString()));
    return asset;
}

void FieldReader::ReadReference(const Json& json, const FieldType& type, RefBase& value) {
    // Emptied before the checks, so each early return below leaves an empty reference and not a
    // stale one. Outside strict mode that is the whole effect.
    value = {};
    if (!m_Strict || json.IsNull() || !Expect(json.IsString(), "\"@Path\" or a template's name", json)) return;
    const std::string& name = json.AsString();
    const bool isLocal = name.starts_with('@');
    if (isLocal && !findObject) return;
    // "@Door" asks findObject for "Door"; a name without the sign is looked up among the
    // templates.
    SceneObject* object = isLocal ? findObject(std::string_view(name).substr(1)) : Templates::Find(name).Get();
    if (!object) return Fail(fmt::format("there is no {} \"{}\"", isLocal ? "object" : "template", name));

    // The object itself comes first if its type fits, then the first of its components that does.
    const Entity* target = type.acceptsEntity(object) ? object : nullptr;
    for (const auto& component : object->Components()) {
        if (!target && type.acceptsEntity(component.get())) target = component.get();
    }
    if (!target) return Fail(fmt::format("\"{}\" has no {}", name, ClassName(*type.target)));
    value = target->Handle();
}

Json WriteValue(const FieldType& type, const void* value) {
    const auto element = [&](size_t i) { return WriteValue(type.element(), type.at(const_cast<void*>(value), i)); };
    // The starting kind shows when nothing is added: an empty map is written as {} and an empty
    // list as [].
    Json json = type.kind == Kind::Record || type.kind == Kind::Map ? Json::Object() : Json::Array();
    switch (type.kind) {
        case Kind::Bool: return As<bool>(value);
        case Kind::Integer:
        case Kind::Enum: return type.getNumber(value);
        case Kind::Float: return As<float>(value);
        case Kind::Double: return As<double>(value);
        case Kind::Text: return As<std::string>(value);
        case Kind::Floats: return WriteFloats(type.members, value);
        case Kind::IntPair: return Json::Object({{"x", As<IVec2>(value).x}, {"y", As<IVec2>(value).y}});
        case Kind::Rotation: {
            const Quat& q = As<Quat>(value);
            // WriteFloats reads neighbouring floats, so the members are laid out in the order of
            // the names first. Writing all four makes Read take them as a quaternion again.
            const Vec4 members(q.x, q.y, q.z, q.w);
            return WriteFloats(kRotationMembers, &members);
        }
        case Kind::Colour: return WriteFloats(kColourMembers, value);
        case Kind::Tree: return As<Json>(value);
        case Kind::Optional:
        case Kind::Shared: return type.size(value) ? element(0) : Json();
        case Kind::AssetPointer: return type.getAsset(value) ? Json(type.getAsset(value)->Name()) : Json();
        // References are written as null, which ReadReference turns into an empty one; CopyFields
        // is the way to carry them over.
        case Kind::Reference: return {};
        case Kind::BoolList:
            for (const bool item : As<std::vector<bool>>(value)) json.Add(item);
            break;
        case Kind::List:
        case Kind::Array:
            for (size_t i = 0; i < type.size(value); ++i) json.Add(element(i));
            break;
        case Kind::Map:
            for (size_t i = 0; i < type.size(value); ++i) json.Set(type.keyAt(value, i), element(i));
            break;
        case Kind::Record: {
            const Fields fields = FieldsOf(type, value);
            for (const Fields::Field& field : fields.List()) {
                // Only an empty optional is left out; an empty shared record is written as null.
                // As absent members keep their values, reading this back does not empty an
                // optional that is already set.
                if (field.type->kind == Kind::Optional && field.type->size(field.value) == 0) continue;
                json.Set(field.name, WriteValue(*field.type, field.value));
            }
            break;
        }
    }
    return json;
}

void CopyFields(Described& to, const Described& from) {
    static const std::function unshare = [](const FieldType& type, void* value) {
        if (type.kind == Kind::Shared) type.unshare(value);
    };
    // Fields are paired by position, so both objects must describe the same fields in the same
    // order. A shorter source makes at() throw, but differing types would go unnoticed.
    const Fields targets = FieldsOf(to);
    const Fields sources = FieldsOf(from);
    for (size_t i = 0; i < targets.List().size(); ++i) {
        const Fields::Field& field = targets.List()[i];
        field.type->assign(field.value, sources.List().at(i).value);
        // After the assignment both objects may point at the same shared record; this walk gives
        // the target its own, at every depth.
        WalkLinks(*field.type, field.value, unshare);
    }
}

void ForEachReference(Described& object, const std::function<void(RefBase&)>& visit) {
    const std::function visitLink = [&](const FieldType& type, void* value) {
        // The visitor gets the Ref itself and may change it in place. Refs inside shared records
        // are reached too, once through each pointer that leads there.
        if (type.kind == Kind::Reference) visit(As<RefBase>(value));
    };
    const Fields fields = FieldsOf(object);
    for (const Fields::Field& field : fields.List()) WalkLinks(*field.type, field.value, visitLink);
}
