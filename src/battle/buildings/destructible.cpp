/*
 * Runs a breakable prop from its first frame to its collapse. It fills its health and joins the
 * runtime set, takes hits until health reaches zero, then leaves the set and plays a falling
 * sequence that ends by switching the object off. The bar is optional throughout and is refreshed
 * only once a widget has been handed over.
 */
#include "battle/buildings/destructible.h"

#include "battle/buildings/crumbling.h"
#include "battle/buildings/destructible_ui.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_emitter.h"

REGISTER_TYPE(KM_Destructible);

void KM_Destructible::Describe(Fields& fields) {
    fields.Required("m_RuntimeSets", m_RuntimeSets)("m_MaxHealth", m_MaxHealth);
    fields.Required("m_RendererHolder", m_RendererHolder).Required("m_DestroyVFX", m_DestroyVFX);
}

void KM_Destructible::OnCreated() {
    m_MyCollider = GetComponent<Collider>();
}

void KM_Destructible::OnFirstFrame() {
    // Health comes before joining the set, because a prop with zero health counts as disabled to
    // whoever finds it there.
    m_CurrentHealth = m_MaxHealth;
    m_RuntimeSets->Add(this);
}

void KM_Destructible::OnLateFrame() {
    // Placed late in the frame, so the bar follows where the prop ended up.
    if (m_DestructibleUI) m_DestructibleUI->UpdatePosition(Position(), 1);
}

void KM_Destructible::TakeDamage(int damage, KM_Allegiance, bool, bool) {
    // Once destroyed, a later hit would bring it down a second time.
    if (m_CurrentHealth <= 0) return;
    // Overkill stops at zero: 50 damage on 20 health leaves 0, not -30.
    m_CurrentHealth = std::max(m_CurrentHealth - damage, 0);
    if (m_CurrentHealth > 0) return RefreshBar();
    DestroyObject();
    if (m_DestructibleUI) m_DestructibleUI->Hide();
}

void KM_Destructible::RestoreHealth(int healthRestored) {
    m_CurrentHealth = std::min(m_CurrentHealth + healthRestored, m_MaxHealth);
}

void KM_Destructible::DestroyObject() {
    // Leaving first keeps area searches from finding the prop while it is still falling.
    m_RuntimeSets->Remove(this);
    // The prop shakes for 0.3 seconds and then sinks 6 units in 1.2. The shrinking and the second
    // shake are joined to the sinking and start with it, so the whole fall lasts 1.5 seconds.
    Sequence::Create(this)
        .AppendCallback([this] {
            m_DestroyVFX->SetActive(true);
            m_DestroyVFX->Play();
        })
        .Append(Crumbling::Tremble(m_RendererHolder, 0.3f))
        .Append(Crumbling::Sink(m_RendererHolder, 6, 1.2f).SetEase(Ease::InOutQuad))
        .Join(Tween::Scale(m_RendererHolder, 0.f, 0.6f))
        .Join(Crumbling::Tremble(m_RendererHolder, 0.2f))
        .SetId(Name() + " VFX")
        .OnComplete([this] {
            m_DestroyVFX->Stop();
            // Switched off only at the end, so the fall stays visible.
            SetActive(false);
        });
}

Ref<SceneObject> KM_Destructible::GetTransform() const {
    return Object();
}

Vec3 KM_Destructible::GetPosition() const {
    return Position();
}

float KM_Destructible::GetHitboxHeight() const {
    return m_MyCollider->WorldBounds().size.y;
}

std::string KM_Destructible::GetObjectName() const {
    return Name();
}

void KM_Destructible::SetWorldUI(Ref<KM_WorldObjectUI> widget) {
    // From here on HaveWorldUI answers true.
    m_DestructibleUI = widget->GetComponent<KM_DestructibleUI>();
    RefreshBar();
    m_DestructibleUI->Show();
}

void KM_Destructible::RefreshBar() {
    if (m_DestructibleUI)
        m_DestructibleUI->UpdateHealthBar(static_cast<float>(m_CurrentHealth), static_cast<float>(m_MaxHealth));
}
