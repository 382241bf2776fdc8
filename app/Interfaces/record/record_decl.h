#pragma once

// What a record's struct declares; the definitions come from its field table (record.h). Kept apart so
// that a record's header needs neither the JSON library nor the framework's templates.

#include "json_fwd.h"

#include <QString>

#include <cstddef>
#include <string>
#include <string_view>

// --- declarations inside a record's struct

#define DROMIK_RECORD_READ(T)                                                                                          \
    [[nodiscard]] static T fromMap(const ::dromik::Json &map);                                                         \
    [[nodiscard]] static T fromJson(std::string_view text);

#define DROMIK_RECORD_WRITE(T)                                                                                         \
    [[nodiscard]] ::dromik::Json toMap() const;                                                                        \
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
