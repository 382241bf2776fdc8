/*
 * Turns a registered dispatch into the texts its page shows and prints its ticket. Title, rows and
 * groups are worked out again at each read from m_registrado and m_nave, and registradoChanged
 * tells the page to read them again. Page and ticket take their labels from RotulosTicketDespacho.
 * Printing works on copies, so a dispatch set later doesn't change a job already started.
 */
#include "despacho_registrado_model.h"

#include "components/porta/ui_port.h"
#include "localization/app_localizations.h"
#include "localization/tr3.h"
#include "rotulos_despacho.h"
#include "utils/acao_ocupada.h"
#include "utils/logging.h"
#include "utils/nome_do_tipo.h"
#include "utils/propriedade.h"
#include "vista_despacho.h"

#include <exception>

using namespace Qt::StringLiterals;

namespace dromik {

// The third part is added only when there is one, so a group in sequence doesn't end in a stray
// comma.
QString GrupoDespachoVisto::descricao() const
{
    QStringList partes{local, quantidade};
    if (!fora.isEmpty())
        partes << fora;
    return partes.join(u", "_s);
}

DespachoRegistradoModel::DespachoRegistradoModel(QObject *parent)
    : DespachoRegistradoModel(Servicos::doProcesso(), parent)
{ }

DespachoRegistradoModel::DespachoRegistradoModel(const Servicos &servicos, QObject *parent)
    : QObject(parent)
    , m_servicos(servicos)
    // Counted: the print button stays enabled while a job runs.
    , m_acao(new AcaoOcupada(this, AcaoOcupada::Sobreposicao::contada))
{ }

void DespachoRegistradoModel::setRegistrado(const QVariant &registrado)
{
    // A variant that holds no dispatch and can't be converted to one gives a default-made
    // DespachoRegistrado, which replaces the one shown.
    setRegistrado(registrado.value<DespachoRegistrado>());
}

void DespachoRegistradoModel::setRegistrado(const DespachoRegistrado &registrado)
{
    m_registrado = registrado;
    Q_EMIT registradoChanged();
}

void DespachoRegistradoModel::setNave(const QString &nave)
{
    // The vessel shares the dispatch's signal because dados() is built from both.
    definirPropriedade(this, m_nave, nave, &DespachoRegistradoModel::registradoChanged);
}

QString DespachoRegistradoModel::titulo() const
{
    return tr3(u"Despacho N° "_s, u"Despacho N° "_s, u"Dispatch No. "_s) + QString::number(m_registrado.iddespacho);
}

QList<LinhaTicket> DespachoRegistradoModel::dados() const
{
    // The ticket's labels are the page's: one table of texts for both.
    const auto rotulos = RotulosTicketDespacho::de(textosDoDromik(), m_registrado.iddespacho);
    // Needs at least nine lines from the ticket. Any beyond the ninth are left out, and the state
    // becomes the tenth row.
    QList<LinhaTicket> linhas = linhasTicketDespacho(m_registrado, rotulos, m_nave).first(9);
    linhas << LinhaTicket{tr3(u"Estado"_s, u"Estado"_s, u"Status"_s), rotuloEstadoDespacho(m_registrado.estado)};
    return linhas;
}

QList<GrupoDespachoVisto> DespachoRegistradoModel::grupos() const
{
    const auto rotulos = RotulosTicketDespacho::de(textosDoDromik(), m_registrado.iddespacho);
    QList<GrupoDespachoVisto> grupos;
    for (const GrupoDespacho &g : m_registrado.grupos)
        grupos << GrupoDespachoVisto{localDoLote(g.lote, g.bloco, g.subbloco),
                                     QString::number(g.qtdunit) + u' ' + rotulos.unidades,
                                     g.forasequencia ? rotulos.foraDeSequencia : QString()};
    return grupos;
}

void DespachoRegistradoModel::imprimir()
{
    // Everything the job needs is copied: it may end after the page closed.
    Impressora *impressora = m_servicos.impressora;
    const DespachoRegistrado registrado = m_registrado;
    const auto rotulos = RotulosTicketDespacho::de(textosDoDromik(), registrado.iddespacho);
    const QString nave = m_nave;
    UiPort *ui = m_servicos.ui;
    // The job is a coroutine lambda whose captures live in the lambda object, so that object has
    // to last until the printing ends.
    m_acao->executar(
        u"imprimir ticket de despacho"_s,
        [impressora, registrado, rotulos, nave]() -> QCoro::Task<> {
            try {
                // Raised inside the job, so a missing printer is logged and reported the same way
                // as a failed print.
                if (!impressora)
                    throw FalhaDeImpressao("no printing on this machine");
                co_await imprimirTicketDespacho(*impressora, registrado, rotulos, nave);
            } catch (const std::exception &falha) {
                // Only the exception's type is logged, not its text; rethrowing lets the runner
                // see the failure and the clerk be told.
                qCInfo(lcDespacho).noquote() << u"Falha ao imprimir: "_s + nomeDoTipo(falha);
                throw;
            }
        },
        [ui] { ui->toastFalha(textoFalhaDespacho(), 3000); });
}

} // namespace dromik
