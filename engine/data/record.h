// Lets a plain struct list its fields once, so that any format can read and write it.
//
//     struct Weapon {
//         std::string _id;
//         int grade = 0;
//         RECORD_FIELDS(_id, grade)
//     };
//     struct RentedWeapon : Weapon {
//         std::int64_t endTime = 0;
//         DERIVED_RECORD_FIELDS(Weapon, endTime)
//     };
//
// A field's key is its name, less one trailing underscore: `default_` travels as "default".
#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <type_traits>

#define RECORD_FIELDS(...) DERIVED_RECORD_FIELDS(void __VA_OPT__(, ) __VA_ARGS__)

// The fields of `Base` come first.
#define DERIVED_RECORD_FIELDS(Base, ...)                                 \
    using RecordBase = Base;                                             \
    static constexpr std::string_view RecordFieldList = "" #__VA_ARGS__; \
    template <class RecordVisitor>                                       \
    void ApplyToOwnFields(RecordVisitor&& recordVisitor) {               \
        recordVisitor(__VA_ARGS__);                                      \
    }                                                                    \
    template <class RecordVisitor>                                       \
    void ApplyToOwnFields(RecordVisitor&& recordVisitor) const {         \
        recordVisitor(__VA_ARGS__);                                      \
    }

namespace engine {

template <class T>
concept Record = requires { std::remove_cvref_t<T>::RecordFieldList; };

namespace detail {

constexpr std::size_t CountFieldKeys(std::string_view list) {
    std::size_t count = list.empty() ? 0 : 1;
    for (const char letter : list) count += letter == ',' ? 1 : 0;
    return count;
}

template <std::size_t Count>
constexpr std::array<std::string_view, Count> SplitFieldKeys(std::string_view list) {
    std::array<std::string_view, Count> keys;
    std::size_t start = 0;
    for (std::string_view& key : keys) {
        while (list[start] == ' ' || list[start] == ',') ++start;
        std::size_t end = start;
        while (end < list.size() && list[end] != ' ' && list[end] != ',') ++end;
        key = list.substr(start, end - start - (list[end - 1] == '_' ? 1 : 0));
        start = end;
    }
    return keys;
}

template <class T>
inline constexpr auto OwnFieldKeys = SplitFieldKeys<CountFieldKeys(T::RecordFieldList)>(T::RecordFieldList);

}  // namespace detail

// Calls `visit(std::string_view key, auto& field)` for every field, in listed order.
template <Record T, class Visitor>
void ForEachField(T& record, Visitor&& visit) {
    using Base = typename T::RecordBase;
    if constexpr (!std::is_void_v<Base>) {
        ForEachField(static_cast<std::conditional_t<std::is_const_v<T>, const Base, Base>&>(record), visit);
    }
    record.ApplyToOwnFields([&](auto&... fields) {
        [[maybe_unused]] std::size_t index = 0;
        (visit(detail::OwnFieldKeys<std::remove_const_t<T>>[index++], fields), ...);
    });
}

// The number of fields, those of the base records included.
template <class T>
constexpr std::size_t FieldCount() {
    if constexpr (std::is_void_v<T>) {
        return 0;
    } else {
        return FieldCount<typename T::RecordBase>() + detail::OwnFieldKeys<T>.size();
    }
}

}  // namespace engine
