/*
 * Keeps typed values in the preference store as Base64 text that carries an MD5 tag, and refuses
 * text whose tag does not fit its key and value. A typed setter turns its value into bytes and
 * hands them to the byte overload of Set, which tags, encodes and saves them; a typed getter goes
 * back through Get and falls back to the caller's default. Integers, booleans, dates and strings
 * also pass through in-memory maps, which setters and deletions must keep in step with the store.
 */
#include <md5.h>

#include <array>
#include <bit>
#include <cstring>
#include <map>

#include "core/save/base64.h"
#include "core/save/preference_store.h"
#include "core/save/stored_values.h"

// A stored value is the Base64 text of its tag followed by its bytes, with two bytes of the tag exchanged.

namespace {

using Bytes = GameData::Storage::Bytes;
using Tag = std::array<std::uint8_t, MD5_DIGEST_LENGTH>;

static_assert(std::endian::native == std::endian::little, "values are stored as they lie in memory");

/// A date is stored as ticks since the year 1, with its kind in the top two bits.
constexpr TimeSpan YEAR_ONE_TO_EPOCH = std::chrono::days(719162);
// Puts 01 in the top two bits and leaves the low 62 for the ticks: 1970-01-01 is written as 719162
// days of ticks with bit 62 set.
constexpr std::uint64_t UNIVERSAL_TIME = 1ull << 62;
constexpr std::uint64_t TICKS_MASK = UNIVERSAL_TIME - 1;

template <class T>
using Cache = std::map<std::string, T>;

// Floats have no map here, so GetSingle goes to the store on each call.
struct Caches {
    Cache<int> cachedIntegers;
    Cache<bool> cachedBooleans;
    Cache<DateTime> cachedDateTimes;
    Cache<std::string> cachedStrings;
};

/// The key is part of the tag, so a value copied to another key is refused.
Tag ComputeTag(const std::string& key, std::span<const std::uint8_t> value) {
    // The key goes in back to front, ahead of the value. Changing this order changes the tag, and
    // values already stored would then be refused.
    Bytes input(key.rbegin(), key.rend());
    input.insert(input.end(), value.begin(), value.end());
    MD5_CTX digest;
    MD5Init(&digest);
    MD5Update(&digest, input.data(), input.size());
    Tag tag;
    MD5Final(tag.data(), &digest);
    return tag;
}

// Exchanging the same two bytes twice restores them, so Set and Get share this. Both positions lie
// inside the 16-byte tag; the blob must hold at least 12 bytes.
void Swap(Bytes& blob) {
    std::swap(blob[3], blob[11]);
}

template <class T>
Bytes ToBytes(T value) {
    const auto bytes = std::bit_cast<std::array<std::uint8_t, sizeof(T)>>(value);
    return {bytes.begin(), bytes.end()};
}

template <class T>
std::optional<T> Read(const std::string& key) {
    const std::optional<Bytes> bytes = GameData::Storage::Get(key);
    // A shorter value counts as absent, since the copy below would run past its end. A longer one
    // is accepted and its leading bytes are used.
    if (!bytes || bytes->size() < sizeof(T)) return std::nullopt;
    T value;
    std::memcpy(&value, bytes->data(), sizeof(T));
    return value;
}

template <>
std::optional<bool> Read(const std::string& key) {
    // Read as a byte first, because copying a byte other than 0 or 1 into a bool would be
    // undefined.
    const auto byte = Read<std::uint8_t>(key);
    return byte ? std::optional(*byte != 0) : std::nullopt;
}

template <>
std::optional<DateTime> Read(const std::string& key) {
    const auto binary = Read<std::uint64_t>(key);
    if (!binary) return std::nullopt;
    // The mask drops the kind bits before the offset turns the ticks back into time since 1970.
    return DateTime(TimeSpan(static_cast<std::int64_t>(*binary & TICKS_MASK)) - YEAR_ONE_TO_EPOCH);
}

template <>
std::optional<std::string> Read(const std::string& key) {
    const std::optional<Bytes> bytes = GameData::Storage::Get(key);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

template <class T>
T ReadThrough(Cache<T>& cache, const std::string& key, const T& defaultValue, bool useCachedValue) {
    // Going past the cache also leaves the cached entry as it was.
    if (!useCachedValue) return Read<T>(key).value_or(defaultValue);
    auto entry = cache.find(key);
    // The default is cached as well: after a miss with default 5, a cached read with default 9
    // returns 5 until the key is set or deleted.
    if (entry == cache.end()) entry = cache.emplace(key, Read<T>(key).value_or(defaultValue)).first;
    return entry->second;
}

template <class T>
void Refresh(Cache<T>& cache, const std::string& key, const T& value) {
    // Touches a key only if it was read through the cache before; another key is fetched from the
    // store at its first cached read.
    if (const auto entry = cache.find(key); entry != cache.end()) entry->second = value;
}

}  // namespace

void GameData::Storage::Set(const std::string& key, const Bytes& value) {
    const Tag tag = ComputeTag(key, value);
    Bytes blob(tag.size() + value.size());
    // The inner copy returns the position just after the tag, which is where the value starts.
    std::ranges::copy(value, std::ranges::copy(tag, blob.begin()).out);
    Swap(blob);
    PreferenceStore::SetString(key, EncodeBase64(blob));
    PreferenceStore::Save();
}

void GameData::Storage::Set(const std::string& key, int value) {
    Refresh(Service<Caches>().cachedIntegers, key, value);
    Set(key, ToBytes(value));
}

void GameData::Storage::Set(const std::string& key, bool value) {
    Refresh(Service<Caches>().cachedBooleans, key, value);
    Set(key, ToBytes(value));
}

void GameData::Storage::Set(const std::string& key, float value) {
    Set(key, ToBytes(value));
}

void GameData::Storage::Set(const std::string& key, DateTime value) {
    Refresh(Service<Caches>().cachedDateTimes, key, value);
    const auto ticks = static_cast<std::uint64_t>((value.time_since_epoch() + YEAR_ONE_TO_EPOCH).count());
    Set(key, ToBytes(ticks | UNIVERSAL_TIME));
}

void GameData::Storage::Set(const std::string& key, const std::string& value) {
    Refresh(Service<Caches>().cachedStrings, key, value);
    Set(key, Bytes(value.begin(), value.end()));
}

// Without this overload a string literal would pick the bool one, because pointer to bool is a
// built-in conversion and ranks above building a std::string.
void GameData::Storage::Set(const std::string& key, const char* value) {
    if (!value) throw std::invalid_argument("Using null is forbidden");
    Set(key, std::string(value));
}

std::optional<Bytes> GameData::Storage::Get(const std::string& key) {
    std::optional<Bytes> blob = DecodeBase64(PreferenceStore::GetString(key));
    // Tested before the exchange, which reaches index 11, and before the value is split off. A
    // blob of exactly the tag's length stands for an empty value.
    if (!blob || blob->size() < sizeof(Tag)) return std::nullopt;
    Swap(*blob);
    Bytes value(blob->begin() + sizeof(Tag), blob->end());
    if (!std::ranges::equal(ComputeTag(key, value), std::span(*blob).first(sizeof(Tag)))) return std::nullopt;
    return value;
}

int GameData::Storage::GetInt(const std::string& key, int defaultValue, bool useCachedValue) {
    return ReadThrough(Service<Caches>().cachedIntegers, key, defaultValue, useCachedValue);
}

bool GameData::Storage::GetBoolean(const std::string& key, bool defaultValue, bool useCachedValue) {
    return ReadThrough(Service<Caches>().cachedBooleans, key, defaultValue, useCachedValue);
}

DateTime GameData::Storage::GetDateTime(const std::string& key, DateTime defaultValue, bool useCachedValue) {
    return ReadThrough(Service<Caches>().cachedDateTimes, key, defaultValue, useCachedValue);
}

std::string GameData::Storage::GetString(const std::string& key, const std::string& defaultValue, bool useCachedValue) {
    return ReadThrough(Service<Caches>().cachedStrings, key, defaultValue, useCachedValue);
}

float GameData::Storage::GetSingle(const std::string& key, float defaultValue) {
    return Read<float>(key).value_or(defaultValue);
}

// Looks for the key without checking the tag, so a getter may still return its default for a key
// reported here.
bool GameData::Storage::HasKey(const std::string& key) {
    return PreferenceStore::HasKey(key);
}

void GameData::Storage::DeleteKey(const std::string& key) {
    // A key may have been read as more than one type, so it is erased from all four maps.
    Caches& caches = Service<Caches>();
    caches.cachedIntegers.erase(key);
    caches.cachedBooleans.erase(key);
    caches.cachedDateTimes.erase(key);
    caches.cachedStrings.erase(key);
    PreferenceStore::DeleteKey(key);
}

void GameData::Storage::DeleteAll() {
    Service<Caches>() = {};
    PreferenceStore::DeleteAll();
}
