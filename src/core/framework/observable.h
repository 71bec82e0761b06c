#pragma once

#include "engine/engine.h"

template <class... Types>
class Observable;

/// A value that tells its listeners when it changes. Setting an equal value does nothing at all.
template <class T>
class Observable<T> {
public:
    /// The old and the new value, before the new one is stored.
    Event<const T&, const T&> Changing;
    Event<const T&> Changed;

    Observable() = default;
    explicit Observable(T value) : _value(std::move(value)) {}
    virtual ~Observable() = default;

    const T& Value() const { return _value; }
    operator const T&() const { return _value; }

    void SetValue(T value) {
        if (AreValuesEquals(_value, value)) return;
        Changing.Invoke(T(_value), value);
        _value = value;
        Changed.Invoke(value);
    }

protected:
    virtual bool AreValuesEquals(const T& a, const T& b) const { return a == b; }

private:
    T _value{};
};

/// The same, also telling the listeners whose value it is.
template <class TOwner, class TValue>
class Observable<TOwner, TValue> {
public:
    Event<const TOwner&, const TValue&, const TValue&> Changing;
    Event<const TOwner&, const TValue&> Changed;

    explicit Observable(TOwner owner, TValue value = {}) : _owner(std::move(owner)), _value(std::move(value)) {}
    virtual ~Observable() = default;

    const TOwner& Owner() const { return _owner; }
    const TValue& Value() const { return _value; }
    operator const TValue&() const { return _value; }

    void SetValue(TValue value) {
        if (AreValuesEqual(_value, value)) return;
        Changing.Invoke(_owner, TValue(_value), value);
        _value = value;
        Changed.Invoke(_owner, value);
    }

    /// Spares one listener the news of its own change. It ends up last in `Changed`, even if it was not there before.
    template <class Listener, class Method>
    void ChangeValueIgnoringCallback(TValue value, Listener* listener, Method callback) {
        Changed.Remove(listener, callback);
        SetValue(std::move(value));
        Changed.Add(listener, callback);
    }

protected:
    virtual bool AreValuesEqual(const TValue& a, const TValue& b) const { return a == b; }

private:
    TOwner _owner;
    TValue _value;
};

class ObservableSingle final : public Observable<float> {
public:
    using Observable::Observable;

protected:
    bool AreValuesEquals(const float& a, const float& b) const override;
};

template <class Vector>
class ObservableVector final : public Observable<Vector> {
public:
    using Observable<Vector>::Observable;

protected:
    bool AreValuesEquals(const Vector& a, const Vector& b) const override { return glm::dot(a - b, a - b) < 1e-10f; }
};
using ObservableVector2 = ObservableVector<Vec2>;
using ObservableVector3 = ObservableVector<Vec3>;

/// A rotation and its negation count as different.
class ObservableQuaternion final : public Observable<Quat> {
public:
    using Observable::Observable;

protected:
    bool AreValuesEquals(const Quat& a, const Quat& b) const override { return glm::dot(a, b) > 0.999999f; }
};
