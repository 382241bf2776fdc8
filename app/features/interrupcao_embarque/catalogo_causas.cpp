#include "catalogo_causas.h"

#include "utils/logging.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace dromik {

namespace {

// Lower case, and these accented letters as their plain ones; nothing else changes (no other letter
// loses its accent), so that the search matches what the clerks type on the terminals' keyboards.
QString normalizar(const QString &texto)
{
    static const QString comAcento = u"áàâãäéèêëíìîïóòôõöúùûüçñ"_s;
    static const QString semAcento = u"aaaaaeeeeiiiiooooouuuucn"_s;
    QString resultado = texto.toLower();
    for (QChar &c : resultado) {
        const qsizetype i = comAcento.indexOf(c);
        if (i >= 0)
            c = semAcento.at(i);
    }
    return resultado;
}

bool contem(const CausaInterrupcao &causa, const QString &buscaNormalizada)
{
    return normalizar(causa.descricaoes).contains(buscaNormalizada)
        || normalizar(causa.descricao).contains(buscaNormalizada);
}

} // namespace

QList<GrupoCausas> agruparCausas(const QList<CausaInterrupcao> &causas, const QString &busca)
{
    const QString buscaNormalizada = normalizar(busca.trimmed());
    QList<GrupoCausas> grupos; // the named ones, in the order first met
    GrupoCausas semGrupo;
    for (const CausaInterrupcao &causa : causas) {
        if (!contem(causa, buscaNormalizada))
            continue;
        if (!causa.grupo) {
            semGrupo.causas.append(causa);
            continue;
        }
        auto grupo = std::find_if(grupos.begin(), grupos.end(),
                                  [&causa](const GrupoCausas &g) { return g.grupo == causa.grupo; });
        if (grupo == grupos.end())
            grupos.append(GrupoCausas{.grupo = causa.grupo, .causas = {causa}});
        else
            grupo->causas.append(causa);
    }
    // QString's < compares UTF-16 code units: plain character-code order, not the locale's.
    QList<QString> nomes;
    QList<qsizetype> ordem;
    for (qsizetype i = 0; i < grupos.size(); ++i) {
        nomes.append(normalizar(*grupos.at(i).grupo));
        ordem.append(i);
    }
    std::stable_sort(ordem.begin(), ordem.end(), [&nomes](qsizetype a, qsizetype b) { return nomes[a] < nomes[b]; });
    QList<GrupoCausas> resultado;
    for (const qsizetype i : std::as_const(ordem))
        resultado.append(grupos.at(i));
    if (!semGrupo.causas.isEmpty())
        resultado.append(std::move(semGrupo));
    return resultado;
}

QList<int> opcoesGrua(qint64 quantidade)
{
    if (quantidade > maximoGruas)
        qCWarning(lcInterrupcaoEmbarque) << "the vessel's" << quantidade << "cranes are taken as" << maximoGruas;
    QList<int> numeros;
    for (qint64 n = 1; n <= std::min(quantidade, maximoGruas); ++n)
        numeros.append(static_cast<int>(n));
    return numeros;
}

} // namespace dromik
