#include "recebimento_massa_model.h"

#include "Interfaces/dromik_recebimento.h"
#include "api/api.h"
#include "api/api_cadastro.h"
#include "api/api_recebimento.h"
#include "components/porta/ui_port.h"
#include "localization/tr3.h"
#include "servicos.h"
#include "utils/entrega_ao_dono.h"
#include "utils/logging.h"

using namespace Qt::StringLiterals;

namespace dromik {

namespace {

QString tituloFalha()
{
    return tr3(u"Falha ao Coletar Nota"_s, u"Fallo al Recolectar Guía"_s, u"Failed to Collect Note"_s);
}

} // namespace

RecebimentoMassaModel::RecebimentoMassaModel(QObject *parent)
    : RecebimentoMassaModel(Servicos::doProcesso(), parent)
{ }

RecebimentoMassaModel::RecebimentoMassaModel(const Servicos &servicos, QObject *parent)
    : RecebimentoVeiculoBase(servicos, parent)
{ }

bool RecebimentoMassaModel::viagemPronta() const
{
    // The scheduled trip type sends nothing before the pre-discharge is recorded.
    return (m_selectedTipoViagem.id == 1 && m_nfSelecionada.id != 0)
        || (m_selectedTipoViagem.id == 2 && !m_descarga->preDescarga().isEmpty());
}

bool RecebimentoMassaModel::processarPronto() const
{
    // The lot's free positions are checked at the tap, not shown in the colour.
    return !processando() && m_saldo > 0 && viagemPronta();
}

bool RecebimentoMassaModel::inicioDescargaPronta() const
{
    // The units arrive in one request, so the reading time, not the balance, tells that they did.
    return m_nfSelecionada.id != 0 && m_descarga->inicio().isEmpty() && !m_descarga->preDescarga().isEmpty()
        && !m_leitura.isEmpty();
}

QString RecebimentoMassaModel::prefixoErroBotao() const
{
    return tr3(u"Erro no recebimento: "_s, u"Error en la recepción: "_s, u"Receipt API error: "_s);
}

void RecebimentoMassaModel::setLeituraIniciada(bool iniciada)
{
    definirLeituraIniciada(iniciada);
}

void RecebimentoMassaModel::processar()
{
    m_botoes->executar(u"whole-invoice receiving"_s, [this] { return processarNota(); });
}

void RecebimentoMassaModel::falhaAoColetarNota(const QString &texto)
{
    if (!m_ui)
        return;
    m_ui->alertar(tituloFalha(), texto);
}

QCoro::Task<> RecebimentoMassaModel::processarNota()
{
    const EntregaAoDono entrega(this, lcRecebimento, u"bulk collection of an invoice"_s);
    Api &api = m_api;
    // A grey button: the tap checks again and does nothing.
    if (m_nfSelecionada.id == 0 || m_saldo < 1)
        co_return;
    if (!viagemPronta()) {
        co_return;
    }
    // The empty lot has no free position either.
    if (m_lote.posicoesLivres() < 1) {
        falhaAoColetarNota(tr3(u"Saldo da NF atingido ou Lote sem Espaço"_s,
                               u"Saldo de la GD alcanzado o Lote sin Espacio"_s,
                               u"Invoice Balance reached or Block without Space"_s));
        co_return;
    }

    setLeituraIniciada(true); // the lot list is locked
    DromikRecebimentoMassa pedido;
    pedido.idblocorecebimento = m_lote.idbloco;
    pedido.idloterecebimento = m_lote.id;
    pedido.idnfxml = m_nfSelecionada.id;
    pedido.seqvagao = m_posicao;
    pedido.usuario = usuario();
    const GuardaResposta guardaNf = guardaDoVeiculo();
    const GuardaResposta guardaLote = guardaDoLote();
    UiPort *ui = m_ui;
    const std::optional<QString> resposta = co_await entrega(api.recebimento().ColetarUnitsMassa(pedido));
    if (!resposta)
        co_return;

    if (*resposta != u"OK") {
        if (ui) {
            const QString texto
                = tr3(u"Falha ao coletar nota"_s, u"Fallo al recolectar guía"_s, u"Failed to collect note"_s) + u": "_s
                + *resposta;
            if (!co_await entrega(ui->alertarEEsperar(tituloFalha(), texto)))
                co_return;
        }
        setLeituraIniciada(false);
        co_return;
    }

    const std::optional<QList<Nfxml>> nfs = co_await entrega(api.recebimento().getNFXMLByIdLight(pedido.idnfxml));
    if (!nfs)
        co_return;
    // The figures of a vehicle the clerk has left must not show under the new one.
    if (guardaNf.atual() && !nfs->isEmpty())
        aplicarNF(nfs->first());
    const std::optional<QList<Lote>> lotes = co_await entrega(api.cadastro().getLoteById(pedido.idloterecebimento));
    if (!lotes)
        co_return;
    if (guardaLote.atual() && !lotes->isEmpty())
        m_lotes.escolher(lotes->first());
    if (ui)
        ui->toastSucesso(
            tr3(u"Nota Coletada com sucesso"_s, u"Guía Recolectada con éxito"_s, u"Note Collected successfully"_s));
    if (guardaNf.atual() && m_leitura.isEmpty())
        m_leitura = agoraFormatado();
}

} // namespace dromik

#include "moc_recebimento_massa_model.cpp"
