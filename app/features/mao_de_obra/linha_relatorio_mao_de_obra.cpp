/*
 * Turns labour reports into rows of ready-made display text. The list conversion sends each report
 * through linhaDoRelatorio and keeps their order; that function replaces blank fields with a dash
 * and leaves dates to textoDataRelatorio.
 */
#include "linha_relatorio_mao_de_obra.h"

#include <QTime>

using namespace Qt::StringLiterals;

namespace dromik {

namespace {

QString ouTraco(const QString &texto)
{
    return texto.isEmpty() ? u"-"_s : texto;
}

} // namespace

QString textoDataRelatorio(const std::optional<IsoDateTime> &data)
{
    if (!data || *data == IsoDateTime())
        return u"--/--/---- --:--"_s;
    // Only hour and minute reach QTime, so seconds are dropped: 5 March 2024 at 07:04:30 reads
    // "05/03/2024 07:04".
    return data->date().toString(u"dd/MM/yyyy"_s) + u' ' + QTime(data->hour(), data->minute()).toString(u"HH:mm"_s);
}

LinhaRelatorioMaoDeObra linhaDoRelatorio(const RelatorioMaoDeObraInterface &relatorio)
{
    LinhaRelatorioMaoDeObra linha;
    // Presence alone counts. An end holding the default date still gives finalizada and temFim
    // true, and fim then reads "--/--/---- --:--".
    linha.finalizada = relatorio.dtfim.has_value();
    // The server marks a worker without a name with "=".
    linha.nome = !relatorio.nome.isEmpty()  ? relatorio.nome
        : relatorio.nomemaodeobra == u"="_s ? u"-"_s
                                            : relatorio.nomemaodeobra;
    linha.cargo = ouTraco(relatorio.cargo);
    linha.equipe = ouTraco(relatorio.equipe);
    linha.re = ouTraco(relatorio.re);
    linha.inicio = textoDataRelatorio(relatorio.dtinicio);
    linha.temFim = relatorio.dtfim.has_value();
    if (linha.temFim)
        linha.fim = textoDataRelatorio(relatorio.dtfim);
    linha.total = relatorio.tempoutilizado;
    return linha;
}

QList<LinhaRelatorioMaoDeObra> linhasDosRelatorios(const QList<RelatorioMaoDeObraInterface> &relatorios)
{
    QList<LinhaRelatorioMaoDeObra> linhas;
    linhas.reserve(relatorios.size());
    for (const RelatorioMaoDeObraInterface &relatorio : relatorios)
        linhas << linhaDoRelatorio(relatorio);
    return linhas;
}

} // namespace dromik
