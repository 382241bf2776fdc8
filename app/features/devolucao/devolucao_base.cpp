#include "devolucao_base.h"

#include "api/api.h"
#include "api/api_nota_fiscal_manual.h"
#include "class/sessao_usuario.h"
#include "components/carga_e_envio/carregador_api.h"
#include "components/carga_e_envio/estado_carga.h"
#include "components/porta/ui_port.h"
#include "devolucao_utils.h"
#include "localization/app_localizations.h"
#include "localization/tr3.h"
#include "servicos.h"
#include "utils/acao_ocupada.h"
#include "utils/carregado.h"
#include "utils/entrega_ao_dono.h"
#include "utils/propriedade.h"
#include "utils/resultado_acao.h"

#include <QLoggingCategory>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace dromik {

namespace {

constexpr int duracaoSucessoMs = 4000;

Q_LOGGING_CATEGORY(lcDevolucao, "dromik.devolucao")

} // namespace

DevolucaoBase::DevolucaoBase(const Servicos &servicos, QObject *parent)
    : QObject(parent)
    , m_api(servicos.cliente())
    , m_sessao(servicos.sessao)
    , m_ui(servicos.ui)
    , m_nfs(this)
    , m_tela(new TelaDeLeitura(servicos, *this, this))
    , m_confirmando(new AcaoOcupada(this))
    // A failure in the alert and the failure line; the reads that wait for the codes tell it again themselves.
    , m_cargaColetadas(
          new EstadoCarga(u"collected units of the invoice"_s, {}, servicos.ui, this,
                          Desfecho{.falha = Desfecho::Falha::alerta, .tituloFalha = textosDoDromik().errorLabel()}))
{
    connect(m_cargaColetadas, &EstadoCarga::mudou, this, &DevolucaoBase::changed);
    connect(m_tela, &TelaDeLeitura::focoNaUnit, this, &DevolucaoBase::focoNaUnit);
    connect(m_confirmando, &AcaoOcupada::ocupadaChanged, this, &DevolucaoBase::changed);

    m_nfs.setDescricao(&DevolucaoBase::entradaNF);
    m_nfs.setCarregador([this](QString, qsizetype) { return listarNFs(); });
    m_nfs.controlador()->setFiltroLocal(true);
    m_nfs.setAoEscolher([this](const std::optional<Nfmanual> &nf) {
        [[maybe_unused]] QCoro::Task<> escolha = setSelectedNF(nf.value_or(Nfmanual::empty));
    });
    m_nfs.escolher(Nfmanual::empty); // the field shows that no invoice is chosen
}

EntradaDropdown DevolucaoBase::entradaNF(const Nfmanual &nf)
{
    EntradaDropdown entrada;
    entrada.chave = QString::number(nf.item.id);
    entrada.titulo = nf.item.numserie + u" - "_s + nf.item.codigoproduto;
    entrada.subtitulo = nf.item.placaValida() + u'\n' + statusSaidaNFLabel(textosDoDromik(), nf.item);
    // Listed, so the clerk sees it, but it waits for its gate-out.
    entrada.habilitado = nf.item.statusSaidaCodigo() != u"FINALIZADA_AGUARDANDO_GATE_OUT";
    entrada.vazia = nf.item.id == 0;
    entrada.textoFiltro = entrada.titulo + u' ' + nf.item.placaValida();
    return entrada;
}

QCoro::Task<QList<Nfmanual>> DevolucaoBase::listarNFs()
{
    QList<Nfmanual> nfs = co_await carregarNFs(m_api);
    // Invoices of type 1 are not returned here.
    nfs.removeIf([](const Nfmanual &nf) { return nf.item.idtiponotafiscal == 1; });
    co_return nfs;
}

void DevolucaoBase::setMotivo(const QString &motivo)
{
    definirPropriedade(this, m_motivo, motivo, &DevolucaoBase::changed);
}

bool DevolucaoBase::processando() const
{
    return m_confirmando->ocupada();
}

bool DevolucaoBase::podeConfirmar() const
{
    // Codes collected before that did not load would go out again as read here.
    return !processando() && !m_cargaColetadas->falhou()
        && podeConfirmarDevolucao(m_lidas, m_motivo, m_nf.item.quantidade, m_coletadas);
}

VarianteDeLeitura::Politica DevolucaoBase::politicaDeLeitura() const
{
    // A refusal in a red toast without a sound; a read taken shows nothing. Checked at its turn: a read
    // behind an invoice's collected codes counts them.
    return {.aviso = Aviso::Toast, .avisarSucesso = false, .prepararNaVez = true};
}

std::optional<QString> DevolucaoBase::verificarLeitura(const Leitura &leitura)
{
    return TelaDeLeitura::primeiraRecusa(
        {
            TelaDeLeitura::jaLida([this](const QString &codigo) { return m_lidas.contains(codigo); },
                                  [] { return tr3(u"Unit Repetida"_s, u"Unit Repetida"_s, u"Repeated Unit"_s); }),
            TelaDeLeitura::semSaldo(
                [this] { return m_lidas.size() >= m_nf.item.quantidade; },
                [] { return tr3(u"Saldo Atingido"_s, u"Saldo Alcanzado"_s, u"Balance Reached"_s); }),
        },
        leitura);
}

VarianteDeLeitura::Envio DevolucaoBase::prepararLeitura(const Leitura &leitura)
{
    // Nothing goes to the server per read: the code joins the list.
    m_lidas.append(leitura.codigo);
    contar();
    Q_EMIT changed();
    return {};
}

