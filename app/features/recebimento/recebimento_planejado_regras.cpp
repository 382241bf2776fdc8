/*
 * Computes what the bay and sub-bay lists show, from the server's suggestions and the bay records.
 * Nothing is kept between calls, so each result follows from its arguments and, for the translated
 * texts, the current language. Suggestions are grouped by `idBloco`; ocupacaoDoVao builds that
 * whole table for a single lookup, so code that walks many bays does less work by calling
 * ocupacaoPorVao once.
 */
#include "recebimento_planejado_regras.h"

#include "localization/tr3.h"
#include "utils/texto_real.h"

#include <QStringList>

#include <cmath>

using namespace Qt::StringLiterals;

namespace dromik::planejado {

namespace {

const QColor azul(0xFF2196F3);
const QColor roxo(0xFF7E57C2);

// Two integers add exactly; one real operand makes the sum real, and it stays real for the terms
// that follow: 2 + 3 gives the integer 5, then 5 + 0.5 gives the real 5.5.
JsonNumber somar(const JsonNumber &a, const JsonNumber &b)
{
    if (!a.isReal() && !b.isReal())
        return JsonNumber(a.integer() + b.integer());
    return JsonNumber(a.toReal() + b.toReal());
}

} // namespace

std::optional<Selo> seloDeCompatibilidade(qint64 codigo)
{
    switch (codigo) {
    case 5:
        return Selo{tr3(u"Atende: Lote/Produto"_s, u"Cumple: Lote/Producto"_s, u"Match: Batch/Product"_s), azul};
    case 4:
        return Selo{tr3(u"Atende Parcial: Lote"_s, u"Cumple Parcial: Lote"_s, u"Partial Match: Batch"_s), roxo};
    case 3:
        return Selo{tr3(u"Atende Parcial: Produto"_s, u"Cumple Parcial: Producto"_s, u"Partial Match: Product"_s),
                    roxo};
    // Codes 1 and 2 end here too, though compatibilidadePorVao can report them as a bay's highest:
    // an entry there does not promise a badge.
    default:
        return std::nullopt;
    }
}

QHash<qint64, JsonNumber> ocupacaoPorVao(const QList<SugestaoSubVao> &sugestoes)
{
    QHash<qint64, JsonNumber> ocupacao;
    for (const SugestaoSubVao &s : sugestoes)
        ocupacao[s.idBloco] = somar(ocupacao.value(s.idBloco, JsonNumber(qint64(0))), s.ocupado);
    return ocupacao;
}

QHash<qint64, qint64> compatibilidadePorVao(const QList<SugestaoSubVao> &sugestoes)
{
    QHash<qint64, qint64> codigos;
    for (const SugestaoSubVao &s : sugestoes) {
        // A bay not seen yet reads as 0, so codes 3, 5, 4 leave 5, while a code of 0 or less
        // creates no entry.
        if (s.codigoCompatibilidade > 0 && s.codigoCompatibilidade > codigos.value(s.idBloco, 0))
            codigos[s.idBloco] = s.codigoCompatibilidade;
    }
    return codigos;
}

JsonNumber ocupacaoDoVao(const Bloco &vao, const QList<SugestaoSubVao> &sugestoes)
{
    const QHash<qint64, JsonNumber> ocupacao = ocupacaoPorVao(sugestoes);
    const auto it = ocupacao.constFind(vao.id);
    // Only a missing entry falls back to `qtdunits`; suggestions that sum to 0 still answer 0.
    return it != ocupacao.constEnd() ? *it : JsonNumber(vao.qtdunits);
}

bool vaoRestrito(const std::optional<Bloco> &vao)
{
    return !vao || !vao->isrestrito || *vao->isrestrito != 0;
}

bool subVaoEscolhivel(const std::optional<Bloco> &vao, const SugestaoSubVao &sugestao)
{
    return !vaoRestrito(vao) || sugestao.seguroProdutoRestrito;
}

QString lotesAtuais(const SugestaoSubVao &sugestao, const QString &loteDaNota)
{
    // `lotesSub` replaces `loteSub` whenever it is not empty; the two are never merged. With "B,
    // A,,C" and the invoice's lot "A" the result is "A, B, C".
    const QString texto = sugestao.lotesSub.isEmpty() ? sugestao.loteSub : sugestao.lotesSub;
    QStringList lotes;
    for (const QString &peca : texto.split(u',')) {
        const QString lote = peca.trimmed();
        if (!lote.isEmpty())
            lotes << lote;
    }
    const QString primeiro = loteDaNota.trimmed();
    const qsizetype indice = primeiro.isEmpty() ? -1 : lotes.indexOf(primeiro);
    // Index 0 is already in place and -1 means no lot or no exact match; either way the order
    // stays.
    if (indice > 0)
        lotes.move(indice, 0);
    return lotes.join(u", "_s);
}

QString tituloSuperlotacao()
{
    return tr3(u"Superlotação"_s, u"Sobrecarga"_s, u"Overflow"_s);
}

QString textoDeQuantidade(const JsonNumber &numero)
{
    if (!numero.isReal())
        return QString::number(numero.integer());
    const double real = numero.real();
    qint64 inteiro = 0;
    // 12.0 becomes "12"; 12.5, infinities, NaN and whole values that truncateToInteger turns down
    // go on to textoDoReal.
    if (std::isfinite(real) && real == std::trunc(real) && truncateToInteger(real, inteiro))
        return QString::number(inteiro);
    return textoDoReal(real);
}

QString placaDaNota(const NfPlanejadaGateIn &nf)
{
    if (!nf.placaVagao.isEmpty())
        return nf.placaVagao;
    if (!nf.placaVeiculo.isEmpty())
        return nf.placaVeiculo;
    return nf.danfe;
}

} // namespace dromik::planejado
