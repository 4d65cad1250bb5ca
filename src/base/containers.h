#pragma once

#include <array>
#include <cstddef>
#include <type_traits>
#include <utility>

namespace base {

template <class Enum>
requires std::is_enum_v<Enum>
constexpr int toInt(Enum value) { return static_cast<int>(value); }

template <class Container>
constexpr int countOf(const Container& container) {
    return static_cast<int>(std::size(container));
}

template <class Container>
constexpr bool inRange(int index, const Container& container) {
    return index >= 0 && index < countOf(container);
}

// The element at `index`, or null: for indexes that come from outside, or that may be -1 for "none".
template <class Container>
constexpr auto* elementAt(Container& container, int index) {
    return inRange(index, container) ? &container[index] : nullptr;
}

// A count and up to `Capacity` elements, without the heap. What does not fit is refused.
template <class T, int Capacity>
class List {
public:
    static constexpr int capacity() { return Capacity; }
    int size() const { return count_; }
    bool empty() const { return count_ == 0; }
    bool full() const { return count_ == Capacity; }

    T& operator[](int index) { return items_[index]; }
    const T& operator[](int index) const { return items_[index]; }
    T& back() { return items_[count_ - 1]; }
    const T& back() const { return items_[count_ - 1]; }

    T* begin() { return items_.data(); }
    T* end() { return begin() + count_; }
    const T* begin() const { return items_.data(); }
    const T* end() const { return begin() + count_; }

    // Returns the new element, or null when the list is full.
    T* add(const T& item = {}) { return insert(count_, item); }

    T* insert(int index, T item) {
        if (full() || index < 0 || index > count_) return nullptr;
        for (int i = count_++; i > index; --i) items_[i] = std::move(items_[i - 1]);
        return &(items_[index] = std::move(item));
    }

    // Later elements move up, so the order stays.
    void remove(int index) {
        if (index < 0 || index >= count_) return;
        for (--count_; index < count_; ++index) items_[index] = std::move(items_[index + 1]);
    }

    void clear() { count_ = 0; }

private:
    int count_ = 0;
    std::array<T, Capacity> items_{};
};

// The index of the first element that `matches`, or -1.
template <class Container, class Predicate>
constexpr int findIndex(const Container& container, Predicate matches) {
    for (int i = 0; i < countOf(container); ++i) {
        if (matches(container[i])) return i;
    }
    return -1;
}

template <class Container, class Value>
constexpr int indexOf(const Container& container, const Value& value) {
    return findIndex(container, [&](const auto& element) { return element == value; });
}

template <class Container, class Value>
constexpr bool contains(const Container& container, const Value& value) {
    return indexOf(container, value) >= 0;
}

template <class T, std::size_t Count>
constexpr std::array<T, Count> filledArray(const T& value) {
    std::array<T, Count> array{};
    array.fill(value);
    return array;
}

// Swaps element i with every later element that belongs before it. Not stable, on purpose: the order in which it leaves
// equal elements is the order that players see in lists.
template <class Container, class Before>
constexpr void exchangeSort(Container&& container, Before before) {
    for (int i = 0; i < countOf(container); ++i) {
        for (int j = i + 1; j < countOf(container); ++j) {
            if (before(container[j], container[i])) std::swap(container[i], container[j]);
        }
    }
}

}  // namespace base
