/*
 * Confirms the exit of an import invoice from a chosen bay and sub-bay, and shows how many of its
 * units were read. Choosing an invoice empties the counters, loads its units and fills the
 * counters again unless another invoice was chosen meanwhile. The same invoice steers which bays
 * and sub-bays are offered. confirmar and ConfirmarCarregamento both reach enviarSaida through
 * m_confirmando, and an "OK" from the server empties the counters.
 */
#include "saida_importacao_model.h"

#include "api/api.h"
#include "api/api_cadastro.h"
#include "api/api_importacao.h"
#include "api/api_nota_fiscal_manual.h"
#include "api/api_produto.h"
#include "class/sessao_usuario.h"
#include "components/carga_e_envio/carregador_api.h"
#include "components/porta/ui_port.h"
#include "localization/app_localizations.h"
#include "localization/tr3.h"
#include "servicos.h"
#include "utils/acao_ocupada.h"
#include "utils/acao_tela.h"
#include "utils/carregado.h"
#include "utils/entrega_ao_dono.h"
#include "utils/resultado_acao.h"

#include <QLoggingCategory>

#include <algorithm>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace dromik {

namespace {

constexpr int duracaoSucessoMs = 4000;

Q_LOGGING_CATEGORY(lcSaidaImportacao, "dromik.movimentacao.saidaimportacao")

QString tituloErro()
{
    return textosDoDromik().errorLabel();
}

} // namespace

SaidaImportacaoModel::SaidaImportacaoModel(QObject *parent)
    : SaidaImportacaoModel(Servicos::doProcesso(), parent)
{ }

SaidaImportacaoModel::SaidaImportacaoModel(const Servicos &servicos, QObject *parent)
    : QObject(parent)
    , m_api(servicos.cliente())
    , m_sessao(servicos.sessao)
    , m_ui(servicos.ui)
    , m_nfs(this)
    , m_cadeia(new CadeiaSubBlocos(servicos.cliente(), this))
    , m_confirmando(new AcaoOcupada(this))
{
    // processando() has no signal of its own: the busy state is announced through changed, like
    // the fields of the form.
    connect(m_confirmando, &AcaoOcupada::ocupadaChanged, this, &SaidaImportacaoModel::changed);
    connect(m_cadeia, &CadeiaSubBlocos::changed, this, &SaidaImportacaoModel::changed);

    m_nfs.setDescricao(&SaidaImportacaoModel::entradaNF);
    m_nfs.setCarregador([this](QString, qsizetype) { return listarNFs(); });
    m_nfs.controlador()->setFiltroLocal(true);
    // A cleared choice becomes Nfmanual::empty, so it takes the same path as a picked invoice and
    // ends at the id 0 test in setSelectedNF.
    m_nfs.setAoEscolher([this](const std::optional<Nfmanual> &nf) {
        lancarEmSegundoPlano(this, u"units of the invoice"_s,
                             [this, escolhida = nf.value_or(Nfmanual::empty)] { return setSelectedNF(escolhida); });
    });
    m_nfs.escolher(Nfmanual::empty); // the field shows that no invoice is chosen

    // The bays holding the product of the invoice chosen when the list opens or its search settles.
    m_cadeia->blocos().setCarregador([this](QString, qsizetype) { return carregarBlocos(m_nf.item.produtoid); });
    m_cadeia->setCarregadorSubBlocos([this](qint64 idBloco) { return getSubvaos(idBloco); });
}

EntradaDropdown SaidaImportacaoModel::entradaNF(const Nfmanual &nf)
{
    EntradaDropdown entrada;
    entrada.chave = QString::number(nf.item.id);
    entrada.titulo = nf.item.numserie + u" - "_s + nf.item.codigoproduto;
    entrada.subtitulo = nf.item.placaValida();
    entrada.vazia = nf.item.id == 0;
    // The local filter searches title and plate together: series 123, product P1 and plate ABC
    // give "123 - P1 ABC", so typing the plate finds the invoice too.
    entrada.textoFiltro = entrada.titulo + u' ' + entrada.subtitulo;
    return entrada;
}

