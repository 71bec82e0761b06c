#include "battle/map/theme_data.h"

using namespace Kesh::Qyv::LevelEditor;

REGISTER_TYPE(KM_SO_ThemeDatabase);

void KM_SO_ThemeDatabase::Describe(Fields& fields) {
    fields("m_DataList", m_DataList);
}
