/*
 * Keeps the modal and the trip chosen for a tally screen and runs the loads that depend on them.
 * Every change of the choice goes through setEscolha(), which announces it; a screen then starts
 * its main load with carregarAEspera(). Presses wait on that load through cargaGarantida() or
 * cargaAposOperacoes(), which share m_espera and the stored m_cargaPrincipal. Lists of people load
 * apart from it and never hold up aEspera().
 */
#include "escolha_tally.h"

#include "api/api.h"
#include "api/api_pessoas.h"
#include "class/sessao_usuario.h"
#include "components/carga_e_envio/estado_carga.h"
#include "components/carga_e_envio/operacoes_em_curso.h"
#include "components/porta/ui_port.h"
#include "data_tally.h"
#include "localization/app_localizations.h"
#include "servicos.h"
#include "utils/acao_tela.h"
#include "utils/entrega_ao_dono.h"

#include <QLoggingCategory>

using namespace Qt::StringLiterals;

namespace dromik {

namespace {

Q_LOGGING_CATEGORY(lcEscolhaTally, "dromik.tally.escolha")

} // namespace

EscolhaTally::EscolhaTally(const Servicos &servicos, QObject *parent)
    : QObject(parent)
    , m_api(servicos.cliente())
    , m_sessao(servicos.sessao)
    , m_ui(servicos.ui)
{ }

void EscolhaTally::setModalJson(const QString &json)
{
    // Replaces one half and hands the other on as it is, so setting both halves emits
    // escolhaChanged() twice, the first time with the other half still the former one.
    setEscolha(ModalModel::fromJson(json.toStdString()), m_viagem);
}

void EscolhaTally::setViagemJson(const QString &json)
{
    setEscolha(m_modal, ViagemTallyModel::fromJson(json.toStdString()));
}

void EscolhaTally::setEscolha(const ModalModel &modal, const ViagemTallyModel &viagem)
{
    m_modal = modal;
    m_viagem = viagem;
    Q_EMIT escolhaChanged();
}

bool EscolhaTally::logado() const
{
    // A QPointer turns null when the session object is destroyed, so that counts as no login too.
    return m_sessao && m_sessao->token();
}

QString EscolhaTally::username() const
{
    return m_sessao ? m_sessao->dados().usuario.username : QString();
}

QString EscolhaTally::nomeUsuario() const
{
    return m_sessao ? m_sessao->dados().usuario.nome : QString();
}

void EscolhaTally::mostrarSucesso(const QString &texto)
{
    if (m_ui) [[maybe_unused]]
        auto dialogo = m_ui->mensagemFixa(textosDoDromik().successLabel(), texto, u"Ok"_s);
}

void EscolhaTally::mostrarErro(const QString &texto)
{
    if (m_ui) [[maybe_unused]]
        auto dialogo = m_ui->mensagemFixa(textosDoDromik().errorLabel(), texto, u"Ok"_s);
}

void EscolhaTally::carregarAEspera(const QString &nome, std::function<QCoro::Task<>()> carga)
{
    m_carga.avancar();
    // Made once, so the two connections are not doubled. A later load under another name changes
    // m_nomeCarga but not the name given here.
    if (!m_espera) {
        m_espera = new EstadoCarga(nome, {}, nullptr, this);
        connect(m_espera, &EstadoCarga::mudou, this, &EscolhaTally::aEsperaChanged);
        // Told as the failure comes, once: the flag clears only when a later load starts.
        connect(m_espera, &EstadoCarga::mudou, this, [this] {
            if (m_espera->falhou())
                tally::alertarFalhaAoCarregar(m_ui);
        });
    }
    // Stored before the lambda below moves carga away: cargaAposOperacoes() starts the same load
    // again from these two.
    m_nomeCarga = nome;
    m_cargaPrincipal = carga;
    // What an operation still out on the trip changes is loaded once it has ended: the screen shows it under way
    // meanwhile, and decides nothing on the server's state before it.
    m_espera->recarregar([this, carga = std::move(carga),
                          viagem = OperacoesEmCurso::viagem(m_viagem.id.value_or(0))]() -> QCoro::Task<ResultadoAcao> {
        const GuardaResposta tela(this);
        // The key was built when the load was asked for, so a trip chosen during the wait does not
        // change what is waited for. The screen may be gone afterwards, hence the check before
        // carga runs.
        co_await OperacoesEmCurso::doCliente(m_api).aguardar(viagem);
        if (tela)
            co_await carga();
        co_return ResultadoAcao::feita();
    });
}

bool EscolhaTally::aEspera() const
{
    return m_espera && m_espera->carregando();
}

QCoro::Task<bool> EscolhaTally::cargaGarantida()
{
    // No main load was ever asked for, so there is nothing to wait for and the press may go on.
    if (!m_espera)
        co_return true;
    co_return co_await m_espera->garantir();
}

QCoro::Task<bool> EscolhaTally::cargaAposOperacoes()
{
    const GuardaResposta tela(this);
    const bool havia
        = co_await OperacoesEmCurso::doCliente(m_api).aguardar(OperacoesEmCurso::viagem(m_viagem.id.value_or(0)));
    // The screen was destroyed during the wait: its members must not be touched from here on.
    if (!tela)
        co_return false;
    // Only an operation that was really waited for costs a new load. It has to start before the
    // last line, which then waits for this load and not for the former one.
    if (havia && m_cargaPrincipal)
        carregarAEspera(m_nomeCarga, m_cargaPrincipal);
    co_return co_await cargaGarantida();
}

void EscolhaTally::carregarPessoas(const QString &nome, ConsultaPessoas consulta, QList<ItemDropdown> &destino)
{
    // The list is held by address until the answer comes, so it must be a member of the screen,
    // not a local of the caller.
    lancarEmSegundoPlano(this, nome, [this, consulta, &destino] { return lerPessoas(consulta, &destino); });
}

QCoro::Task<> EscolhaTally::lerPessoas(ConsultaPessoas consulta, QList<ItemDropdown> *destino)
{
    const EntregaAoDono entrega(this, lcEscolhaTally, u"list of people"_s);
    std::optional<QList<ItemDropdown>> itens = co_await entrega(std::invoke(consulta, m_api.pessoas()));
    // Nothing was delivered: the list keeps what it had and pessoasChanged() is not emitted.
    if (!itens)
        co_return;
    *destino = std::move(*itens);
    Q_EMIT pessoasChanged();
}

} // namespace dromik
