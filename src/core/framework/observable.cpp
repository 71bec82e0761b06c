/*
 * Compares floats through the shared helper, so SetValue ignores any difference it deems equal.
 */
#include "core/framework/observable.h"

#include "core/framework/extension_methods.h"

bool ObservableSingle::AreValuesEquals(const float& a, const float& b) const {
    return ExtentionMethods::IsEqual(a, b);
}
