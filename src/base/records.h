#pragma once

// Global records that can be put back as the program's start had them.

#include <functional>
#include <initializer_list>
#include <new>
#include <tuple>
#include <type_traits>
#include <utility>

namespace base {

// What a record holds, and so when it is put back.
enum class Lifetime {
    Account,  // the player, the club, the party and the screens: put back whenever an account is left
    Content,  // what the tables and pictures load, the same for every account: kept for the next one
    Device,   // the device's settings and the program's own wiring, which outlive every account
};

// Puts back every record of these lifetimes to the value that it was defined with.
void resetRecords(std::initializer_list<Lifetime> lifetimes);

// How many records of this lifetime there are.
int recordCount(Lifetime lifetime);

namespace detail {
void enrol(Lifetime lifetime, std::function<void()> reset);
}

template <class T, Lifetime kLifetime = Lifetime::Account>
class Record;

// A global record of a class is that class. It enrols itself where it is defined, so no record can be left out of
// a reset. It is never copied as a whole: copy what it holds (`XPLAYER saved = xPlayer;`).
template <class T, Lifetime kLifetime>
requires std::is_class_v<T>
class Record<T, kLifetime> : public T {
public:
    template <class... Initial>
    Record(Initial... initial) : T{initial...} {
        detail::enrol(kLifetime, [this, initial...] {
            this->~Record();
            ::new (static_cast<void*>(this)) Record(Restored{}, initial...);
        });
    }

    Record(const Record&) = delete;
    // Volatile, so that `xRecord = {}` means the class's own assignment: no braces bind to this one.
    Record& operator=(const volatile Record&) = delete;
    using T::operator=;

private:
    struct Restored {};

    template <class... Initial>
    Record(Restored, Initial... initial) : T{initial...} {}
};

// A global record of a number, an enum or a pointer stands for its value.
template <class T, Lifetime kLifetime>
requires(!std::is_class_v<T>) class Record<T, kLifetime> {
public:
    Record(T initial = T{}) : value_(initial) {
        detail::enrol(kLifetime, [this, initial] { value_ = initial; });
    }

    Record(const Record&) = delete;
    Record& operator=(const Record&) = delete;

    Record& operator=(T value) {
        value_ = value;
        return *this;
    }

    operator T&() { return value_; }
    operator const T&() const { return value_; }

    T operator->() const requires std::is_pointer_v<T> { return value_; }

    template <class U>
    Record& operator+=(U delta) {
        value_ += delta;
        return *this;
    }

    template <class U>
    Record& operator-=(U delta) {
        value_ -= delta;
        return *this;
    }

private:
    T value_;
};

template <class T, Lifetime kLifetime>
requires std::is_enum_v<T>
constexpr int toInt(const Record<T, kLifetime>& value) { return static_cast<int>(static_cast<const T&>(value)); }

// What a record holds, and any other type as it is: for code that takes either.
template <class R>
struct HeldType {
    using type = R;
};

template <class T, Lifetime kLifetime>
struct HeldType<Record<T, kLifetime>> {
    using type = T;
};

template <class R>
using Held = typename HeldType<R>::type;

// What the tables and pictures load.
template <class T>
using Loaded = Record<T, Lifetime::Content>;

// What outlives the account: the device's settings, and the program's own wiring.
template <class T>
using Kept = Record<T, Lifetime::Device>;

}  // namespace base

// A record of a tuple-like class, such as an array, unpacks as that class does: `auto& [bg, slot] = imgShop;`.
template <class T, base::Lifetime kLifetime>
requires requires { std::tuple_size<T>::value; }
struct std::tuple_size<base::Record<T, kLifetime>> : std::tuple_size<T> {};

template <std::size_t kIndex, class T, base::Lifetime kLifetime>
struct std::tuple_element<kIndex, base::Record<T, kLifetime>> : std::tuple_element<kIndex, T> {};
