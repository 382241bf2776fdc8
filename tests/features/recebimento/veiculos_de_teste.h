/*
 * Builds plain records in memory and the JSON text of server lists, with no state shared between
 * calls. Most values are fixed or derived from the id, so a test can work out what a form should
 * show. The vehicle and the lot carry the same product, 302, so they match unless a test changes
 * one.
 */
#pragma once

// What the tests of the two vehicle receiving forms choose: trip types, vehicles inside the terminal, lots and
// the invoice's units as the server lists them.
#include "Interfaces/lote.h"
#include "Interfaces/modal_model.h"
#include "Interfaces/nfxml.h"

#include <QString>
#include <QStringList>

#include <string>

namespace dromik::testing {

using namespace Qt::StringLiterals;

inline ModalModel modal(qint64 id)
{
    return ModalModel{.id = id, .descricao = id == 1 ? u"FERROVIARIO"_s : u"RODOVIARIO"_s};
}

// A vehicle inside the terminal, of trip type `idmodal`.
inline Nfxml veiculo(qint64 id, qint64 idmodal, qint64 quantidadeunit = 3, qint64 recebidas = 1)
{
    Nfxml nf = Nfxml::fromJson(R"({"id":0})");
    nf.id = id;
    nf.idmodal = idmodal;
    // Vehicle 3 is on trip 73, so different vehicles are on different trips.
    nf.idviagem = 70 + id;
    nf.numserie = u"NS-"_s + QString::number(id);
    nf.danfe = u"DANFE"_s + QString::number(id);
    nf.descricaoproduto = u"Celulose"_s;
    nf.idproduto = 302;
    nf.quantidadeunit = quantidadeunit;
    nf.quantidadeunitrecebida = recebidas;
    nf.dtentradaportaria = u"2026-03-02T07:40:00"_s;
    nf.predescarga = u""_s;
    nf.dtiniciodescarga = u""_s;
    nf.dtfimdescarga = u""_s;
    // Type 1 is identified by wagon plate and sequence, any other type by the truck's plate; the
    // other plate is left as parsed.
    if (idmodal == 1) {
        nf.placavagao = u"VGO"_s + QString::number(id);
        nf.seqvagao = 5;
    } else {
        nf.placacavalo = u"CAV"_s + QString::number(id);
    }
    return nf;
}

inline Lote lote(qint64 id, qint64 posicoes, qint64 ocupadas)
{
    Lote l = Lote::empty;
    l.id = id;
    l.idbloco = 5;
    l.descricao = u"Lote F-01"_s;
    l.idproduto = 302;
    l.qtdposicoes = posicoes;
    l.qtdunits = ocupadas;
    return l;
}

inline std::string unitsJson(const QStringList &codigos, const QString &dtdescarga = {})
{
    QStringList itens;
    for (const QString &codigo : codigos)
        itens << uR"({"codigobarra":"%1","status":"AGUARDANDO","dtdescarga":"%2"})"_s.arg(codigo, dtdescarga);
    return (u'[' + itens.join(u',') + u']').toStdString();
}

inline std::string lista(const QString &registroJson)
{
    return (u'[' + registroJson + u']').toStdString();
}

} // namespace dromik::testing
