#pragma once

// The invoice of one wagon of a trip in the rail tally; the wagon's plate is its "placavagao". Read as the
// wagons of a trip still without a berthing, and as the invoices of a berthing. Every key may be absent.

#include "record/record_decl.h"

#include <QString>

#include <optional>

namespace dromik {

// Made only from a map. It has a map writer but no JSON text of its own: the berthing writes its invoices
// through the map writer (writeJson is the same map's text, for that nesting).
struct NfxmlTallyViagemModel {
    std::optional<qint64> id;
    std::optional<QString> numserie;
    std::optional<QString> danfe;
    std::optional<QString> dtemissao;
    std::optional<QString> dtenvioxml;
    std::optional<qint64> peso; // whole: a fractional weight fails the read
    std::optional<qint64> idcliente;
    std::optional<qint64> idmodal;
    std::optional<qint64> idoperadorferroviario;
    std::optional<qint64> idtransportadora;
    std::optional<qint64> idmotorista;
    std::optional<qint64> idviagem;
    std::optional<QString> placavagao; // the tally labels the wagon with it
    std::optional<QString> placacavalo;
    std::optional<QString> placacarretA1;
    std::optional<QString> placacarretA2;
    std::optional<qint64> idproduto;
    std::optional<QString> codigoproduto;
    std::optional<QString> descricaoproduto;
    std::optional<QString> siglaproduto;
    std::optional<QString> numerointegracao;
    std::optional<qint64> quantidadeunit;
    std::optional<qint64> sequenciaviagem;
    std::optional<QString> notafinalizada;
    std::optional<QString> productionplant;
    std::optional<qint64> quantidadeunitrecebida;
    std::optional<QString> statusnota;
    std::optional<qint64> idtiponotafiscal;
    std::optional<qint64> quantidade;
    std::optional<QString> dtentradaportaria;
    std::optional<QString> dtsaidaportaria;
    std::optional<QString> dataintegracao;
    std::optional<QString> status;

    DROMIK_RECORD_READ(NfxmlTallyViagemModel)
    [[nodiscard]] ::dromik::Json toMap() const;
    void writeJson(std::string &out) const; // appends the JSON text of toMap()
};

} // namespace dromik
