/*
 * Receives an invoice unit by unit into a chosen bay and sub-bay. Choosing a bay loads its
 * sub-bays into a list that the second drop-down reads; choosing an invoice empties its units
 * until lerUnitsNF brings the new ones. A read is checked by verificarLeitura against invoice,
 * units already read and balance, then prepararLeitura supplies the request and the step that
 * follows its success. Answers may arrive after the clerk has moved on, so `m_escolhaBloco` guards
 * the sub-bays and the reading screen's guard covers the invoice.
 */
#include "recebimento_unitario_base.h"

#include "api/api.h"
#include "api/api_cadastro.h"
#include "api/api_recebimento.h"
#include "api/api_recebimento_sub_bloco.h"
#include "class/sessao_usuario.h"
#include "components/carga_e_envio/carregador_api.h"
#include "components/porta/ui_port.h"
#include "environment/flavor_config.h"
#include "localization/tr3.h"
#include "servicos.h"
#include "utils/acao_tela.h"
#include "utils/carregado.h"
#include "utils/entrega_ao_dono.h"
#include "utils/logging.h"
#include "utils/propriedade.h"
#include "utils/resultado_acao.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace dromik {

namespace {

// Wraps a list already at hand in the task a loader must return. The parameter is taken by value
// so that the list lives in the coroutine itself.
QCoro::Task<QList<Bloco>> subBlocosProntos(QList<Bloco> blocos)
{
    co_return blocos;
}

} // namespace

RecebimentoUnitarioBase::RecebimentoUnitarioBase(const Servicos &servicos, QObject *parent)
    : ModeloUnitsLidas(servicos, parent)
    , m_blocos(this)
    , m_subBlocos(this)
    , m_tela(new TelaDeLeitura(servicos, *this, this))
{
    connect(m_tela, &TelaDeLeitura::focoNaUnit, this, &RecebimentoUnitarioBase::focoNaUnit);

    m_blocos.setCarregador(
        carregadorDe(m_api, &Api::cadastro, &ApiCadastro::CarregarBlocoByTipoOperacaoExceptEmbarque));
    m_blocos.controlador()->setFiltroLocal(true);
    // The empty bay the V58 form starts on is shown, not chosen.
    m_blocos.setAoEscolher([this](const std::optional<Bloco> &bloco) {
        if (bloco && bloco->id != 0)
            setBloco(bloco->id);
    });

    // The loader copies the pointer, not the list, so setBloco and getSubvaos must change the list
    // in place; pointing the member at a new list would leave the drop-down on the old one. The
    // search text and page size are ignored, since the whole list is handed over and filtered
    // locally.
    m_subBlocos.setCarregador([lista = m_listaSubBlocos](QString, qsizetype) { return subBlocosProntos(*lista); });
    m_subBlocos.controlador()->setFiltroLocal(true);
    m_subBlocos.setAoEscolher([this](const std::optional<Bloco> &bloco) {
        // A cleared choice is ignored here, so code that clears it must also zero `m_idSubBloco`,
        // as setBloco and esvaziar do.
        if (bloco)
            setSubBloco(bloco->id);
    });
}

RecebimentoUnitarioBase::~RecebimentoUnitarioBase() = default;

QString RecebimentoUnitarioBase::tituloFalha()
{
    return tr3(u"Falha ao Coletar"_s, u"Fallo al Recolectar"_s, u"Failed to Collect"_s);
}

QString RecebimentoUnitarioBase::textoNaoPertence()
{
    return tr3(u"Unit não pertence a esta NF"_s, u"La unit no pertenece a esta GD"_s,
               u"Unit does not belong to this NF"_s);
}

void RecebimentoUnitarioBase::setBloco(qint64 id)
{
    // Advancing first makes any earlier sub-bay request stale: if bay 7 is chosen and then bay 9,
    // a late answer for 7 is dropped. The old sub-bay and list go at once, so no read can pair the
    // new bay with a sub-bay of the previous one.
    m_escolhaBloco.avancar();
    m_idBloco = id;
    m_idSubBloco = 0;
    m_listaSubBlocos->clear();
    m_subBlocos.limparEscolha();
    Q_EMIT changed();
    lancarEmSegundoPlano(this, "sub-bays of the bay", [this] { return getSubvaos(); });
}

QCoro::Task<> RecebimentoUnitarioBase::getSubvaos()
{
    Api &api = m_api;
    // Taken before the wait, so it stands for the bay being asked about. After the wait no member
    // may be touched until it has been tested.
    const GuardaResposta guarda(this, &m_escolhaBloco);
    QList<Bloco> subBlocos = co_await api.cadastro().CarregarSubBlocosByBloco(m_idBloco);
    if (!guarda)
        co_return;
    *m_listaSubBlocos = std::move(subBlocos);
    Q_EMIT changed();
}

void RecebimentoUnitarioBase::setSubBloco(qint64 id)
{
    definirPropriedade(this, m_idSubBloco, id, &RecebimentoUnitarioBase::changed);
}

void RecebimentoUnitarioBase::setProduto(const QString &produto)
{
    m_produtoTexto = produto;
    Q_EMIT changed();
}

// Must run before lerUnitsNF, which takes its invoice id from `m_nfSelecionada` and its guard from
// the reading screen's current choice.
void RecebimentoUnitarioBase::definirNF(std::optional<Nfxml> nf)
{
    m_tela->novaEscolha();
    m_nfSelecionada = std::move(nf);
    // Until the new invoice's units arrive no read may pass against the previous invoice's.
    mostrarUnitsNF({});
    Q_EMIT changed();
}

