#pragma once

// A vehicle schedule of the scheduling service: the vehicle, what it carries, the person who drives it with
// that person's documents, the appointment and the audit fields. Dates and times stay the server's text.

#include "record/record_decl.h"

#include <QString>

namespace dromik {

// The screens start from the default-constructed one (ids 0, texts ""); id 0 means no schedule was found.
struct Agendamento {
    qint64 id = 0; // 0: no schedule
    qint64 idcadastroveiculo = 0;
    QString placaveiculo;
    QString renavan;
    QString marca;
    QString cor;
    QString modelo;
    QString tipoveiculo;
    QString produto;
    QString destino;
    QString origem;
    qint64 idpessoa = 0; // the driver, an AgendamentoPessoa
    QString cpfcnpj;
    QString nome;
    QString rg;
    QString dataemissaorg;
    QString orgaoemissorrg;
    QString ufrg;
    QString carteira;
    QString contatoempresarial;
    QString terminal;
    qint64 iddocumento = 0;
    QString documento;
    QString data;
    QString hora;
    qint64 idmodalidade = 0;
    QString modalidade;
    qint64 idtipooperacao = 0;
    QString tipooperacao;
    QString useradd;
    QString dtadd;
    QString userupd;
    QString dtupd;
    QString userdel;
    QString dtdel;
    QString usuario;
    qint64 ativo = 0; // 1: active
    QString ce; // carried, not interpreted
    QString cpfcnpjtransportadora;
    QString datahoraagenda; // the appointment

    DROMIK_RECORD(Agendamento)
};

} // namespace dromik
