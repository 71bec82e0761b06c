#pragma once

#include "core/framework/object_pooler.h"
#include "core/framework/singleton.h"
#include "engine/engine.h"

class KM_Projectile;

/// Every projectile template that an attack can fire.
class KM_SO_ProjectileDatabase final : public Asset {
public:
    void Describe(Fields& fields) override;
    /// Drops missing entries.
    void CleanProjectileDatabase();
    const std::vector<Ref<SceneObject>>& ProjectileList() const { return m_ProjectileList; }

private:
    std::string ProjectileDataFolderPath;
    std::vector<Ref<SceneObject>> m_ProjectileList;
};

class KM_ProjectileManager final : public MyTools_GenericSingleton<KM_ProjectileManager> {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;

    void Init(const std::vector<Ref<SceneObject>>& projectileList);
    /// An inactive copy, which its Init activates.
    Ref<KM_Projectile> GetPooledProjectile(Ref<SceneObject> projectilePrefab);
    /// For an attack that names none.
    Ref<SceneObject> DefaultProjectile() const;

private:
    KM_SO_ProjectileDatabase* projectileDatabase = nullptr;
    KM_ObjectPoolerManager objectPooler;
};