QCoro::Task<ResultadoAcao> RecebimentoUnitarioBase::lerUnitsNF()
{
    const qint64 id = m_nfSelecionada ? m_nfSelecionada->id : 0;
    const EntregaAoDono entrega(m_tela->guarda(), lcRecebimento, u"units of invoice %1"_s.arg(id),
                                u"another invoice is current"_s);
    std::optional<Carregado<QList<UnitsNF>>> units = co_await entrega(m_api.recebimento().UnitNotaByNfxml(id));
    // Three outcomes: nothing delivered means the answer is no longer wanted and is ignored
    // quietly, a failed load returns its text for the caller to show, and only a good one replaces
    // the units.
    if (!units)
        co_return ResultadoAcao::ignorado();
    if (units->falhou())
        co_return ResultadoAcao::falha(textoFalhaAoCarregar());
    mostrarUnitsNF(std::move(*units));
    Q_EMIT changed();
    co_return ResultadoAcao::feita();
}

void RecebimentoUnitarioBase::mostrarFalha(const QString &texto)
{
    if (!m_ui)
        return;
    m_ui->alertar(tituloFalha(), texto);
}

std::optional<QString> RecebimentoUnitarioBase::verificarLeitura(const Leitura &leitura)
{
    // The order decides which message the clerk sees: a unit read twice when the balance is
    // already 0 is reported as already collected, not as lacking balance.
    return TelaDeLeitura::primeiraRecusa(
        {
            // Without an invoice (a trip was just changed) there is nothing the unit could belong to.
            TelaDeLeitura::naoPertence([this](const QString &codigo) { return m_nfSelecionada && daNota(codigo); },
                                       &textoNaoPertence),
            TelaDeLeitura::jaLida(
                [this](const QString &codigo) { return m_unitsLidas.contains(codigo); },
                [] { return tr3(u"Unit já coletada"_s, u"Unit ya recolectada"_s, u"Unit already collected"_s); }),
            TelaDeLeitura::semSaldo([this] { return m_saldo <= 0; }, [this] { return textoSemSaldo(); }),
        },
        leitura);
}

void RecebimentoUnitarioBase::aoTerminarLeitura()
{
    Q_EMIT focoNaUnit();
    Q_EMIT changed();
}

VarianteDeLeitura::Textos RecebimentoUnitarioBase::textosDaLeitura() const
{
    return Textos{
        .tituloFalha = tituloFalha(),
        .prefixoRecusa
        = tr3(u"Falha ao coletar Unit: "_s, u"Fallo al recolectar Unit: "_s, u"Failed to collect Unit: "_s),
        .sucesso
        = tr3(u"Unit Coletada com sucesso"_s, u"Unit recolectada con éxito"_s, u"Unit Collected successfully"_s),
        .ocupada = {},
    };
}

VarianteDeLeitura::Envio RecebimentoUnitarioBase::prepararLeitura(const Leitura &leitura)
{
    // The record is filled now and copied into both steps, so a bay or invoice changed while the
    // request is under way alters neither what is sent nor what is registered.
    RecebimentoUnitarioDTO registro;
    registro.idblocorecebimento = m_idBloco;
    registro.idsubblocorecebimento = m_idSubBloco;
    registro.codigobarraunit = leitura.codigo;
    registro.idnfxml = m_nfSelecionada ? m_nfSelecionada->id : 0;
    registro.usuario = usuario();

    Envio envio;
    envio.enviar = [api = &m_api, registro] { return api->recebimentoSubBloco().ColetarRecebimentoUnitario(registro); };
    envio.aposSucesso = [this, registro, guarda = leitura.guarda] { return registrarColeta(registro, guarda); };
    return envio;
}

QCoro::Task<> RecebimentoUnitarioBase::registrarColeta(RecebimentoUnitarioDTO registro, GuardaResposta guarda)
{
    Api &api = m_api;
    // Added before the wait and whichever invoice is current by then, because the server has
    // already taken the unit; a second read of it is refused even while the balance is still being
    // fetched.
    m_unitsLidas.append(registro.codigobarraunit);
    const QList<Nfxml> nfs = co_await api.recebimento().getNFXMLByIdLight(registro.idnfxml);
    // The balance of an invoice the clerk has left must not show under the new one.
    if (guarda.atual() && !nfs.isEmpty())
        aplicarNF(nfs.first());
}

bool RecebimentoUnitarioBase::podeAbrirUnitsLidas() const
{
    return m_nfSelecionada || abreUnitsSemNota();
}

void RecebimentoUnitarioBase::unitLimpa(const QString &codigo)
{
    // Once removed, the code no longer counts as already collected in verificarLeitura and can be
    // read again.
    m_unitsLidas.removeOne(codigo);
}

std::function<QCoro::Task<>()> RecebimentoUnitarioBase::recargaAposLimpeza()
{
    // The guard dates from this call, while the invoice id is looked up only when the reload runs.
    return [this, guarda = m_tela->guarda()] {
        return recarregarNotaELote(m_nfSelecionada ? m_nfSelecionada->id : 0, guarda, nullptr, 0, std::nullopt);
    };
}

void RecebimentoUnitarioBase::esvaziar()
{
    // This passes an empty invoice rather than none, so `m_nfSelecionada` tests true after the
    // call and the invoice check in verificarLeitura then rests on daNota.
    definirNF(Nfxml{});
    m_unitsLidas.clear();
    esvaziarSelecao();
    // Without this, a sub-bay answer still on its way would refill the list cleared below.
    m_escolhaBloco.avancar();
    m_idBloco = 0;
    m_idSubBloco = 0;
    m_listaSubBlocos->clear();
    m_subBlocos.limparEscolha();
    m_saldo = 0;
    m_saldoTexto.clear();
    m_recebidaTexto.clear();
    m_produtoTexto.clear();
    m_tela->unit()->reescrever(QString());
    Q_EMIT changed();
}

} // namespace dromik

#include "moc_recebimento_unitario_base.cpp"
