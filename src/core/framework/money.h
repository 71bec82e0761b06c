/*
 * Defines a price as an amount with a resource type; scaling it keeps the type.
 */
#pragma once

#include <string>

#include "engine/engine.h"

// The numbers are explicit and skip 1, so they cannot serve as consecutive indexes.
enum class KM_ResourceType { Diamond = 0, Hero = 2, HeroSkin = 3 };

/// A price.
class KM_Money {
public:
    KM_Money() = default;
    KM_Money(int value, KM_ResourceType resourceType) : _resourceType(resourceType), _value(value) {}
    void Describe(Fields& fields);

    KM_ResourceType ResourceType() const { return _resourceType; }
    int Value() const { return _value; }
    // Lets a price stand in for a number; adding or comparing two prices uses the amounts alone
    // and ignores their types.
    operator int() const { return _value; }
    KM_Money operator*(int factor) const;
    // Without this, `2 * price` would still compile through the conversion to int, but would lose
    // the type.
    friend KM_Money operator*(int factor, const KM_Money& money) { return money * factor; }

    std::string ToString() const { return ToString(_value, _resourceType); }
    // The type is ignored: the text is the bare number, without an icon.
    static std::string ToString(int value, KM_ResourceType) { return std::to_string(value); }
    /// The rich-text tag that shows the resource's picture in a label.
    static std::string GetTextIcon(KM_ResourceType resourceType);

private:
    KM_ResourceType _resourceType = KM_ResourceType::Diamond;
    int _value = 0;
};
