#pragma once

// Manual invoices as the manual-invoice service lists them, and the invoices, customers and plates pending
// at gate-in that bay and planned receiving offers in its pickers. Dates are the server's texts.

#include "record/record_decl.h"

#include <QString>

namespace dromik {

// The fiscal data of a manual invoice.
struct Item {
    QString descricaotiponotafiscal;
    qint64 idtiponotafiscal = 0;
    qint64 id = 0;
    QString numserie;
    qint64 serie = 0;
    QString danfe;
    QString dtenvioxml;
    QString dtemissaonf;
    qint64 peso = 0;
    qint64 pesobruto = 0;
    qint64 idcliente = 0;
    qint64 idmodal = 0;
    qint64 quantidade = 0;
    QString cnpjconsignador;
    QString cnpjfabricaorigem;
    qint64 valortotal = 0;
    qint64 valoripi = 0;
    qint64 valoricms = 0;
    qint64 idarmazem = 0;
    QString ruc;
    QString operadorferroviarionome;
    QString operadorferroviariocnpj;
    QString transportadoracnpj;
    QString transportadoranome;
    QString motoristanome;
    QString motoristacpf;
    QString codigoproduto;
    QString placavagao;
    QString placacavalo;
    QString placacarretA1;
    QString placacarretA2;
    qint64 idviagem = 0;
    QString cfop;
    QString dtentradaportaria;
    QString dtsaidaportaria;
    QString numerointegracao;
    qint64 idtransportadora = 0;
    qint64 idnfitens = 0;
    QString descricaoarmazem;
    QString descricaomodal;
    qint64 produtoid = 0;
    QString produtonome;
    qint64 idcnpjemissor = 0;
    QString cnpjemissor;
    QString usuario;
    QString terminal;
    QString notafinalizada;
    qint64 quantidadecoletada = 0;

    // The first non-empty of the wagon, tractor, first and second trailer plates, untrimmed; "" when none.
    [[nodiscard]] QString placaValida() const;
    // "FINALIZADA_AGUARDANDO_GATE_OUT", "EM_COLETA" or "EM_ABERTO".
    [[nodiscard]] QString statusSaidaCodigo() const;

    DROMIK_RECORD(Item)
};

struct Nfmanual {
    Item item;

    // "No manual invoice chosen": its item is the one read from an empty object.
    static const Nfmanual empty;

    DROMIK_RECORD(Nfmanual)
};

// Reads the plates in lower case and writes them in mixed case, so a written map read back loses them.
struct NfPlanejadaGateIn {
    qint64 id = 0;
    QString numserie;
    QString danfe;
    QString viagem;
    QString modal;
    QString dtgatein;
    QString fabrica;
    QString produto;
    QString vao;
    QString subvao;
    qint64 idsubvao = 0;
    qint64 qtdplanejada = 0;
    QString placaVagao;
    QString placaVeiculo;
    QString lote;
    qint64 qtdRecebida = 0;
    bool comPlanejamento = false;

    DROMIK_RECORD(NfPlanejadaGateIn)
};

struct ClienteNotaPendente {
    qint64 id = 0;
    QString nome;

    DROMIK_RECORD(ClienteNotaPendente)
};

struct PlacaNotaPendente {
    QString placa;

    DROMIK_RECORD(PlacaNotaPendente)
};

} // namespace dromik
