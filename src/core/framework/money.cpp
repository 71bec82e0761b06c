/*
 * Describes a price, multiplies it and builds its icon tag.
 */
#include "core/framework/money.h"

void KM_Money::Describe(Fields& fields) {
    fields("_resourceType", _resourceType);
    fields("_value", _value);
}

KM_Money KM_Money::operator*(int factor) const {
    // Multiplies as unsigned because signed overflow is undefined; a product too large wraps, and
    // negatives still work: -3 times 2 gives -6.
    return {static_cast<int>(static_cast<unsigned>(_value) * static_cast<unsigned>(factor)), _resourceType};
}

std::string KM_Money::GetTextIcon(KM_ResourceType resourceType) {
    return fmt::format("<sprite name=\"{}\">", EnumName(resourceType));
}
