#pragma once

#include "battle/map/map_fwd.h"
#include "engine/engine.h"

class KM_IHaveWorldObjectUI;
class KM_WorldObjectUI;

/// Hands a widget to every entity that lacks one, and keeps the widgets sized to the camera's zoom.
class KM_WorldObjectUIManagerBase : public Component {
public:
    void Describe(Fields& fields) override;
    void OnPhysicsStep() override;
    void OnLateFrame() override;

    /// Binds free widgets first, then makes new ones.
    void Init();
    void SetVisibility(bool visible);

protected:
    /// The entities of all sets together.
    virtual int ObjectCount() const = 0;
    virtual std::vector<KM_IHaveWorldObjectUI*> EntitiesWithoutUI() const = 0;

private:
    Ref<SceneObject> m_UIHolder;
    Ref<KM_WorldObjectUI> m_UIPrefab;
    Ref<KM_IsometricCamera> m_IsometricCamera;
    std::vector<Ref<KM_WorldObjectUI>> m_UIList;
    int m_lastObjectCount = 0;
    /// The zoom that the first so many widgets of the list were last sized for.
    std::optional<float> m_SizedForZoom;
    size_t m_SizedWidgets = 0;
};

/// The manager for entities of type T, found in runtime sets of type S.
template <class T, class S>
class KM_WorldObjectUIManager : public KM_WorldObjectUIManagerBase {
public:
    void Describe(Fields& fields) override {
        KM_WorldObjectUIManagerBase::Describe(fields);
        fields("m_RuntimeSetsList", m_RuntimeSetsList);
    }

private:
    int ObjectCount() const override {
        int count = 0;
        for (S* set : m_RuntimeSetsList) count += set->Count();
        return count;
    }
    std::vector<KM_IHaveWorldObjectUI*> EntitiesWithoutUI() const override {
        std::vector<KM_IHaveWorldObjectUI*> entities;
        for (S* set : m_RuntimeSetsList) {
            for (auto entity = set->Entities().rbegin(); entity != set->Entities().rend(); ++entity) {
                if (*entity && !(*entity)->HaveWorldUI()) {
                    entities.push_back(entity->Get());
                }
            }
        }
        return entities;
    }

    std::vector<S*> m_RuntimeSetsList;
};
