#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/engine.h"

/// Reusable copies of one template. A copy is free while its own active flag is off: activate it to take it, and
/// deactivate it to give it back.
class KM_ObjectPooler {
public:
    static constexpr int defPoolAmount = 10;

    void PoolObject(Ref<SceneObject> prefab, Ref<SceneObject> parent, int poolAmount = defPoolAmount);
    void PoolObject(Ref<SceneObject> prefab, const Vec3& position, const Quat& rotation, int poolAmount);

    /// The first free copy, still inactive; the pool grows by one when none is free. Empty if it was never filled.
    Ref<SceneObject> GetPooledObject();
    /// The same, giving the copy's component.
    template <class T>
    Ref<T> GetPooled() {
        const Ref<SceneObject> object = GetPooledObject();
        return object ? object->template GetComponent<T>() : Ref<T>();
    }

    int GetPoolCount() const { return static_cast<int>(m_PooledObject.size()); }
    /// Every copy, free or taken, in the order made.
    const std::vector<Ref<SceneObject>>& PooledObjects() const { return m_PooledObject; }
    const std::string& PoolName() const { return m_PoolName; }
    void SetPoolName(std::string name) { m_PoolName = std::move(name); }

private:
    void Adopt(Ref<SceneObject> copy);

    std::vector<Ref<SceneObject>> m_PooledObject;
    std::string m_PoolName;
    Ref<SceneObject> m_Prefab;
    Ref<SceneObject> m_Parent;
};

/// Pools by name, made on demand. A copy bears its template's name, so either finds the pool.
class KM_ObjectPoolerManager {
public:
    KM_ObjectPooler& GetObjectPooler(const std::string& poolName) { return m_Pools[poolName]; }
    KM_ObjectPooler& GetObjectPooler(Ref<SceneObject> object) { return GetObjectPooler(object->Name()); }

    void PoolObject(Ref<SceneObject> object, Ref<SceneObject> parent, int amount) {
        GetObjectPooler(object).PoolObject(object, parent, amount);
    }
    Ref<SceneObject> GetPooledObject(const std::string& poolName) {
        return GetObjectPooler(poolName).GetPooledObject();
    }
    Ref<SceneObject> GetPooledObject(Ref<SceneObject> object) { return GetObjectPooler(object).GetPooledObject(); }
    int GetPoolCount(const std::string& poolName) { return GetObjectPooler(poolName).GetPoolCount(); }
    int GetPoolCount(Ref<SceneObject> object) { return GetObjectPooler(object).GetPoolCount(); }

private:
    std::map<std::string, KM_ObjectPooler> m_Pools;
};
