/*
 * Derives the warnings and permissions around shared reading from unit lists, keeping no state
 * between calls. What counts as somebody's reading rests on ehLeituraPendente(), and the counts
 * per reader feed both the list of other users and the concurrency message. Grouping compares
 * names exactly while recognising the current user ignores case, so one person may fill two
 * entries and still be left out of both. Server replies are recognised by their opening Portuguese
 * words, whatever language the screen uses.
 */
#include "embarque_leituras_utils.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace dromik::embarque {

namespace {

constexpr auto embarcada = "EMBARCADA"_L1;

QString noIdioma(const QString &idioma, const QString &pt, const QString &es, const QString &en)
{
    if (idioma == "pt"_L1)
        return pt;
    if (idioma == "es"_L1)
        return es;
    return en;
}

bool mesmoUsuario(const QString &leitor, const QString &usuario)
{
    return leitor.compare(usuario, Qt::CaseInsensitive) == 0;
}

} // namespace

bool ehLeituraPendente(const Unit &unit)
{
    return !unit.leu.isEmpty() && unit.status != embarcada;
}

QString chaveDeLeitura(const Unit &unit)
{
    return unit.codigobarra + u'|' + unit.leu.toLower();
}

MapaDeLeitores leiturasPorLeitor(const QList<Unit> &units)
{
    MapaDeLeitores mapa;
    for (const Unit &unit : units) {
        if (!ehLeituraPendente(unit))
            continue;
        // A linear search keeps the readers in first-seen order, which a hash would lose: readings
        // by Ana, Rui, Ana give Ana 2, Rui 1.
        const auto it = std::find_if(mapa.begin(), mapa.end(), [&](const auto &e) { return e.first == unit.leu; });
        if (it == mapa.end())
            mapa.append({unit.leu, 1});
        else
            ++it->second;
    }
    return mapa;
}

MapaDeLeitores leiturasDeOutrosUsuarios(const QList<Unit> &units, const QString &usuario)
{
    MapaDeLeitores mapa = leiturasPorLeitor(units);
    // For user "ana" both an "Ana" and an "ANA" entry go. An empty user removes nothing, since
    // pending readings have a reader, so everyone counts as somebody else.
    mapa.removeIf([&](const auto &e) { return mesmoUsuario(e.first, usuario); });
    return mapa;
}

MapaDeLeitores leitoresParaAvisoDeContinuidade(const QList<Unit> &units, const QString &usuario, bool itemJaEmbarcado)
{
    return itemJaEmbarcado ? MapaDeLeitores{} : leiturasDeOutrosUsuarios(units, usuario);
}

bool temLeituraNovaDeOutroUsuario(const QList<Unit> &unitsNoServidor, const QList<Unit> &unitsAntes,
                                  const QString &usuario)
{
    // Keys of all the earlier units go in, pending or not, so a known reading is not new just
    // because its status changed. The reader is part of the key, so a known code now read by
    // another person does count as new.
    QSet<QString> conhecidas;
    for (const Unit &unit : unitsAntes)
        conhecidas.insert(chaveDeLeitura(unit));
    return std::any_of(unitsNoServidor.cbegin(), unitsNoServidor.cend(), [&](const Unit &unit) {
        return ehLeituraPendente(unit) && !mesmoUsuario(unit.leu, usuario)
            && !conhecidas.contains(chaveDeLeitura(unit));
    });
}

QString mensagemConcorrenciaLeitura(const QString &idioma, int total, const QList<Unit> &units)
{
    QStringList leituras;
    // The current user's own readings are listed too, unlike in leiturasDeOutrosUsuarios(). With a
    // total of 10, Ana 3 and Rui 2, the English text starts "Total 10 units, read by Ana: 3 / read
    // by Rui: 2."
    for (const auto &[leitor, n] : leiturasPorLeitor(units))
        leituras << noIdioma(idioma, u"lidas por %1: %2"_s, u"leídas por %1: %2"_s, u"read by %1: %2"_s)
                        .arg(leitor, QString::number(n));
    return noIdioma(idioma, u"Total %1 units, %2. Ajuste corretamente a quantidade lida antes de concluir"_s,
                    u"Total %1 units, %2. Ajuste correctamente la cantidad leída antes de concluir"_s,
                    u"Total %1 units, %2. Adjust the read quantity correctly before finishing"_s)
        .arg(QString::number(total), leituras.join(u" / "_s));
}

bool ehSequenciaFinalizada(const QString &resposta)
{
    // Only the opening words are compared, so the server may add details after them; case and
    // accents must match exactly.
    return resposta.startsWith(u"Sequência já finalizada"_s);
}

bool pedeRemoverLeituraAntiga(const QString &resposta)
{
    return resposta.startsWith(u"Unit atrelada a uma sequência excluída"_s)
        || resposta.startsWith(u"Unit atrelada a uma sequência removida do embarque"_s);
}

QString perguntaRemoverLeituraAntiga(const QString &idioma, const QString &resposta)
{
    return resposta + u'\n'
        + noIdioma(idioma, u"Deseja remover essa unit da sequência para ler na atual?"_s,
                   u"¿Desea quitar esta unit de esa secuencia para leerla en la actual?"_s,
                   u"Do you want to remove this unit from that sequence to read it in the current one?"_s);
}

bool podeLimparUnit(const QString &codigo, const QList<Unit> &units)
{
    // A code that matches no unit in the list may be cleared as well, because only a loaded unit
    // blocks it.
    return std::none_of(units.cbegin(), units.cend(),
                        [&](const Unit &unit) { return unit.codigobarra == codigo && unit.status == embarcada; });
}

bool mostrarLimpar(bool itemJaEmbarcado, const QList<Unit> &units, const QStringList &codigosListados)
{
    if (codigosListados.isEmpty())
        return false;
    if (!itemJaEmbarcado)
        return true;
    // One clearable code among those listed is enough to offer the action.
    return std::any_of(codigosListados.cbegin(), codigosListados.cend(),
                       [&](const QString &codigo) { return podeLimparUnit(codigo, units); });
}

QList<Unit> semUnitsLimpas(const QList<Unit> &units, const QSet<QString> &codigosRemovidos)
{
    QList<Unit> restantes;
    for (const Unit &unit : units)
        if (!codigosRemovidos.contains(unit.codigobarra))
            restantes << unit;
    return restantes;
}

} // namespace dromik::embarque