QCoro::Task<QList<Nfmanual>> SaidaImportacaoModel::listarNFs()
{
    QList<Nfmanual> nfs = co_await soALista(m_api.notaFiscalManual().CarregarNFSManuais());
    // Import invoices whose vehicle is inside the gate.
    nfs.removeIf([](const Nfmanual &nf) {
        // One test that holds is enough to drop the invoice: another type, no gate entry yet, or a
        // gate exit already noted.
        return nf.item.idtiponotafiscal != 3 || nf.item.dtentradaportaria.isEmpty()
            || !nf.item.dtsaidaportaria.isEmpty();
    });
    co_return nfs;
}

bool SaidaImportacaoModel::processando() const
{
    return m_confirmando->ocupada();
}

QCoro::Task<> SaidaImportacaoModel::setSelectedNF(Nfmanual nf)
{
    // Comes before the wait below, so that units still on their way for the previous invoice are
    // not counted for this one.
    m_escolhaNF.avancar();
    m_nf = std::move(nf);
    // The counters of the invoice left go at once, not when the new one's units come.
    limparCampos();
    // Id 0 is the empty invoice: there is nothing to ask for, and the counters stay empty.
    const qint64 id = m_nf.item.id;
    if (id == 0)
        co_return;
    const EntregaAoDono entrega(this, lcSaidaImportacao, u"units of invoice %1"_s.arg(id), m_escolhaNF,
                                u"another invoice is chosen"_s);
    const std::optional<Carregado<QList<Unit>>> units
        = co_await entrega(m_api.notaFiscalManual().CarregarUnitsNFManual(id));
    // No value means the model is gone or another invoice has been chosen; that invoice's own call
    // fills the counters.
    if (!units)
        co_return;
    // The counters would say none was read: they stay empty, and the clerk is told.
    if (units->falhou()) {
        if (m_ui)
            m_ui->alertar(tituloErro(), textoFalhaAoCarregar());
        co_return;
    }
    // limparCampos emptied the list above, so it holds the units of this invoice alone and its
    // size can serve as the count read.
    for (const Unit &unit : *units)
        m_unitsLidas.append(unit.codigobarra);
    m_qt = QString::number(m_nf.item.quantidade);
    m_lida = QString::number(m_unitsLidas.size());
    // For an invoice of 40 with 15 units the three fields read 40, 15 and 25. Nothing holds the
    // balance at zero when more units than the quantity come back.
    m_saldo = QString::number(m_nf.item.quantidade - m_unitsLidas.size());
    Q_EMIT changed();
}

QCoro::Task<QList<Bloco>> SaidaImportacaoModel::carregarBlocos(qint64 idProduto)
{
    co_return co_await soALista(m_api.cadastro().BlocosPossuiProdutoEstoque(idProduto));
}

QCoro::Task<QList<Bloco>> SaidaImportacaoModel::getSubvaos(qint64 idBloco)
{
    Api &api = m_api;
    // A copy, because the invoice may change while the products load: the code compared below
    // stays that of the invoice this call began with.
    const Nfmanual nf = m_nf;
    if (nf.item.id != 0) {
        const QList<Produto> produtos = co_await api.produto().CarregarProdutoArmazem();
        // The product is matched by code, and the id sent on is the one found in this list, not
        // the invoice's produtoid.
        const auto produto = std::find_if(produtos.begin(), produtos.end(),
                                          [&nf](const Produto &p) { return p.codigo == nf.item.codigoproduto; });
        // Only the sub-bays holding the product, when the product is known by its code.
        if (produto != produtos.end())
            co_return co_await api.cadastro().CarregarSubBlocosByBlocoByProduto(idBloco, produto->id);
    }
    // Reached with no invoice chosen or with a product code missing from the list: the sub-bays of
    // the bay are then offered without a product filter.
    co_return co_await api.cadastro().CarregarSubBlocosByBloco(idBloco);
}

