// The four requests of the sub-block reversal screen, their outcome and the leftover refresh.
#include "api/api.h"
#include "api/api_cadastro.h"
#include "api/api_recebimento_sub_bloco.h"
#include "components/tela_de_leitura.h"
#include "components/ui_port.h"
#include "components/unit_input_controller.h"
#include "estorno_sobra_sub_bloco_model.h"
#include "localization/tr3.h"
#include "utils/acao_ocupada.h"
#include "utils/acao_tela.h"

#include <QLoggingCategory>

#include <exception>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace dromik {

// Declared outside the unnamed namespace: inside it, the name would no longer refer to the
// category's one definition.
Q_DECLARE_LOGGING_CATEGORY(lcEstornoSobra)

namespace {

// The reversals into a sub-bay name it in their request: without one nothing is sent.
bool exigeSubBloco(EstornoSobraSubBlocoModel::ESTORNOCOLETAMODO modo)
{
    // ESTORNO is left out because its request carries an item and a quantity but no sub-bay.
    return modo == EstornoSobraSubBlocoModel::COLETA_SOBRA || modo == EstornoSobraSubBlocoModel::ESTORNO_SEQUENCIA
        || modo == EstornoSobraSubBlocoModel::ESTORNO_UNITARIO;
}

QString textoSucesso(EstornoSobraSubBlocoModel::ESTORNOCOLETAMODO modo)
{
    if (modo == EstornoSobraSubBlocoModel::COLETA_SOBRA)
        return tr3(u"Sobra Coletada"_s, u"Sobrante Recogido"_s, u"Leftover Collected"_s);
    return tr3(u"Units Devolvidas"_s, u"Units Devueltas"_s, u"Units Returned"_s);
}

QString tituloFalha(EstornoSobraSubBlocoModel::ESTORNOCOLETAMODO modo)
{
    if (modo == EstornoSobraSubBlocoModel::COLETA_SOBRA)
        return tr3(u"Falha ao Realizar Coleta de Sobra"_s, u"Fallo al Recoger Sobrante"_s,
                   u"Leftover Collection Failure"_s);
    return tr3(u"Falha ao Realizar Estorno"_s, u"Fallo al Realizar Reintegro"_s, u"Reversal Failure"_s);
}

} // namespace

// Built from the form at the moment of the call, changing nothing; an unchosen block or sub-bay
// goes as id 0.
DevolucaoColetaSubBloco EstornoSobraSubBlocoModel::coletaSobra() const
{
    return DevolucaoColetaSubBloco{
        .idblocorecebimento = m_bloco ? m_bloco->id : 0,
        .idsubblocorecebimento = m_subBloco ? m_subBloco->id : 0,
        .codigobarraunit = unitController()->text(),
        .idnfxml = 0,
        .usuario = usuario(),
    };
}

// The one request without block, sub-bay or code: item 7 with quantity 3 goes as iditemembarque 7
// and quantidade 3.
DromikDevolucaoQuantidadeSubBlocoModel EstornoSobraSubBlocoModel::devolucaoQuantidade() const
{
    return DromikDevolucaoQuantidadeSubBlocoModel{
        .iditemembarque = m_itemEmbarque.id,
        .quantidade = m_quantidadeEstorno,
        .usuario = usuario(),
    };
}

DevolucaoSubBlocoSequencia EstornoSobraSubBlocoModel::devolucaoSequencia() const
{
    return DevolucaoSubBlocoSequencia{
        .idblocorecebimento = m_bloco ? m_bloco->id : 0,
        .idsubblocorecebimento = m_subBloco ? m_subBloco->id : 0,
        // The item itself, not its place in the sequence.
        .idsequencia = m_itemEmbarque.id,
        .codigobarraunit = unitController()->text(),
        .units = m_units,
        .usuario = usuario(),
    };
}

// The units come from m_units alone; the unit field, which the sequence request also sends, is not
// read here.
EstornoUnitario EstornoSobraSubBlocoModel::estornoUnitario() const
{
    return EstornoUnitario{
        .idblocorecebimento = m_bloco ? m_bloco->id : 0,
        .idsubblocorecebimento = m_subBloco ? m_subBloco->id : 0,
        .codigobarraunit = QString(),
        .units = m_units,
        .usuario = usuario(),
    };
}

void EstornoSobraSubBlocoModel::confirmar()
{
    lancarEmSegundoPlano(this, u"sub-block reversal"_s, [this] { return confirmacao(); });
}

