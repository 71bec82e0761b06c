/*
 * Hands out projectiles from pools kept per template. OnCreated fills one pool for each template
 * in the database, so the database must be set before then; GetPooledProjectile adds a pool for a
 * template it has not met.
 */
#include "battle/combat/projectile_manager.h"

#include "battle/combat/projectile.h"

REGISTER_TYPE(KM_SO_ProjectileDatabase);
REGISTER_TYPE(KM_ProjectileManager);

void KM_SO_ProjectileDatabase::Describe(Fields& fields) {
    fields("ProjectileDataFolderPath", ProjectileDataFolderPath)("m_ProjectileList", m_ProjectileList);
}

void KM_SO_ProjectileDatabase::CleanProjectileDatabase() {
    std::erase_if(m_ProjectileList, [](const Ref<SceneObject>& projectile) { return !projectile; });
}

void KM_ProjectileManager::Describe(Fields& fields) {
    MyTools_GenericSingleton::Describe(fields);
    fields.Required("projectileDatabase", projectileDatabase);
}

void KM_ProjectileManager::OnCreated() {
    MyTools_GenericSingleton::OnCreated();
    Init(projectileDatabase->ProjectileList());
}

void KM_ProjectileManager::Init(const std::vector<Ref<SceneObject>>& projectileList) {
    // One copy each to begin with, held under the manager's own object.
    for (const Ref<SceneObject>& projectile : projectileList) objectPooler.PoolObject(projectile, Object(), 1);
}

Ref<KM_Projectile> KM_ProjectileManager::GetPooledProjectile(Ref<SceneObject> projectilePrefab) {
    // A template that the database does not list gets its pool when first fired, rather than firing nothing.
    if (objectPooler.GetPoolCount(projectilePrefab) == 0) Init({projectilePrefab});
    return objectPooler.GetObjectPooler(projectilePrefab).GetPooled<KM_Projectile>();
}

Ref<SceneObject> KM_ProjectileManager::DefaultProjectile() const {
    // The first entry of the list serves as the default, so its order matters; an empty list makes
    // at throw std::out_of_range.
    return projectileDatabase->ProjectileList().at(0);
}