void SaidaImportacaoModel::confirmar()
{
    m_confirmando->executar(
        u"import exit"_s, [this] { return enviarSaida(); },
        [this] {
            if (m_ui)
                m_ui->alertar(tituloErro(), textoFalhaGeral(), QString());
        });
}

// Goes through the same busy state as confirmar, but the caller can wait for the end, and no
// failure alert is passed along.
QCoro::Task<> SaidaImportacaoModel::ConfirmarCarregamento()
{
    AcaoOcupada::Tarefa tarefa = [this] { return enviarSaida(); };
    QCoro::Task<bool> acao = m_confirmando->aguardar(u"import exit"_s, std::move(tarefa));
    co_await std::move(acao);
}

QCoro::Task<> SaidaImportacaoModel::enviarSaida()
{
    const EntregaAoDono entrega(this, lcSaidaImportacao, u"answer to the import exit"_s);
    UiPort *ui = m_ui;
    const QString semBotao; // a tap outside closes it
    const QString atencao = textosDoDromik().attentionLabel();
    // The checks run in the order invoice, bay, sub-bay and stop at the first gap, so one press
    // gives one alert. Each returns even without a UI port, so an incomplete exit is not sent.
    if (m_nf.item.id == 0) {
        if (ui)
            ui->alertar(atencao,
                        tr3(u"Selecione uma NF antes de confirmar."_s, u"Seleccione una GD antes de confirmar."_s,
                            u"Select an invoice before confirming."_s),
                        semBotao);
        co_return;
    }
    if (idBloco() == 0) {
        if (ui)
            ui->alertar(atencao, tr3(u"Selecione o Vão."_s, u"Seleccione la Bodega."_s, u"Select the Bay."_s),
                        semBotao);
        co_return;
    }
    if (idSubBloco() == 0) {
        if (ui)
            ui->alertar(atencao, tr3(u"Selecione o SubVão."_s, u"Seleccione el Vano."_s, u"Select the SubBay."_s),
                        semBotao);
        co_return;
    }
    const QString usuario = m_sessao ? m_sessao->dados().usuario.nome : QString();
    qCInfo(lcSaidaImportacao) << "NF:" << m_nf.item.id << "- Vão:" << idBloco() << "- SubVão:" << idSubBloco();
    // Tied to the invoice choice, while entrega above is not: the outcome is still shown after
    // another invoice is chosen, and this guard just decides whether the counters may be emptied.
    const GuardaResposta guarda(this, &m_escolhaNF);
    const std::optional<QString> resposta
        = co_await entrega(m_api.importacao().SaidaImportacaoPut(m_nf.item.id, idSubBloco(), idBloco(), usuario));
    // Without a delivered answer the model must not be touched any more.
    if (!resposta)
        co_return;
    if (*resposta == u"OK") {
        if (ui)
            ui->toastSucesso(
                tr3(u"Saída importação confirmada"_s, u"Salida importación confirmada"_s, u"Import exit confirmed"_s),
                duracaoSucessoMs);
        // The counters of an invoice chosen meanwhile are not this exit's.
        if (guarda)
            limparCampos();
    } else if (ui) {
        // Whatever is not exactly "OK" is shown as the server wrote it, and the counters stay as
        // they were.
        ui->alertar(tituloErro(), *resposta, semBotao);
    }
}

void SaidaImportacaoModel::limparCampos()
{
    // The invoice, the bay and the sub-bay stay chosen: a further press sends the same exit again.
    m_unitsLidas.clear();
    m_qt.clear();
    m_lida.clear();
    m_saldo.clear();
    Q_EMIT changed();
}

} // namespace dromik

#include "moc_saida_importacao_model.cpp"