QCoro::Task<> DevolucaoBase::setSelectedNF(Nfmanual nf)
{
    m_escolha.avancar();
    m_nf = std::move(nf);
    m_motivo.clear();
    m_lidas.clear();
    m_coletadas.clear();
    contar();
    m_cargaColetadas->parar();
    Q_EMIT changed();
    if (m_nf.item.id == 0)
        co_return;
    // In the reading queue: a code read meanwhile is checked once the collected ones are in.
    const qint64 id = m_nf.item.id;
    const GuardaResposta guarda(this, &m_escolha);
    FilaSerial::Trabalho espera = [this, id, guarda] { return esperarColetadas(id, guarda); };
    QCoro::Task<> vez = m_tela->naVez(std::move(espera));
    co_await std::move(vez);
}

QCoro::Task<> DevolucaoBase::esperarColetadas(qint64 idNota, GuardaResposta guarda)
{
    EstadoCarga::Carga carga = [this, idNota, guarda] { return carregarColetadas(idNota, guarda); };
    QCoro::Task<ResultadoAcao> recarga = m_cargaColetadas->recarregarEAguardar(std::move(carga));
    co_await std::move(recarga);
}

QCoro::Task<ResultadoAcao> DevolucaoBase::carregarColetadas(qint64 idNota, GuardaResposta guarda)
{
    // An invoice left before its turn asks nothing.
    if (!guarda)
        co_return ResultadoAcao::ignorado();
    Carregado<QList<Unit>> units;
    try {
        units = co_await m_api.notaFiscalManual().CarregarUnitsNFManual(idNota);
    } catch (const std::exception &e) {
        qCWarning(lcDevolucao) << "collected units of invoice" << idNota << "not loaded:" << e.what();
        units = Carregado<QList<Unit>>::falha();
    }
    // The codes of an invoice the clerk has left would count as new reads of the one chosen now.
    if (!guarda)
        co_return ResultadoAcao::ignorado();
    // Never counted as none collected: they would be read and returned again.
    if (units.falhou())
        co_return ResultadoAcao::falha(textoFalhaAoCarregar());
    m_coletadas.clear();
    for (const Unit &unit : units)
        m_coletadas.append(unit.codigobarra);
    for (const QString &codigo : std::as_const(m_coletadas))
        if (!m_lidas.contains(codigo))
            m_lidas.append(codigo);
    contar();
    Q_EMIT changed();
    co_return ResultadoAcao::feita();
}

void DevolucaoBase::removeUnit(const QString &codigo)
{
    if (!coletada(codigo)) {
        m_lidas.removeAll(codigo);
        contar();
    }
    Q_EMIT changed();
}

void DevolucaoBase::confirmar()
{
    if (!podeConfirmar())
        return;
    m_confirmando->executar(u"invoice return"_s, [this] { return devolverLidas(); });
}

QCoro::Task<> DevolucaoBase::ConfirmarCarregamento()
{
    if (!podeConfirmar())
        co_return;
    AcaoOcupada::Tarefa tarefa = [this] { return devolverLidas(); };
    QCoro::Task<bool> acao = m_confirmando->aguardar(u"invoice return"_s, std::move(tarefa));
    co_await std::move(acao);
}

QCoro::Task<> DevolucaoBase::devolverLidas()
{
    const EntregaAoDono entrega(this, lcDevolucao, u"answer to the return of invoice %1"_s.arg(m_nf.item.id));
    qCInfo(lcDevolucao).noquote() << "NF:" << m_nf.item.id << "- Motivo:" << m_motivo << "- Units:" << m_lidas;
    QStringList novas;
    for (const QString &codigo : std::as_const(m_lidas))
        if (!coletada(codigo))
            novas.append(codigo);
    const GuardaResposta guarda(this, &m_escolha);
    const QString usuario = m_sessao ? m_sessao->dados().usuario.nome : QString();
    // The form starts over when this return leaves no balance, as it stood at the press.
    const bool semSaldo = m_saldo == u"0";
    const std::optional<QString> resposta = co_await entrega(devolver(m_api, m_nf.item.id, m_motivo, usuario, novas));
    if (!resposta)
        co_return;
    if (*resposta != u"OK") {
        if (m_ui) {
            QString semBotao; // a tap outside closes it
            m_ui->alertar(textosDoDromik().errorLabel(), *resposta, semBotao);
        }
        co_return;
    }
    if (m_ui)
        m_ui->toastSucesso(tr3(u"Units Carregadas"_s, u"Units Cargadas"_s, u"Units Loaded"_s), duracaoSucessoMs);
    Q_EMIT focoNaUnit();
    // The reads of an invoice chosen meanwhile are not this return's.
    if (guarda && semSaldo)
        limparCampos();
}

void DevolucaoBase::limparCampos()
{
    limpar(!manterNFAposDevolucao());
}

void DevolucaoBase::limpar(bool esquecerNF)
{
    m_escolha.avancar();
    m_lidas.clear();
    m_coletadas.clear();
    m_motivo.clear();
    m_qt.clear();
    m_lida.clear();
    m_saldo.clear();
    m_tela->unit()->reescrever(QString());
    if (esquecerNF)
        m_nfs.escolher(Nfmanual::empty); // its handler takes the empty invoice and notifies
    else
        Q_EMIT changed();
}

void DevolucaoBase::contar()
{
    if (m_nf.item.id == 0) {
        m_qt.clear();
        m_lida.clear();
        m_saldo.clear();
        return;
    }
    const qint64 quantidade = m_nf.item.quantidade;
    m_qt = QString::number(quantidade);
    m_lida = QString::number(m_lidas.size());
    m_saldo = QString::number(quantidade - m_lidas.size());
}

} // namespace dromik

#include "moc_devolucao_base.cpp"
