#include "engine/world/ref.h"

#include "engine/data/type_registry.h"

/// Slot 0 is never used, so an empty handle needs no test of its own. The table belongs to the process:
/// generations go on rising, and a handle from an earlier application stays empty in the next.
class SlotTable {
public:
    static inline constinit RefBase::Slot s_NoSlot{nullptr, 0};

    static SlotTable& Get() {
        static SlotTable& table = *new SlotTable();
        return table;
    }

    RefBase Claim(Entity* entity) {
        if (m_Free.empty()) {
            m_Free.push_back(static_cast<uint32_t>(m_Slots.size()));
            m_Slots.push_back({nullptr, 0});
            RefBase::s_Slots = m_Slots.data();
        }
        RefBase handle;
        handle.m_Slot = m_Free.back();
        m_Free.pop_back();
        m_Slots[handle.m_Slot].entity = entity;
        handle.m_Generation = m_Slots[handle.m_Slot].generation;
        return handle;
    }

    void Release(const RefBase& handle) {
        m_Slots[handle.m_Slot] = {nullptr, handle.m_Generation + 1};
        m_Free.push_back(handle.m_Slot);
    }

private:
    std::vector<RefBase::Slot> m_Slots{s_NoSlot};
    std::vector<uint32_t> m_Free;
};

constinit RefBase::Slot* RefBase::s_Slots = &SlotTable::s_NoSlot;

void RefBase::ThrowEmpty(const std::type_info& type) {
    throw std::logic_error("followed an empty Ref<" + ClassName(type) + ">");
}

Entity::Entity() : m_Handle(SlotTable::Get().Claim(this)) {}

Entity::~Entity() {
    SlotTable::Get().Release(m_Handle);
}
