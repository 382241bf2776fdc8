#pragma once

// Buffer positions as the back end lists them, written short: "P1/1/A" is position P1, tier 1, side A, free,
// of section `quadra`; "P1/1/A=U1" holds unit U1; "P1/1/A@3" is of section 3 whatever `quadra` says.

#include "Interfaces/bloco.h"
#include "modelo_de_teste.h"

#include <QString>
#include <QStringList>

#include <string>

namespace dromik::testing {

inline QString posicaoBufferJson(const QString &descricao, qint64 quadra = 1)
{
    using namespace Qt::StringLiterals;
    const QStringList secao = descricao.split(u'@');
    const QStringList partes = secao.first().split(u'=');
    const QStringList campos = partes.first().split(u'/');
    return uR"({"posicao":{"nomeposicao":"%1","codigobarra":"%2","quadra":%3,"tier":%4,"lado":"%5"},"idTipoPosicao":2})"_s
        .arg(campos.at(0), partes.size() > 1 ? partes.at(1) : QString(),
             secao.size() > 1 ? secao.at(1) : QString::number(quadra), campos.at(1), campos.at(2));
}

inline std::string posicoesBufferJson(const QStringList &descricoes, qint64 quadra = 1)
{
    QStringList itens;
    for (const QString &d : descricoes)
        itens << posicaoBufferJson(d, quadra);
    return (u'[' + itens.join(u',') + u']').toStdString();
}

// Two positions, two tiers, both sides, in the server's order.
inline const QStringList quadraPequena{QStringLiteral("P1/1/A"), QStringLiteral("P1/2/A"), QStringLiteral("P2/1/A"),
                                       QStringLiteral("P2/2/A"), QStringLiteral("P1/1/B"), QStringLiteral("P1/2/B"),
                                       QStringLiteral("P2/1/B"), QStringLiteral("P2/2/B")};

// A block a bridge crane operates (or not, with 0).
inline Bloco blocoDaPonte(qint64 id, qint64 operavelporponte = 1)
{
    Bloco b = Bloco::fromJson("{}");
    b.id = id;
    b.nome = QStringLiteral("Bloco ") + QString::number(id);
    b.descricao = b.nome;
    b.operavelporponte = operavelporponte;
    return b;
}

// On a buffer screen's model: the block's positions served, then block 4, section 1, `tiers` tiers and side
// `lado` chosen; the section's finalized state is `finalizado`.
template<class Modelo>
void escolherNoBuffer(AmbienteDeModelo &amb, Modelo &modelo, const QStringList &descricoes, qint64 tiers,
                      const QString &lado, const char *finalizado = "")
{
    amb.servidor.setReply("GET", "/recebimentoread/api/Dromik/GetPosicaoBuffer",
                          jsonReply(posicoesBufferJson(descricoes)));
    amb.servidor.setReply("PUT", "/recebimentocrud/api/RecebimentoAutomatico/IsFinalizado", textReply(finalizado));
    aguardar(modelo.setSelectedBloco(blocoDaPonte(4)));
    aguardar(modelo.escolherQuadra(1));
    modelo.setSelectedTiers(tiers);
    modelo.setSelectedLado(lado);
}

} // namespace dromik::testing
