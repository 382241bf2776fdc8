#include "embarque_model.h"

#include "api/api.h"
#include "api/api_embarque.h"
#include "api/api_embarque_escrita.h"
#include "api/api_produto.h"
#include "class/sessao_usuario.h"
#include "components/ui_port.h"
#include "embarque_leituras_utils.h"
#include "embarque_regras.h"
#include "embarque_textos.h"
#include "estado_embarque.h"
#include "servicos.h"
#include "theme/app_theme.h"
#include "utils/acao_ocupada.h"
#include "utils/acao_tela.h"
#include "utils/logging.h"

#include <algorithm>
#include <exception>

using namespace Qt::StringLiterals;

namespace dromik {

namespace {

QStringList codigosDe(const QList<Unit> &units)
{
    QStringList codigos;
    for (const Unit &unit : units)
        codigos << unit.codigobarra;
    return codigos;
}

template<class T> QVariantList paraQml(const QList<T> &valores)
{
    QVariantList lista;
    for (const T &valor : valores)
        lista << QVariant::fromValue(valor);
    return lista;
}

} // namespace

EmbarqueModel::EmbarqueModel(QObject *parent)
    : EmbarqueModel(Servicos::doProcesso(), EstadoEmbarque::doProcesso(), parent)
{ }

EmbarqueModel::EmbarqueModel(const Servicos &servicos, EstadoEmbarque *estado, QObject *parent)
    : EmbarqueSequenciaBase(servicos, estado, parent)
    , m_placas(this)
{
    m_exigePlaca = temRecurso(u"func-selecionar-placa-embarque"_s);
    m_validaDue = temRecurso(u"func-validar-due-embarque"_s);
    setTextosDeLeitura({.saldoAtingido = &embarque::texto::saldoAtingido,
                        .unitRepetida = &embarque::texto::unitRepetida,
                        .processandoAnterior = &embarque::texto::processandoAnterior,
                        .confirmarSequencia = &embarque::texto::confirmarSequencia,
                        .desejaConfirmar = &embarque::texto::desejaConfirmar});
    ligarListas();
}

QVariantList EmbarqueModel::poroesQml() const
{
    return paraQml(m_estado->poroes);
}

QVariantList EmbarqueModel::tiersQml() const
{
    return paraQml(m_estado->tiers);
}

const QStringList &EmbarqueModel::unitsLidas() const
{
    return m_estado->unitsLidas;
}

void EmbarqueModel::setPosicaoLista(qreal posicao)
{
    if (qFuzzyCompare(m_posicaoLista, posicao))
        return;
    m_posicaoLista = posicao;
    Q_EMIT changed();
}

// --- Choices -------------------------------------------------------------------------------------------

void EmbarqueModel::setSelectedEmbarque(const EmbarqueOperacao &embarque)
{
    EmbarqueSequenciaBase::setSelectedEmbarque(embarque);
    m_estado->unitsSelecionadas.clear();
    m_estado->unitsLidas.clear();
    m_estado->units.clear();
    m_estado->unitsItemEmbarque.clear();
}

QCoro::Task<> EmbarqueModel::carregarPoroesOuTiers(qint64 idEmbarque, std::optional<qint64> porao,
                                                   GuardaResposta guarda)
{
    Api &api = m_api;
    try {
        QList<qint64> numeros;
        if (!porao) {
            const qint64 id = idEmbarque;
            ResumosOuNumeros<PoraoInfo> resposta = co_await api.embarque().GetEmbarqueItemPoroesInfo(id);
            if (!guarda)
                co_return;
            if (const auto *resumos = std::get_if<QList<PoraoInfo>>(&resposta)) {
                for (const PoraoInfo &info : *resumos)
                    numeros << info.porao;
                m_estado->poroesInfo = *resumos;
            } else {
                numeros = std::get<QList<qint64>>(resposta);
            }
            std::sort(numeros.begin(), numeros.end());
            m_estado->poroes = numeros;
        } else {
            const qint64 numeroPorao = *porao;
            ResumosOuNumeros<TierInfo> resposta
                = co_await api.embarque().GetEmbarqueItemTiersInfo(idEmbarque, numeroPorao);
            if (!guarda)
                co_return;
            if (const auto *resumos = std::get_if<QList<TierInfo>>(&resposta)) {
                for (const TierInfo &info : *resumos)
                    numeros << info.tier;
                m_estado->tiersInfo = *resumos;
            } else {
                numeros = std::get<QList<qint64>>(resposta);
            }
            std::sort(numeros.begin(), numeros.end());
            m_estado->tiers = numeros;
        }
    } catch (const std::exception &e) {
        // An answer of an unexpected shape: the lists keep what they held.
        if (guarda.vivo())
            falhaPoraoTier(QString::fromUtf8(e.what()));
    }
}

void EmbarqueModel::falhaPoraoTier(const QString &erro)
{
    qCWarning(lcEmbarque).noquote() << u"Embarque: falha ao carregar porões/tiers: "_s + erro;
    if (m_ui)
        m_ui->toastFalha(embarque::texto::falhaPoraoTier());
}

void EmbarqueModel::setSelectedPorao(qint64 porao)
{
    m_escolhaPorao.avancar();
    m_escolhaTier.avancar();
    m_tierSelecionado = 0;
    m_tierInfoSelecionado = TierInfo{};
    m_textoTotalTier.clear();
    m_textoSaldoTier.clear();
    m_poraoSelecionado = porao;
    if (temRecurso(u"func-adicionar-sigla-terno"_s)) {
        const QList<PoraoInfo> &infos = m_estado->poroesInfo;
        const auto it
            = std::find_if(infos.begin(), infos.end(), [porao](const PoraoInfo &i) { return i.porao == porao; });
        // A hold the last summaries did not name shows empty totals.
        m_poraoInfoSelecionado = it != infos.end() ? *it : PoraoInfo{};
        m_textoTerno = embarque::textoTerno(m_poraoInfoSelecionado);
        m_textoTotalPorao = QString::number(m_poraoInfoSelecionado.total);
        m_textoSaldoPorao = QString::number(m_poraoInfoSelecionado.saldo);
    }
    m_prontoParaLeitura = false;
    notificar();
}

void EmbarqueModel::setSelectedTier(qint64 tier)
{
    m_escolhaTier.avancar();
    m_prontoParaLeitura = false;
    m_tierSelecionado = tier;
    if (temRecurso(u"func-adicionar-saldo-total-tier"_s)) {
        const QList<TierInfo> &infos = m_estado->tiersInfo;
        const auto it = std::find_if(infos.begin(), infos.end(), [tier](const TierInfo &i) { return i.tier == tier; });
        // Without tier summaries (no right to them) the tier shows zeros.
        m_tierInfoSelecionado = it != infos.end() ? *it : TierInfo{};
    }
    m_textoTotalTier = QString::number(m_tierInfoSelecionado.total);
    m_textoSaldoTier = QString::number(m_tierInfoSelecionado.saldo);
    notificar();
}

void EmbarqueModel::setSelectedPlacaSemirreboque(const PlacasSemirreboqueEmbarque &placa)
{
    novaSequencia();
    m_estado->units.clear();
    m_placaSelecionada = placa;
    m_prontoParaLeitura = true;
    notificar();
    if (m_itemSelecionado.id == 0)
        return;
    // What the server holds for the sequence goes aboard with the next load all the same: it stays counted,
    // or a read past the sequence's quantity would be taken. The reads wait for the count.
    const GuardaResposta guarda(this, &m_escolhaSequencia);
    lancarEmSegundoPlano(this, u"readings of the sequence"_s, [this, guarda, id = m_itemSelecionado.id] {
        return naVez([this, guarda, id] {
            return ocupado(u"readings of the sequence"_s, [this, guarda, id] { return recontarSequencia(id, guarda); });
        });
    });
}

QCoro::Task<> EmbarqueModel::recontarSequencia(qint64 idItem, GuardaResposta guarda)
{
    const QList<Unit> units = co_await m_api.embarque().UnitsItemEmbarque(idItem);
    if (guarda)
        aplicarRecarga(units);
}

QCoro::Task<> EmbarqueModel::setSelectedItemEmbarque(std::optional<ItemEmbarque> escolhido)
{
    if (!escolhido)
        co_return;
    const ItemEmbarque item = *escolhido;
    const QPointer<EmbarqueModel> self(this);

    if (temRecurso(u"func-embarque-ordenado-sequencia"_s)) {
        const GuardaResposta pedido(this, &m_escolhaSequencia);
        QList<ItemEmbarque> lidos;
        try {
            const qint64 idEmbarque = m_embarqueSelecionado.id;
            const qint64 porao = m_poraoSelecionado;
            lidos = co_await m_api.embarque().GetItemsEmbarqueLidosPorao(idEmbarque, porao);
        } catch (const std::exception &e) {
            // An unreadable answer lets the choice through, as an empty one does.
            qCWarning(lcEmbarque) << "open sequences of the hold unreadable:" << e.what();
        }
        if (!pedido)
            co_return; // another choice came meanwhile
        const bool recusada = item.embarcado != "S"_L1 && !lidos.isEmpty()
            && (lidos.first().sequencia != item.sequencia || lidos.first().tierporao != item.tierporao);
        if (recusada) {
            const ItemEmbarque &aberto = lidos.first();
            if (m_ui)
                m_ui->mostrarToast(
                    Toast{.cor = AppTheme::failureColor(),
                          .texto = embarque::texto::sequenciaEmAberto(aberto.sequencia, aberto.porao, aberto.tierporao),
                          .duracaoMs = 8000,
                          .manterOutros = true});
            novaSequencia();
            m_itemSelecionado = ItemEmbarque{};
            camposAdicionaisClear();
            Q_EMIT escolhaSequenciaLimpa();
            notificar();
            co_return;
        }
    }

    const bool escolhida = co_await escolherSequencia(item);
    if (!escolhida)
        co_return;

    const embarque::MapaDeLeitores leitores
        = embarque::leitoresParaAvisoDeContinuidade(m_estado->unitsItemEmbarque, usuario(), item.embarcado == "S"_L1);
    if (!leitores.isEmpty())
        co_await avisarContinuidadeLeitura(leitores);
}

QCoro::Task<> EmbarqueModel::avisarContinuidadeLeitura(embarque::MapaDeLeitores leitores)
{
    if (!m_ui)
        co_return;
    QStringList linhas;
    for (const auto &[leitor, n] : leitores)
        linhas << embarque::texto::continuidade(leitor, n);
    QString titulo = embarque::texto::atencao();
    QString texto = linhas.join(u'\n');
    QString botao = u"Ok"_s;
    co_await m_ui->mensagem(std::move(titulo), std::move(texto), std::move(botao));
}

// --- Reloads and reset ---------------------------------------------------------------------------------

void EmbarqueModel::aplicarRecarga(const QList<Unit> &units)
{
    m_estado->unitsItemEmbarque = units;
    m_unitsConhecidas = units;
    const QStringList codigos = codigosDe(units);
    m_estado->units = codigos;
    m_estado->units.removeDuplicates();
    m_estado->unitsLidas = codigos;
    contarLidas(units.size());
    notificar();
}

QCoro::Task<> EmbarqueModel::recarregarSequencias()
{
    m_estado->units.clear();
    m_estado->unitsItemEmbarque.clear();
    m_unitsConhecidas.clear();
    camposAdicionaisClear();
    Q_EMIT escolhaSequenciaLimpa();
    co_await getItensEmbarque();
}

void EmbarqueModel::resetCampos()
{
    m_escolhaPorao.avancar();
    m_escolhaTier.avancar();
    novaSequencia();
    m_itemSelecionado = ItemEmbarque{};
    m_poraoSelecionado = 0;
    m_tierSelecionado = 0;
    m_poraoInfoSelecionado = PoraoInfo{};
    m_tierInfoSelecionado = TierInfo{};
    m_prontoParaLeitura = false;
    for (QString *texto : {&m_textoTerno, &m_textoTotalPorao, &m_textoSaldoPorao, &m_textoTotalTier, &m_textoSaldoTier,
                           &m_textoRemessa, &m_textoProgRemessa, &m_textoSaldoRemessa, &m_textoCarga, &m_textoDescricao,
                           &m_textoLingada, &m_textoLido, &m_textoSaldoSequencia})
        texto->clear();
    m_estado->unitsSelecionadas.clear();
    m_estado->unitsLidas.clear();
    m_estado->units.clear();
    m_estado->unitsItemEmbarque.clear();
    m_itensSequencia.clear();
    notificar();
}

void EmbarqueModel::limparItemEmbarque()
{
    novaSequencia();
    m_itemSelecionado = ItemEmbarque{};
    notificar();
}

// --- Readings dialog -----------------------------------------------------------------------------------

QCoro::Task<> EmbarqueModel::atualizarUnitsLidas()
{
    const GuardaResposta guarda(this, &m_escolhaSequencia);
    QString nome = u"readings list"_s;
    std::function<QCoro::Task<>()> acao = [this, guarda, id = m_itemSelecionado.id] {
        m_estado->unitsLidas.clear();
        return recarregarLidas(id, guarda);
    };
    co_await m_atualizacaoLidas->aguardar(std::move(nome), std::move(acao));
}

QCoro::Task<> EmbarqueModel::recarregarLidas(qint64 idItem, GuardaResposta guarda)
{
    const QList<Unit> units = co_await m_api.embarque().UnitsItemEmbarque(idItem);
    if (!guarda)
        co_return;
    m_estado->unitsItemEmbarque = units;
    m_estado->unitsLidas = codigosDe(units);
}

QCoro::Task<QString> EmbarqueModel::limparSelecionadas()
{
    QStringList codigos = m_estado->unitsSelecionadas;
    QString quem = usuario();
    co_return co_await m_api.embarqueEscrita().LimparSelecionadas(std::move(codigos), std::move(quem));
}

void EmbarqueModel::removerUnitsLimpas(const QStringList &codigos)
{
    const QSet<QString> removidas(codigos.begin(), codigos.end());
    m_estado->unitsItemEmbarque = embarque::semUnitsLimpas(m_estado->unitsItemEmbarque, removidas);
    m_unitsConhecidas = embarque::semUnitsLimpas(m_unitsConhecidas, removidas);
}

void EmbarqueModel::limparCache()
{
    m_estado->unitsSelecionadas.clear();
    notificar();
}

} // namespace dromik

#include "moc_embarque_model.cpp"
