#pragma once

// The positioning of a multi-berth train trip (its crew, counts and the person who closes the wagons), the id
// and description pair it names its person responsible and its crew by, and the person responsible for
// closing the wagons as the choice list offers it.

#include "record/record_decl.h"
#include "utils/iso_date_time.h"

#include <QString>

#include <optional>

namespace dromik {

// The id must be an integer (3.0 fails). No text form and no value equality.
struct ResponsavelEquipeMultiencosteModel {
    std::optional<qint64> id;
    std::optional<QString> descricao;

    DROMIK_RECORD_IO(ResponsavelEquipeMultiencosteModel)
};

// Two are the same choice when their ids are equal, so a positioning's person finds its entry in the list.
// Ids are truncated from any number. No text form.
struct ResponsavelVagoesMultiencosteModel {
    std::optional<qint64> id;
    std::optional<QString> responsavel; // the name, the label of the choice
    std::optional<qint64> idtiporesponsavel;
    std::optional<QString> tiporesponsavel;

    DROMIK_RECORD_IO(ResponsavelVagoesMultiencosteModel)
    DROMIK_RECORD_EQUALITY(ResponsavelVagoesMultiencosteModel)
};

// Every field may be absent. The machine counts are read under "qtdmaQ16T" and "qtdmaQ09T" and written under
// "qtdmaq16t" and "qtdmaq09t". A moment that is not an ISO-8601 date and time fails the read. The positioning
// writes send a flat body of their own, not this record's map. No text form and no value equality.
struct PosicionamentoMultiencosteModel {
    std::optional<qint64> id;
    std::optional<qint64> idviagem;
    std::optional<ResponsavelEquipeMultiencosteModel> responsavel; // who closes the wagons
    std::optional<ResponsavelEquipeMultiencosteModel> equipe; // the crew
    std::optional<qint64> qtdauxiliar;
    std::optional<qint64> qtdmaQ16T;
    std::optional<qint64> qtdmaQ09T;
    std::optional<QString> vistoriador;
    std::optional<QString> usuario;
    std::optional<IsoDateTime> dtposicionamento;

    DROMIK_RECORD_IO(PosicionamentoMultiencosteModel)
};

} // namespace dromik