QCoro::Task<> EstornoSobraSubBlocoModel::confirmacao()
{
    // Both checks come before m_envio is involved, so a refused confirm does not mark the form
    // busy. An invalid form ends silently, a missing sub-bay with a message.
    if (isInvalid())
        co_return;
    if (exigeSubBloco(m_modo) && !m_subBloco) {
        if (m_ui)
            m_ui->alertarComToastFalha(tr3(u"Selecione o SubVão."_s, u"Seleccione el Vano."_s, u"Select the SubBay."_s),
                                       4000);
        co_return;
    }
    co_await m_envio->aguardar(u"sub-block reversal request"_s, [this] { return enviar(); });
}

QCoro::Task<> EstornoSobraSubBlocoModel::enviar()
{
    // The mode is fixed here, since m_modo may change while the request is out: message and
    // refresh must follow what was sent.
    const ESTORNOCOLETAMODO modo = m_modo;
    // Turns null if the model is destroyed during the wait; no member may be touched after a
    // co_await until it has been tested.
    const QPointer<EstornoSobraSubBlocoModel> self(this);
    Api &api = m_api;
    QString resposta;
    try {
        ApiRecebimentoSubBloco &servico = api.recebimentoSubBloco();
        // The records in locals: g++ 12 mishandles temporaries inside a co_await expression.
        switch (modo) {
        case COLETA_SOBRA: {
            DevolucaoColetaSubBloco registro = coletaSobra();
            resposta = co_await servico.putColetaSobraSubBloco(std::move(registro));
            break;
        }
        case ESTORNO: {
            DromikDevolucaoQuantidadeSubBlocoModel registro = devolucaoQuantidade();
            resposta = co_await servico.putDevolucaoSubbloco(std::move(registro));
            break;
        }
        case ESTORNO_SEQUENCIA: {
            DevolucaoSubBlocoSequencia registro = devolucaoSequencia();
            resposta = co_await servico.putDevolucaoSubblocoSequencia(std::move(registro));
            break;
        }
        case ESTORNO_UNITARIO: {
            EstornoUnitario registro = estornoUnitario();
            resposta = co_await servico.putEstornoUnitario(std::move(registro));
            break;
        }
        // No mode chosen: nothing is sent, and the outcome steps below, changed() included, are
        // skipped.
        case ESCOLHA:
            co_return;
        }
    } catch (const std::exception &erro) {
        // The error's text takes the place of the answer, so a failed request and a refusal share
        // the path below: "timeout" ends up in the alert after the failure title and a colon.
        resposta = QString::fromUtf8(erro.what());
        qCWarning(lcEstornoSobra).noquote() << "the request failed:" << resposta;
    }
    if (!self)
        co_return;
    if (resposta == u"OK") {
        if (m_ui)
            m_ui->toastSucesso(textoSucesso(modo), 4000);
        // Launched, not awaited: enviar() runs under m_envio, and waiting here would hold the form
        // until the refresh came back as well.
        if (modo == COLETA_SOBRA)
            lancarEmSegundoPlano(this, u"leftover refresh"_s, [this] { return updateDataBlocoSubBloco(); });
        // Only a success clears the code; after a failure it stays in the field for another try.
        m_tela->unit()->reescrever(QString());
        m_unitLida = false;
    } else if (m_ui) {
        const QString titulo = tituloFalha(modo);
        m_ui->alertar(titulo, titulo + u": "_s + resposta, u"Ok"_s);
    }
    Q_EMIT changed();
}

QCoro::Task<> EstornoSobraSubBlocoModel::updateDataBlocoSubBloco()
{
    co_await doUpdateDataBlocoSubBloco(GuardaResposta(this, &m_escolhaVao));
}

// Reloads the sub-bay if one is chosen, otherwise the block. The guard comes by value so that the
// coroutine frame holds it across the wait.
QCoro::Task<> EstornoSobraSubBlocoModel::doUpdateDataBlocoSubBloco(GuardaResposta guarda)
{
    Api &api = m_api;
    if (m_subBloco) {
        const qint64 id = m_subBloco->id;
        const QList<Bloco> lista = co_await api.cadastro().getSubBlocoById(id);
        // A refresh for a sub-bay the clerk has left since changes nothing.
        if (!guarda || !m_subBloco)
            co_return;
        if (!lista.isEmpty()) {
            // More leftover than the screen knew: the codes read so far no longer stand.
            if (lista.first().saldosobra > m_subBloco->saldosobra)
                m_units.clear();
            // Replaced only after the comparison, which needs the former balance: with 5 held, a
            // reply of 8 clears the codes, while 5 or 3 keeps them.
            m_subBloco = lista.first();
        }
    } else if (m_bloco) {
        const qint64 id = m_bloco->id;
        const QList<Bloco> lista = co_await api.cadastro().getBlocoById(id);
        if (!guarda || !m_bloco)
            co_return;
        if (!lista.isEmpty())
            m_bloco = lista.first();
    }
    // Reached also when the list was empty and the old record was kept; a stale reply returns
    // earlier, without the signal.
    Q_EMIT changed();
}

} // namespace dromik
