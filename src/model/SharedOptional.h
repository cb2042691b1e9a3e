#pragma once

#include <QSharedData>
#include <QSharedDataPointer>

#include <concepts>
#include <cstddef>
#include <optional>
#include <type_traits>
#include <utility>

namespace corvantis {

// An optional value held behind one implicitly shared pointer: absent costs
// a null pointer, and copying a present value copies the pointer. Non-const
// access gives a copy of one's own first when the value is shared, so it
// reads and writes like std::optional. Meant for fields that are large or
// seldom present, in records that are copied often.
template <typename T>
class SharedOptional
{
    template <typename U>
    static constexpr bool PlainValueFor = std::constructible_from<T, U>
        && !std::same_as<std::remove_cvref_t<U>, SharedOptional> && !std::same_as<std::remove_cvref_t<U>, T>
        && !std::same_as<std::remove_cvref_t<U>, std::optional<T>> && !std::same_as<std::remove_cvref_t<U>, std::nullopt_t>;

public:
    using value_type = T;

    SharedOptional() = default;
    SharedOptional(std::nullopt_t) {}
    SharedOptional(const T &value) : m_node(new Node{value}) {}
    SharedOptional(T &&value) : m_node(new Node{std::move(value)}) {}
    SharedOptional(const std::optional<T> &value)
    {
        if (value)
            m_node = new Node{*value};
    }
    SharedOptional(std::optional<T> &&value)
    {
        if (value)
            m_node = new Node{std::move(*value)};
    }

    // From anything a T is made of, as std::optional takes a text for a
    // QString.
    template <typename U>
        requires PlainValueFor<U>
    SharedOptional(U &&value) : m_node(new Node{T(std::forward<U>(value))})
    {
    }
    template <typename U>
        requires PlainValueFor<U>
    SharedOptional &operator=(U &&value)
    {
        m_node = new Node{T(std::forward<U>(value))};
        return *this;
    }

    bool has_value() const { return m_node.constData() != nullptr; }
    explicit operator bool() const { return has_value(); }

    const T &operator*() const { return m_node->value; }
    T &operator*() { return m_node->value; }
    const T *operator->() const { return &m_node->value; }
    T *operator->() { return &m_node->value; }

    const T &value() const
    {
        if (!has_value())
            throw std::bad_optional_access();
        return m_node->value;
    }
    T &value()
    {
        if (!has_value())
            throw std::bad_optional_access();
        return m_node->value;
    }

    template <typename U>
    T value_or(U &&fallback) const
    {
        return has_value() ? m_node->value : static_cast<T>(std::forward<U>(fallback));
    }

    template <typename... Args>
    T &emplace(Args &&...args)
    {
        m_node = new Node{T(std::forward<Args>(args)...)};
        return m_node->value;
    }

    void reset() { m_node.reset(); }

    // True when both hold the very same copy (both absent included).
    bool isSharedWith(const SharedOptional &other) const { return m_node == other.m_node; }

    // For callers that keep or pass on a plain optional.
    operator std::optional<T>() const { return has_value() ? std::optional<T>(m_node->value) : std::nullopt; }

    friend bool operator==(const SharedOptional &a, const SharedOptional &b)
    {
        if (a.isSharedWith(b))
            return true;
        return a && b && *a == *b;
    }
    friend bool operator==(const SharedOptional &a, const T &b) { return a && *a == b; }
    friend bool operator==(const SharedOptional &a, std::nullopt_t) { return !a; }
    friend bool operator==(const SharedOptional &a, const std::optional<T> &b)
    {
        return b ? a == *b : !a;
    }

private:
    struct Node : QSharedData
    {
        explicit Node(const T &v) : value(v) {}
        explicit Node(T &&v) : value(std::move(v)) {}
        T value;
    };

    QSharedDataPointer<Node> m_node;
};

// Hashes like std::optional's use in the records: absent and present differ,
// and a present value hashes as the value itself.
template <typename T>
std::size_t qHash(const SharedOptional<T> &value, std::size_t seed = 0)
{
    return value ? qHash(*value, seed) : seed;
}

} // namespace corvantis
