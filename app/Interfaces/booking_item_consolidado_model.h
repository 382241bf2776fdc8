#pragma once

// A container consolidated for a line of the consolidation plan, with its photos and whether each was
// taken. Only read.

#include "record/json_fwd.h"
#include "utils/iso_date_time.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <optional>
#include <string_view>

namespace dromik {

// The server spells several keys more than one way; each field takes the first spelling that holds a
// value. A photo comes as base64 text or as a list of byte values; one that does not decode is no photo,
// without failing the read. No map writer, no text form, no value equality.
struct BookingItemConsolidadoModel {
    qint64 id = 0;
    QString container;
    double tara = 0;
    double mgw = 0; // maximum gross weight
    QString lacre;
    std::optional<QByteArray> foto1; // the closed door
    std::optional<QByteArray> foto2; // the closed container
    std::optional<QByteArray> foto3; // the container half loaded
    std::optional<QByteArray> foto4;
    std::optional<QByteArray> foto5;
    std::optional<QByteArray> foto6;
    qint64 estufagemAprovada = 0; // 1: approved
    std::array<bool, 6> temFotos{}; // photo 1 to 6 taken
    std::optional<IsoDateTime> dataestufagem;
    qint64 quantidadeunit = 0;

    [[nodiscard]] static BookingItemConsolidadoModel fromMap(const Json &map);
    [[nodiscard]] static BookingItemConsolidadoModel fromJson(std::string_view text);
};

} // namespace dromik
