/*
 * Builds the date texts and the berthing and stoppage records that the tally sends, and reads the
 * answers to its writes. The functions keep no state: fimDe starts from abertaDe and adds what the
 * end needs, while escritaAceita and textoDaEscrita read the same answer text, one to decide and
 * the other to show.
 */
#include "data_tally.h"

#include "api/api_tally.h"
#include "components/porta/ui_port.h"
#include "localization/app_localizations.h"
#include "localization/tr3.h"
#include "utils/iso_date_time.h"

#include <QTime>

using namespace Qt::StringLiterals;

namespace dromik::tally {

QString textoDataTally(const QDateTime &momento)
{
    return momento.toString(u"dd/MM/yyyy HH:mm"_s);
}

QString isoAoMinuto(const QDateTime &momento)
{
    // Built from hour and minute alone, the time has zero seconds: 14:32:45.120 becomes
    // 14:32:00.000.
    const QTime minuto(momento.time().hour(), momento.time().minute());
    return IsoDateTime::fromQDateTime(QDateTime(momento.date(), minuto)).toIsoString();
}

CreateEncosteModel novoEncoste(const QString &momento, const QString &nome, qint64 seqencoste, qint64 idNota)
{
    CreateEncosteModel encoste;
    encoste.dtinicio = momento;
    encoste.vistoriador = nome;
    encoste.respfechamentovagoes = nome;
    encoste.usuario = nome;
    encoste.idequipe = 1;
    encoste.ultimoencoste = 0;
    encoste.seqencoste = seqencoste;
    encoste.idnotaplacavagao = {idNota};
    return encoste;
}

ParalisacaoGetModel abertaDe(const ParalisacaoGetModel &recente, const QString &usuario)
{
    // A fresh record filled field by field: what is not named here, such as the end, the
    // observation and the responsible party, keeps its default.
    ParalisacaoGetModel aberta;
    aberta.id = recente.id;
    aberta.idviagem = recente.idviagem;
    aberta.idmotivoparalisacao = recente.idmotivoparalisacao;
    aberta.descricaomotivoparalisacao = recente.descricaomotivoparalisacao;
    aberta.dtinicio = recente.dtinicio;
    aberta.idencoste = recente.idencoste;
    aberta.seqencoste = recente.seqencoste;
    aberta.usuario = usuario;
    return aberta;
}

ParalisacaoGetModel fimDe(const ParalisacaoGetModel &aberta, std::optional<qint64> idViagem,
                          const MotivoParalisacaoModel &motivo, const QString &fim, const QString &usuario)
{
    ParalisacaoGetModel registro = abertaDe(aberta, usuario);
    registro.idviagem = idViagem;
    registro.idmotivoparalisacao = motivo.id;
    // abertaDe leaves the observation out, so it has to be carried over here.
    registro.observacao = aberta.observacao;
    registro.dtfim = fim;
    registro.responsavel = motivo.responsavel;
    return registro;
}

void alertarFalhaAoCarregar(UiPort *ui)
{
    if (ui)
        ui->alertar(textosDoDromik().errorLabel(),
                    tr3(u"Falha ao carregar os dados"_s, u"Fallo al cargar datos"_s, u"Failed to load data"_s));
}

bool escritaAceita(const RespostaHttp &resposta)
{
    // An answer without text compares unequal to "OK", so a success status alone is not
    // acceptance.
    return resposta.sucesso() && ApiTally::textoDaRespostaCompleta(resposta) == u"OK";
}

QString textoDaEscrita(const RespostaHttp &resposta)
{
    return ApiTally::textoDaRespostaCompleta(resposta).value_or(QString());
}

} // namespace dromik::tally
