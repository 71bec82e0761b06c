#include "cards/spells/spell_manager.h"

REGISTER_TYPE(KM_SpellManager);

void KM_SpellManager::Describe(Fields& fields) {
    MyTools_GenericSingleton::Describe(fields);
    fields("m_UntargetableImage", m_UntargetableImage);
}

void KM_SpellManager::OnCreated() {
    singletonDestroyOnLoad = true;
    MyTools_GenericSingleton::OnCreated();
}
