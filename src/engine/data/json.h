#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// A JSON tree that keeps its members in order. Reading never fails and never creates anything:
/// what is absent reads as null, 0, false or empty. Copies are deep.
class Json {
public:
    enum class Kind { Null, Bool, Number, String, Array, Object };
    struct Member;

    Json();
    Json(bool value);
    Json(int value) : Json(static_cast<int64_t>(value)) {}
    Json(int64_t value);
    Json(float value);
    Json(double value);
    Json(std::string value);
    Json(const char* value) : Json(std::string(value)) {}
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(Json other) noexcept;
    ~Json();
    static Json Array(std::vector<Json> items = {});
    static Json Object();
    static Json Object(std::vector<Member> members);

    /// Refuses malformed text and nesting deeper than 100, saying why in `error`.
    static std::optional<Json> Parse(std::string_view text, std::string* error = nullptr);
    /// On one line, or with `indent` spaces a level.
    std::string Dump(int indent = 0) const;

    Kind GetKind() const { return m_Kind; }
    bool IsNull() const { return m_Kind == Kind::Null; }
    bool IsBool() const { return m_Kind == Kind::Bool; }
    bool IsNumber() const { return m_Kind == Kind::Number; }
    bool IsString() const { return m_Kind == Kind::String; }
    bool IsArray() const { return m_Kind == Kind::Array; }
    bool IsObject() const { return m_Kind == Kind::Object; }

    // Strings that spell a number or a truth value convert; anything else gives the fallback.
    bool AsBool(bool fallback = false) const;
    int AsInt(int fallback = 0) const;
    int64_t AsInt64(int64_t fallback = 0) const;
    float AsFloat(float fallback = 0) const;
    double AsDouble(double fallback = 0) const;
    /// A string's text, or how a number or truth value is written; empty otherwise.
    const std::string& AsString() const { return m_Text; }

    /// The number of items or members.
    int Size() const;
    bool Has(std::string_view key) const { return Find(key) != nullptr; }
    const Json* Find(std::string_view key) const;
    Json* Find(std::string_view key);
    const Json& operator[](std::string_view key) const;
    const Json& operator[](int index) const;
    const std::vector<Json>& Items() const { return m_Items; }
    std::vector<Json>& Items() { return m_Items; }
    const std::vector<Member>& Members() const { return m_Members; }
    /// Renaming, adding or removing members through this is fine until the next lookup here.
    std::vector<Member>& Members() {
        m_Index.reset();
        return m_Members;
    }

    /// For writing: makes this an object and adds the member if need be, so `json.At("a").At("b") = 1` works.
    /// The reference is good until another member is added here.
    Json& At(std::string_view key);
    /// An existing key keeps its place. Returns this object.
    Json& Set(std::string_view key, Json value);
    /// Makes this an array if need be. Returns the new item.
    Json& Add(Json item);
    bool Remove(std::string_view key);
    void RemoveAt(int index);

    bool operator==(const Json& other) const;

private:
    friend class JsonBuilder;
    /// Where each key of a large object is, so that a lookup takes the same time however many members it has.
    /// Open addressing: each slot holds a member's place plus one, or 0 when free; at most half the slots are used.
    struct Index {
        std::vector<uint32_t> slots;
        size_t count = 0;

        /// The slot of the key, or the free slot where it would go.
        size_t SlotOf(const std::vector<Member>& members, std::string_view key) const;
        void Build(const std::vector<Member>& members);
        /// After the last member was added with a key not yet there.
        void Added(const std::vector<Member>& members);
    };

    void Write(std::string& out, int indent, int depth) const;
    const Index& Indexed() const;

    Kind m_Kind = Kind::Null;
    std::string m_Text;
    std::vector<Json> m_Items;
    std::vector<Member> m_Members;
    mutable std::unique_ptr<Index> m_Index;
};

struct Json::Member {
    std::string key;
    Json value;

    bool operator==(const Member&) const = default;
};
