#pragma once

// What a record's struct declares; the definitions come from its field table (record.h). Kept apart so
// that a record's header needs neither the JSON library nor the framework's templates.

#include "json_fwd.h"

#include <QString>

#include <cstddef>
#include <string>
#include <string_view>

namespace dromik::record::detail {

struct Writing; // a record's table as its map writer walks it (record.h)

// The map of a record by its table; J is the JSON type, compiled once (record.cpp).
template<class J> J writeMap(const void *record, const Writing &writing);

} // namespace dromik::record::detail

// --- declarations inside a record's struct

#define DROMIK_RECORD_READ(T)                                                                                          \
    [[nodiscard]] static T fromMap(const ::dromik::Json &map);                                                         \
    [[nodiscard]] static T fromJson(std::string_view text);

// toMap() is a template only so that the JSON library is needed where a map is used, not where a record is
// defined: mapWriting() hands it the record's table.
#define DROMIK_RECORD_WRITE(T)                                                                                         \
    template<class J = ::dromik::Json> [[nodiscard]] J toMap() const                                                   \
    {                                                                                                                  \
        return ::dromik::record::detail::writeMap<J>(this, mapWriting());                                              \
    }                                                                                                                  \
    [[nodiscard]] static const ::dromik::record::detail::Writing &mapWriting();                                        \
    [[nodiscard]] QString toJson() const;                                                                              \
    void writeJson(std::string &out) const; /* appends the JSON text */

#define DROMIK_RECORD_IO(T) DROMIK_RECORD_READ(T) DROMIK_RECORD_WRITE(T)

#define DROMIK_RECORD_TEXT(T) [[nodiscard]] QString toString() const;

#define DROMIK_RECORD_EQUALITY(T)                                                                                      \
    friend bool operator==(const T &a, const T &b);                                                                    \
    [[nodiscard]] size_t hashCode() const;                                                                             \
    friend size_t qHash(const T &record, size_t seed = 0) noexcept                                                     \
    {                                                                                                                  \
        return record.hashCode() ^ seed;                                                                               \
    }

#define DROMIK_RECORD(T) DROMIK_RECORD_IO(T) DROMIK_RECORD_TEXT(T) DROMIK_RECORD_EQUALITY(T)
