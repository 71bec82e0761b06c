#pragma once

#include "engine/engine.h"

// Each base takes its own subclass as T. An override of `OnCreated` or `Describe` must call the base's; a duplicate
// that the base condemns still finishes its own hook.

/// A component that is found or, failing that, made on first use, and then outlives every scene with its whole tree.
/// A later duplicate loses the component but keeps its object.
template <class T>
class MonoSingleton : public Component {
public:
    /// Never empty.
    static Ref<T> Instance() {
        Ref<T>& instance = Service<Slot>().instance;
        if (instance) return instance;
        for (const Ref<T>& found : World::FindComponents<T>()) {
            if (instance)
                Destroy(found);
            else
                instance = found;
        }
        if (!instance) instance = SceneObject::Create(ClassName(typeid(T)))->template AddComponent<T>();
        return instance;
    }

    /// The instance if one has registered. Makes none, so it suits clean-up code.
    static Ref<T> Existing() { return Service<Slot>().instance; }

    static Ref<SceneObject> GetRootTransform(Ref<SceneObject> object) { return object ? object->Root() : nullptr; }

    void OnCreated() override {
        Ref<T>& instance = Service<Slot>().instance;
        // Found by a lookup before this hook ran: it serves, but its tree stays with its scene.
        if (instance == this) return;
        if (instance) {
            Destroy(this);
            return;
        }
        instance = static_cast<T*>(this);
        World::KeepAcrossScenes(GetRootTransform(Object()));
    }

private:
    struct Slot {
        Ref<T> instance;
    };
};

template <class T>
using StaticMono = MonoSingleton<T>;

/// A component that a scene must provide. The first to register outlives its scene, unless it has a parent or is
/// marked `singletonDestroyOnLoad`; a later duplicate destroys its whole object.
template <class T>
class MyTools_GenericSingleton : public Component {
public:
    bool singletonDestroyOnLoad = false;

    /// Empty when no active object has one. The scene is then searched again at each call.
    static Ref<T> Instance() {
        Ref<T>& instance = Service<Slot>().instance;
        if (!instance) instance = World::FindComponent<T>();
        return instance;
    }

    /// The instance if one has registered. Never searches, so it suits frequent tests for an optional manager.
    static Ref<T> Existing() { return Service<Slot>().instance; }

    void Describe(Fields& fields) override { fields("singletonDestroyOnLoad", singletonDestroyOnLoad); }

    void OnCreated() override {
        Ref<T>& instance = Service<Slot>().instance;
        if (instance && instance != this) {
            Destroy(Object());
            return;
        }
        instance = static_cast<T*>(this);
        if (!singletonDestroyOnLoad) World::KeepAcrossScenes(Object());
    }

private:
    struct Slot {
        Ref<T> instance;
    };
};

/// The asset that is named after its class.
template <class T>
class SingletonResourcesAsset : public Asset {
public:
    static std::string AssetName() { return ClassName(typeid(T)); }

    /// Null, with an error logged, when there is no such asset.
    static T* Instance() {
        T*& instance = Service<Slot>().instance;
        if (instance) return instance;
        instance = Assets::Find<T>(AssetName());
        if (instance)
            static_cast<SingletonResourcesAsset*>(instance)->OnInstantiation();
        else
            Log::Error("Asset {0} not found!", AssetName());
        return instance;
    }

protected:
    /// Runs once, right after the asset is found.
    virtual void OnInstantiation() {}

private:
    struct Slot {
        T* instance = nullptr;
    };
};

/// A plain object made on first use.
template <class T>
class Singleton {
public:
    static T& Instance() { return Service<T>(); }
};
