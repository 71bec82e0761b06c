#include "content/images/image_database.h"

REGISTER_TYPE(KM_SO_ImageDatabase);

void KM_SO_ImageDatabase::Describe(Fields& fields) {
    fields("skeletonDataList", skeletonDataList);
}
