// The buffs and abilities that a unit carries.

#include "battle/combat/buff_controller.h"
#include "battle/combat/buff_data.h"
#include "battle/combat/buff_icon.h"
#include "battle/units/ability_controller.h"
#include "battle/units/unit.h"
#include "battle/units/unit_ui.h"
#include "core/game_parameters.h"

void KM_Unit::AddBuff(KM_SO_BuffData* buffData) {
    if (m_IsDead) return;
    // A buff that does not stack only has its running time restarted. A stackable one goes on to
    // get its own controller, even beside others with the same ID.
    if (!buffData->IsStackable()) {
        if (KM_BuffController* carried = GetExistedBuffByID(buffData->BuffID())) {
            carried->ResetBuffDuration();
            return;
        }
    }
    // A limit below one still leaves room for the newest buff, rather than evicting from an empty list.
    if (Count(m_BuffControllerList) >= std::max(m_GameParameters->MAX_UNIT_BUFF_COUNT, 1)) {
        // New buffs join at the back, so the front is the oldest. The pointer is copied, not
        // referenced, which keeps the controller alive through EndBuff and gives std::erase a
        // value that does not move with the list.
        const auto oldest = m_BuffControllerList.front();
        oldest->EndBuff(*this);
        std::erase(m_BuffControllerList, oldest);
    }

    // Stays null for a unit without a bar; the buff is started all the same.
    Ref<KM_BuffIcon> icon;
    if (m_UnitUI)
        icon = m_UnitUI->BuffUIManager()->GetPooledBuffIcon();
    else
        Log::Warning("Unit UI null");
    const auto buff = std::make_shared<KM_BuffController>(buffData, icon);
    buff->StartBuff(*this);
    m_BuffControllerList.push_back(buff);
}

bool KM_Unit::IsBuffExisted(const std::string& buffID) const {
    return GetExistedBuffByID(buffID) != nullptr;
}

KM_BuffController* KM_Unit::GetExistedBuffByID(const std::string& buffID) const {
    for (const auto& buff : m_BuffControllerList)
        if (buff->BuffData()->BuffID() == buffID) return buff.get();
    return nullptr;
}

void KM_Unit::UpdateBuffs() {
    // Going backwards, erasing the current entry leaves the indices still to visit unchanged. An
    // update may kill the unit, so m_IsDead is tested again before each step.
    for (int i = Count(m_BuffControllerList) - 1; i >= 0 && !m_IsDead; --i) {
        const auto buff = m_BuffControllerList.at(i);
        buff->UpdateBuff(*this);
        if (buff->DurationCounter() <= 0) std::erase(m_BuffControllerList, buff);
    }
}

void KM_Unit::RemoveAllBuffs() {
    // The list is emptied before the first EndBuff, so whatever that call does to the unit's buffs
    // cannot disturb this loop. The newest buff ends first.
    const auto buffs = std::exchange(m_BuffControllerList, {});
    for (auto buff = buffs.rbegin(); buff != buffs.rend(); ++buff) (*buff)->EndBuff(*this);
}

void KM_Unit::InitiateAbilities(const std::vector<KM_SO_Ability*>& abilities) {
    if (m_IsDead) return;
    for (KM_SO_Ability* ability : abilities)
        m_AbilityControllerList.push_back(std::make_shared<KM_AbilityController>(ability, Object()));
}

void KM_Unit::AddTempAbility(KM_SO_Ability* ability) {
    if (m_IsDead) return;
    m_TempAbilityControllerList.push_back(std::make_shared<KM_AbilityController>(ability, Object()));
}

void KM_Unit::RemoveTempAbility(KM_SO_Ability* ability) {
    // Removes every controller made from this ability, not just the first. With matches at 1 and
    // 3, erasing 3 first leaves index 1 valid.
    for (int i = Count(m_TempAbilityControllerList) - 1; i >= 0; --i) {
        KM_AbilityController& controller = *m_TempAbilityControllerList[i];
        if (controller.Data() != ability) continue;
        controller.EndAbility(*this);
        controller.DestroyVfx();
        m_TempAbilityControllerList.erase(m_TempAbilityControllerList.begin() + i);
    }
}

void KM_Unit::UpdateAbilities() {
    // Indexing with a fresh Count keeps the loop valid if an update appends an ability; the
    // newcomer is then updated in this same pass.
    for (int i = 0; i < Count(m_AbilityControllerList); ++i) m_AbilityControllerList[i]->UpdateDefault(*this);
    for (int i = Count(m_TempAbilityControllerList) - 1; i >= 0; --i)
        m_TempAbilityControllerList.at(i)->UpdateDefault(*this);
}

void KM_Unit::RemoveAllAbilities() {
    // Taken out of the member first, as in RemoveAllBuffs, so the abilities end while the unit's
    // list is already empty.
    const Abilities abilities = std::exchange(m_AbilityControllerList, {});
    for (auto ability = abilities.rbegin(); ability != abilities.rend(); ++ability) {
        (*ability)->EndAbility(*this);
        (*ability)->DestroyVfx();
    }
}
