#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/type_registry.h"

/// Shared data that lives as long as the application. The library owns it; hold it by plain pointer.
class Asset : public Described {
public:
    const std::string& Name() const { return m_AssetName; }
    void SetName(std::string name) { m_AssetName = std::move(name); }
    /// Runs once its fields are read from a file. Assets that it refers to may still be loading.
    virtual void OnLoaded() {}

private:
    std::string m_AssetName;
};

/// The asset library. Assets in data files are loaded when first asked for.
/// Names are unique among the data files; a sprite, a sound and a data asset may share one.
class Assets {
public:
    using Test = bool (*)(const Asset*);
    template <class T>
    static bool IsA(const Asset* asset) {
        return dynamic_cast<const T*>(asset) != nullptr;
    }

    /// Null when there is no T of that name.
    template <class T>
    static T* Find(std::string_view name) {
        return static_cast<T*>(Find(name, typeid(T), &IsA<T>));
    }
    /// Throws when there is none.
    template <class T>
    static T& Get(std::string_view name) {
        T* found = Find<T>(name);
        if (!found) ThrowMissing(name, typeid(T));
        return *found;
    }
    /// Every named T of the data files, in the order of the files' paths and then as written.
    template <class T>
    static std::vector<T*> All() {
        std::vector<T*> all;
        for (Asset* asset : All(&IsA<T>)) all.push_back(static_cast<T*>(asset));
        return all;
    }
    /// An asset made at run time. Find and All do not see it.
    template <class T>
    static T* Create(std::string name = {}) {
        return static_cast<T*>(&Create(TypeOf<T>(), std::move(name)));
    }
    /// A new asset of the same class and name, with the described fields copied.
    template <class T>
    static T* Clone(const T* original) {
        return static_cast<T*>(&CloneAsset(*original));
    }

    static Asset* Find(std::string_view name, const std::type_info& type, Test test);
    static std::vector<Asset*> All(Test test);
    static Asset& Create(const TypeInfo& type, std::string name);

    /// Supplies the assets of one class that come from elsewhere than data files: pictures, sounds.
    /// It makes one with Create, or returns null; the library remembers the answer.
    using Provider = Asset* (*)(const std::string& name);
    static bool AddProvider(const std::type_info& type, Provider provider);

private:
    static Asset& CloneAsset(const Asset& original);
    [[noreturn]] static void ThrowMissing(std::string_view name, const std::type_info& type);
};

#define REGISTER_ASSET_PROVIDER(Class, function) \
    static const bool ENGINE_JOIN(kProvided, __COUNTER__) = Assets::AddProvider(typeid(Class), function)
