#pragma once

// Buffer positions as the back end lists them, written short: "P1/1/A" is position P1, tier 1, side A, free,
// of section `quadra`; "P1/1/A=U1" holds unit U1; "P1/1/A@3" is of section 3 whatever `quadra` says.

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

} // namespace dromik::testing
