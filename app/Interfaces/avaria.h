#pragma once

// The damage catalogues offered by the damage screens' pick lists, the sub-bays that hold break-bulk
// cargo, and the two requests that report a damage. The screens tell the selected item by equality.

#include "record/record_decl.h"

#include <QString>

#include <optional>

namespace dromik {

struct TipoAvaria {
    qint64 id = 0; // 0: no choice
    QString descricao;

    DROMIK_RECORD(TipoAvaria)
};

struct TipoNaoConformidade {
    qint64 id = 0; // 0: no choice
    QString descricao;
    QString codigonc;

    DROMIK_RECORD(TipoNaoConformidade)
};

// Every field may hold no value; a level read from an empty map differs from the screens' no choice.
struct TipoNivelAvaria {
    std::optional<qint64> id;
    std::optional<QString> descricao;
    std::optional<QString> useradd;
    std::optional<QString> dtadd;

    DROMIK_RECORD_IO(TipoNivelAvaria)
    DROMIK_RECORD_EQUALITY(TipoNivelAvaria)
};

struct ResponsavelAvaria {
    qint64 id = 0; // 0: no choice
    QString responsavel;
    QString descricao;
    QString sigla;
    QString modalidade;

    DROMIK_RECORD(ResponsavelAvaria)
};

struct ProdutoCargaSolta {
    qint64 id = 0;
    QString descricao;
    QString sigla;
    QString codigo;

    DROMIK_RECORD(ProdutoCargaSolta)
};

// A sub-bay holding break-bulk cargo; its text form's label drops the final s.
struct AvariaCargaSoltas {
    qint64 id = 0;
    QString descricao;
    QString nome;
    qint64 idbloco = 0;
    qint64 qtdcarga = 0;
    ProdutoCargaSolta produto;

    DROMIK_RECORD(AvariaCargaSoltas)
};

// Sent only; a field without value is written as null, never left out.
struct AvariaUnit {
    std::optional<qint64> idblocorecebimento; // no value when no block is chosen, never 0
    qint64 idsubblocorecebimento = 0;
    QString codigobarraunit;
    qint64 idtipomotivoavaria = 0;
    qint64 idresponsavelavaria = 0;
    qint64 idnaoconformidadeunit = 0;
    bool mudarPosicao = false;
    QString usuario;
    QString dtavaria;
    std::optional<qint64> idtipooperacao;
    std::optional<qint64> idviagem;
    std::optional<qint64> idembarque;
    std::optional<qint64> idtiponivelavaria;
    std::optional<QString> observacao;

    DROMIK_RECORD_WRITE(AvariaUnit)
    DROMIK_RECORD_TEXT(AvariaUnit)
    DROMIK_RECORD_EQUALITY(AvariaUnit)
};

// Sent only: a damaged quantity moved from an origin sub-bay to a damage sub-bay.
struct DromikAvariaUnitCargaSolta {
    qint64 idvaoOrigem = 0;
    qint64 idnaoconformidade = 0;
    qint64 idresponsavelavaria = 0;
    qint64 idsubvaoorigem = 0;
    qint64 idvaodestino = 0;
    QString usuario;
    QString dtavaria;
    qint64 idsubvaodestino = 0;
    qint64 quantidadeavariada = 0;
    qint64 idtiponivelavaria = 0;

    DROMIK_RECORD_WRITE(DromikAvariaUnitCargaSolta)
    DROMIK_RECORD_TEXT(DromikAvariaUnitCargaSolta)
    DROMIK_RECORD_EQUALITY(DromikAvariaUnitCargaSolta)
};

} // namespace dromik
