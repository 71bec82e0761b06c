/*
 * Keeps copies of a prefab for reuse, with the active flag as the only mark of use: an inactive
 * copy is free. A request returns the first free copy or makes one more.
 */
#include "core/framework/object_pooler.h"

void KM_ObjectPooler::PoolObject(Ref<SceneObject> prefab, Ref<SceneObject> parent, int poolAmount) {
    m_Prefab = prefab;
    m_Parent = parent;
    for (int made = 0; made < poolAmount; ++made) Adopt(Instantiate(prefab, parent));
}

// Leaves the stored parent as it is, so an earlier one still decides where later copies go.
void KM_ObjectPooler::PoolObject(Ref<SceneObject> prefab, const Vec3& position, const Quat& rotation, int poolAmount) {
    m_Prefab = prefab;
    for (int made = 0; made < poolAmount; ++made) Adopt(Instantiate(prefab, position, rotation));
}

// The copy is returned still inactive; until the caller activates it, the next request gets the
// same one.
Ref<SceneObject> KM_ObjectPooler::GetPooledObject() {
    // A copy destroyed with its scene is passed over; following it would throw.
    for (const Ref<SceneObject>& member : m_PooledObject)
        if (member && !member->IsActiveSelf()) return member;
    if (!m_Prefab) return {};

    if (m_Parent)
        PoolObject(m_Prefab, m_Parent, 1);
    else
        PoolObject(m_Prefab, Vec3(0), kNoRotation, 1);
    // `Adopt` appends, so the last member is the copy just made.
    return m_PooledObject.back();
}

void KM_ObjectPooler::Adopt(Ref<SceneObject> copy) {
    copy->SetActive(false);
    copy->SetName(m_Prefab->Name());
    m_PooledObject.push_back(copy);
}
