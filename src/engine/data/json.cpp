/*
 * Holds JSON as a tree whose scalars are kept as text, and parses, edits and writes that tree.
 * Parse drives a JsonBuilder, which turns the events of nlohmann's parser into nested values; Dump
 * goes the other way through Write. Text becomes a number only when an As function asks for one,
 * with the caller's fallback if it does not convert. Objects keep their members in order, and from
 * 16 members on, Find uses a hash index of positions that is built when first needed and must be
 * kept in step with the members.
 */
#include "engine/data/json.h"

#include <charconv>

#include <nlohmann/json.hpp>

#include "engine/data/numbers.h"
#include "engine/data/strings.h"

namespace {

constexpr size_t kDeepestNesting = 100;
/// Below this many members a look through them all is as quick as the index.
constexpr size_t kIndexedFrom = 16;
// What both operator[] return for something absent, so json["a"]["b"] gives null even when there
// is no "a".
const Json kNull;

// The shortest digits that read back as the same value: a float 0.1 gives "0.1". A bare "3"
// becomes "3.0" so that it still looks like a fraction, and infinity and NaN, which JSON cannot
// express, become "0.0".
template <class Number>
std::string ShortestText(Number value) {
    if (!std::isfinite(value)) return "0.0";
    char digits[32];
    const std::string text(digits, std::to_chars(std::begin(digits), std::end(digits), value).ptr);
    return text.find_first_of(".e") == text.npos ? text + ".0" : text;
}

void WriteQuoted(std::string& out, const std::string& text) {
    // With `replace`, bytes that are not valid UTF-8 come out as U+FFFD; the default handler would
    // throw.
    out += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

/// Takes the parser's events. Numbers keep their spelling, so that a rewritten file does not change them.
class JsonBuilder final : public nlohmann::json_sax<nlohmann::json> {
public:
    Json root;
    std::string error;

    bool null() override { return Put({}); }
    bool boolean(bool value) override { return Put(value); }
    bool number_integer(int64_t value) override { return Put(value); }
    // Goes by way of text because the integer constructor takes an int64_t, which the largest
    // unsigned values do not fit.
    bool number_unsigned(uint64_t value) override { return PutNumber(std::to_string(value)); }
    bool number_float(double, const std::string& text) override { return PutNumber(ReplaceAll(text, ",", ".")); }
    bool string(std::string& text) override { return Put(std::move(text)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return Open(Json::Object()); }
    bool start_array(size_t) override { return Open(Json::Array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool key(std::string& text) override {
        // Waits here until the value arrives, possibly after a whole nested container.
        m_Open.back().key = std::move(text);
        return true;
    }
    bool parse_error(size_t, const std::string&, const nlohmann::json::exception& problem) override {
        const std::string what = problem.what();
        // Cuts off the exception's bracketed id and keeps at most 200 characters of the rest.
        error = what.substr(what.find(']') + 2, 200);
        return false;
    }

private:
    struct Level {
        Json value;
        std::string key;
        std::unordered_map<std::string, size_t> places;
    };

    bool Open(Json container) {
        m_Open.push_back({std::move(container)});
        // The 101st container open at once is refused, and the false result stops the parser.
        if (m_Open.size() > kDeepestNesting) error = "nested too deeply";
        return error.empty();
    }
    bool Close() {
        // Leaves the stack before Put, which must see the parent on top. In {"a":[1]} the closed
        // array goes into the object, whose level still holds the key "a"; with no parent left,
        // the value becomes the root.
        Json closed = std::move(m_Open.back().value);
        m_Open.pop_back();
        return Put(std::move(closed));
    }
    bool PutNumber(std::string text) {
        // This constructor makes a String, so the kind is corrected afterwards.
        Json number(std::move(text));
        number.m_Kind = Json::Kind::Number;
        return Put(std::move(number));
    }
    bool Put(Json value) {
        if (m_Open.empty()) {
            root = std::move(value);
        } else if (Level& level = m_Open.back(); level.value.IsArray()) {
            level.value.Add(std::move(value));
        } else {
            // A key written twice keeps its first place and its last value.
            std::vector<Json::Member>& members = level.value.m_Members;
            if (members.size() < kIndexedFrom) {
                const auto same = std::ranges::find(members, level.key, &Json::Member::key);
                if (same != members.end()) {
                    same->value = std::move(value);
                } else {
                    members.push_back({std::move(level.key), std::move(value)});
                }
                return true;
            }
            // The first 16 members were added without this map, so it is filled from them when the
            // next key arrives.
            if (level.places.empty()) {
                for (size_t i = 0; i < members.size(); ++i) level.places.try_emplace(members[i].key, i);
            }
            // Copies the key, so level.key is still whole when it is moved into the new member.
            const auto [place, isNew] = level.places.try_emplace(level.key, members.size());
            if (isNew) members.push_back({std::move(level.key), {}});
            members[place->second].value = std::move(value);
        }
        return true;
    }

    std::vector<Level> m_Open;
};

// Gives the slot that holds the key, or the empty one where it belongs. A slot holds a member's
// position plus one, and 0 means empty. The mask needs a power of two as size, and the search ends
// only because some slot is always empty.
size_t Json::Index::SlotOf(const std::vector<Member>& members, std::string_view key) const {
    size_t slot = std::hash<std::string_view>()(key) & (slots.size() - 1);
    while (slots[slot] != 0 && members[slots[slot] - 1].key != key) slot = (slot + 1) & (slots.size() - 1);
    return slot;
}

/// The first member of each key is the one found, as a look from the front finds it.
void Json::Index::Build(const std::vector<Member>& members) {
    // Keeps at least half of the slots empty: 16 members need 34, so the size doubles from 4 up to
    // 64.
    size_t size = 4;
    while (size < 2 * members.size() + 2) size *= 2;
    slots.assign(size, 0);
    for (count = 0; count < members.size(); ++count) {
        const size_t slot = SlotOf(members, members[count].key);
        if (slots[slot] == 0) slots[slot] = static_cast<uint32_t>(count + 1);
    }
}

// Takes in one member just added at the end, whose key must be new, since its slot is overwritten.
// With 64 slots the 32nd member needs 66 and causes a rebuild.
void Json::Index::Added(const std::vector<Member>& members) {
    if (2 * members.size() + 2 > slots.size()) return Build(members);
    slots[SlotOf(members, members.back().key)] = static_cast<uint32_t>(members.size());
    count = members.size();
}

Json::Json() = default;
Json::Json(bool value) : m_Kind(Kind::Bool), m_Text(value ? "true" : "false") {}
Json::Json(int64_t value) : m_Kind(Kind::Number), m_Text(std::to_string(value)) {}
Json::Json(float value) : m_Kind(Kind::Number), m_Text(ShortestText(value)) {}
Json::Json(double value) : m_Kind(Kind::Number), m_Text(ShortestText(value)) {}
Json::Json(std::string value) : m_Kind(Kind::String), m_Text(std::move(value)) {}
// The index stores positions, not addresses, so its copy fits the copied members as it is.
Json::Json(const Json& other)
    : m_Kind(other.m_Kind),
      m_Text(other.m_Text),
      m_Items(other.m_Items),
      m_Members(other.m_Members),
      m_Index(other.m_Index ? std::make_unique<Index>(*other.m_Index) : nullptr) {}
Json::Json(Json&&) noexcept = default;
Json::~Json() = default;

// Taking the value by copy serves both copying and moving, and lets a Json be assigned one of its
// own children: the child is complete in `other` before the old content goes.
Json& Json::operator=(Json other) noexcept {
    m_Kind = other.m_Kind;
    m_Text.swap(other.m_Text);
    m_Items.swap(other.m_Items);
    m_Members.swap(other.m_Members);
    m_Index.swap(other.m_Index);
    return *this;
}

Json Json::Array(std::vector<Json> items) {
    Json json;
    json.m_Kind = Kind::Array;
    json.m_Items = std::move(items);
    return json;
}

Json Json::Object() {
    return Object({});
}

// Repeated keys are kept as given, unlike in parsing; Find then returns the first.
Json Json::Object(std::vector<Member> members) {
    Json json;
    json.m_Kind = Kind::Object;
    json.m_Members = std::move(members);
    return json;
}

std::optional<Json> Json::Parse(std::string_view text, std::string* error) {
    JsonBuilder builder;
    // Text left over after the first value is an error too. `error` may be null, and is untouched
    // on success.
    if (nlohmann::json::sax_parse(text, &builder)) return std::move(builder.root);
    if (error) *error = builder.error;
    return std::nullopt;
}

std::string Json::Dump(int indent) const {
    std::string out;
    Write(out, indent, 0);
    return out;
}

void Json::Write(std::string& out, int indent, int depth) const {
    if (IsString()) return WriteQuoted(out, m_Text);
    if (!IsArray() && !IsObject()) {
        out += IsNull() ? "null" : m_Text;
        return;
    }
    // An indent of 0 puts everything on one line. Empty containers come out as [] or {} at any
    // indent.
    const auto newLine = [&](int level) {
        if (indent > 0) out.append("\n").append(static_cast<size_t>(indent * level), ' ');
    };
    out += IsArray() ? '[' : '{';
    for (int i = 0; i < Size(); ++i) {
        if (i > 0) out += ',';
        newLine(depth + 1);
        if (IsObject()) {
            WriteQuoted(out, m_Members[i].key);
            out += indent > 0 ? ": " : ":";
        }
        (IsArray() ? m_Items[i] : m_Members[i].value).Write(out, indent, depth + 1);
    }
    if (Size() > 0) newLine(depth);
    out += IsArray() ? ']' : '}';
}

bool Json::AsBool(bool fallback) const {
    // Any number but zero is true. Other text counts only as "true" or "false", in any case and
    // with spaces around it; the rest gives the fallback.
    if (IsNumber()) return AsDouble() != 0;
    const std::string word = ToLower(Trim(m_Text));
    return word == "true" || (word != "false" && fallback);
}

int Json::AsInt(int fallback) const {
    const int64_t value = AsInt64(fallback);
    return std::in_range<int>(value) ? static_cast<int>(value) : fallback;
}

int64_t Json::AsInt64(int64_t fallback) const {
    int64_t whole = 0;
    const char* end = m_Text.data() + m_Text.size();
    // Whole numbers are read exactly, without passing through a double. Both tests are needed: on
    // empty text the read stops at `end` but reports an error, and on "2.5" it succeeds but stops
    // early.
    if (const auto read = std::from_chars(m_Text.data(), end, whole); read.ptr == end && read.ec == std::errc())
        return whole;
    const std::optional<double> value = ParseDouble(m_Text);
    // The bound stays below the int64_t limit of about 9.22e18, as casting a larger double would
    // be undefined. The cast drops the fraction.
    return value && std::abs(*value) < 9e18 ? static_cast<int64_t>(*value) : fallback;
}

float Json::AsFloat(float fallback) const {
    return ParseFloat(m_Text).value_or(fallback);
}
double Json::AsDouble(double fallback) const {
    return ParseDouble(m_Text).value_or(fallback);
}
int Json::Size() const {
    return static_cast<int>(IsArray() ? m_Items.size() : m_Members.size());
}

const Json::Index& Json::Indexed() const {
    // Built during a const lookup, so reading a large object can change m_Index. A count that
    // differs from the number of members marks the index as out of date.
    if (!m_Index) m_Index = std::make_unique<Index>();
    if (m_Index->count != m_Members.size()) m_Index->Build(m_Members);
    return *m_Index;
}

const Json* Json::Find(std::string_view key) const {
    if (m_Members.size() < kIndexedFrom) {
        const auto found = std::ranges::find(m_Members, key, &Member::key);
        return found == m_Members.end() ? nullptr : &found->value;
    }
    const Index& index = Indexed();
    const uint32_t place = index.slots[index.SlotOf(m_Members, key)];
    // A slot holding 3 means m_Members[2].
    return place == 0 ? nullptr : &m_Members[place - 1].value;
}

Json* Json::Find(std::string_view key) {
    return const_cast<Json*>(std::as_const(*this).Find(key));
}

const Json& Json::operator[](std::string_view key) const {
    const Json* found = Find(key);
    return found ? *found : kNull;
}

const Json& Json::operator[](int index) const {
    return index >= 0 && static_cast<size_t>(index) < m_Items.size() ? m_Items[index] : kNull;
}

Json& Json::At(std::string_view key) {
    // Anything that is not an object is replaced by an empty one, losing its content. The
    // reference returned holds only until another member is added or removed.
    if (!IsObject()) *this = Object();
    if (Json* found = Find(key)) return *found;
    m_Members.push_back({std::string(key), {}});
    // Extends only an index that was current before this member; an older one is left for Indexed
    // to rebuild.
    if (m_Index && m_Index->count + 1 == m_Members.size()) m_Index->Added(m_Members);
    return m_Members.back().value;
}

Json& Json::Set(std::string_view key, Json value) {
    At(key) = std::move(value);
    return *this;
}

Json& Json::Add(Json item) {
    if (!IsArray()) *this = Array();
    return m_Items.emplace_back(std::move(item));
}

bool Json::Remove(std::string_view key) {
    const auto found = std::ranges::find(m_Members, key, &Member::key);
    if (found == m_Members.end()) return false;
    m_Members.erase(found);
    // Later members have moved down one place, so the stored positions no longer fit.
    m_Index.reset();
    return true;
}

void Json::RemoveAt(int index) {
    // Scalars have size 0 and therefore always stop here.
    if (index < 0 || index >= Size()) return;
    if (IsArray()) {
        m_Items.erase(m_Items.begin() + index);
    } else {
        m_Members.erase(m_Members.begin() + index);
        m_Index.reset();
    }
}

bool Json::operator==(const Json& other) const {
    if (m_Kind != other.m_Kind) return false;
    // Compared by value, so 1 equals 1.0 though the texts differ. Objects must also have their
    // members in the same order to be equal.
    if (IsNumber()) return AsDouble() == other.AsDouble();
    return m_Text == other.m_Text && m_Items == other.m_Items && m_Members == other.m_Members;
}
