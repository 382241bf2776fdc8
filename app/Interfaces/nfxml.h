#pragma once

// An invoice (NF) of one load of units on one vehicle, and the same invoice with the count of units
// already associated with it. Dates are the server's texts, never parsed here.

#include "record/record_decl.h"

#include <QString>

#include <optional>

namespace dromik {

// The default-constructed invoice is the screens' "no invoice chosen": its five optional fields are
// absent, which an invoice read from an empty map never is (it gets 0 and "").
struct Nfxml {
    qint64 id = 0;
    qint64 idtiponotafiscal = 0; // compared, but left out of the text form
    QString numserie;
    QString danfe;
    QString dtemissao;
    QString dtenvioxml;
    qint64 peso = 0;
    qint64 idcliente = 0;
    qint64 idmodal = 0;
    qint64 idoperadorferroviario = 0;
    qint64 idtransportadora = 0;
    qint64 idmotorista = 0;
    qint64 idviagem = 0;
    QString placavagao;
    QString placacavalo;
    QString placacarretA1;
    QString placacarretA2;
    qint64 idproduto = 0;
    QString codigoproduto;
    QString descricaoproduto;
    QString siglaproduto;
    QString numerointegracao;
    qint64 quantidade = 0;
    qint64 quantidadeunit = 0; // units on the invoice
    qint64 sequenciaviagem = 0;
    std::optional<qint64> seqvagao;
    QString notafinalizada; // "1" once finished
    QString productionplant;
    qint64 quantidadeunitrecebida = 0; // units already received
    QString statusnota;
    QString dtentradaportaria;
    QString dtsaidaportaria;
    std::optional<QString> predescarga;
    std::optional<QString> dtiniciooperacao;
    std::optional<QString> dtiniciodescarga;
    std::optional<QString> dtfimdescarga;

    // The plate that identifies the vehicle: the first non-empty of the wagon, tractor, first and second
    // trailer plates, untrimmed; "" when all four are empty.
    [[nodiscard]] QString placaValida() const;

    DROMIK_RECORD(Nfxml)
};

// The count of associated units is read as "quantidadE_UNITS_ASSOCIADAS" but written as
// "quantidadeUnitsAssociadas", so a written map read back loses it.
struct NfxmlComUnits {
    qint64 id = 0;
    QString numserie;
    QString danfe;
    QString dtemissao;
    QString dtenvioxml;
    qint64 peso = 0;
    qint64 idcliente = 0;
    qint64 idmodal = 0;
    qint64 idoperadorferroviario = 0;
    qint64 idtransportadora = 0;
    qint64 idmotorista = 0;
    qint64 idviagem = 0;
    QString placavagao;
    QString placacavalo;
    QString placacarretA1;
    QString placacarretA2;
    qint64 idproduto = 0;
    QString codigoproduto;
    QString descricaoproduto;
    QString siglaproduto;
    QString numerointegracao;
    qint64 quantidadeunit = 0;
    QString cor;
    qint64 sequenciaviagem = 0;
    QString notafinalizada;
    QString productionplant;
    qint64 quantidadeunitrecebida = 0;
    qint64 idtiponotafiscal = 0;
    qint64 quantidade = 0;
    QString dtentradaportaria;
    QString dtsaidaportaria;
    QString predescarga;
    QString dtiniciooperacao;
    QString dtiniciodescarga;
    QString dtfimdescarga;
    QString statuscct;
    qint64 seqvagao = 0;
    qint64 quantidadeUnitsAssociadas = 0;

    DROMIK_RECORD(NfxmlComUnits)
};

} // namespace dromik
