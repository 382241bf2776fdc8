#include "encoste_tela.h"

#include "Interfaces/equipe_model.h"
#include "api/api.h"
#include "api/api_pessoas.h"
#include "api/api_tally.h"
#include "class/sessao_usuario.h"
#include "components/carga_e_envio/carregador_api.h"
#include "components/porta/ui_port.h"
#include "localization/tr3.h"
#include "servicos.h"
#include "utils/acao_ocupada.h"
#include "utils/acao_tela.h"
#include "utils/carregado.h"
#include "utils/entrega_ao_dono.h"
#include "utils/propriedade.h"
#include "utils/resultado_acao.h"

#include <QLoggingCategory>

#include <functional>
#include <numeric>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace dromik {

Q_LOGGING_CATEGORY(lcEncoste, "dromik.tally.encoste")

namespace {

QString textoErroGeral()
{
    return tr3(u"Não foi possível concluir. Tente de novo."_s, u"No fue posible concluir. Inténtelo de nuevo."_s,
               u"Could not complete. Please try again."_s);
}

} // namespace

EncosteTela::EncosteTela(QObject *parent)
    : EncosteTela(Servicos::doProcesso(), parent)
{ }

EncosteTela::EncosteTela(const Servicos &servicos, QObject *parent)
    : EscolhaTally(servicos, parent)
    , m_acao(new AcaoOcupada(this))
    , m_auxiliaresResponsaveis(servicos.cliente().verificarRecursoUsuario(chaveAuxiliares))
    , m_vagoes(new ListaMultipla(this))
    , m_quadro(this)
{
    connect(this, &EscolhaTally::aEsperaChanged, this, &EncosteTela::changed);
    connect(this, &EscolhaTally::pessoasChanged, this, &EncosteTela::changed);
    connect(m_acao, &AcaoOcupada::faseChanged, this, &EncosteTela::changed);
}

bool EncosteTela::enviando() const
{
    return m_acao->enviando();
}

QString EncosteTela::titulo() const
{
    // The number names the last berthing, the one this screen updates.
    return QString::number(m_encostes.size()) + tr3(u"º Encoste"_s, u"º Atraque"_s, u"º Docking"_s);
}

void EncosteTela::setUltimoEncoste(bool ultimo)
{
    definirPropriedade(this, m_ultimoEncoste, ultimo, &EncosteTela::changed);
}

void EncosteTela::escolherVagoes(const QList<int> &posicoes)
{
    m_vagoes->definir(posicoes);
}

void EncosteTela::abrir()
{
    // Without a login there is nobody to ask (a screen loaded on its own).
    if (!logado())
        return;
    recarregar();
    carregarPessoas(u"equipes"_s, &ApiPessoas::getEquipes, m_quadro.equipes);
    if (m_auxiliaresResponsaveis)
        carregarPessoas(u"auxiliares responsáveis"_s, &ApiPessoas::getAuxiliarRespFechamento, m_quadro.responsaveis);
    else
        carregarPessoas(u"usuários do grupo"_s, &ApiPessoas::getUsuariosByIdGrupo, m_quadro.responsaveis);
}

void EncosteTela::recarregar()
{
    carregarAEspera(u"encostes e vagões"_s, [this] { return getEncostesAndVagoes(); });
}

QCoro::Task<> EncosteTela::getEncostesAndVagoes()
{
    const GuardaResposta guarda(this, &m_carga);
    const qint64 idViagem = m_viagem.id.value_or(0);
    // Both asked at once; the choices are composed once both are in, whichever comes first.
    QCoro::Task<Carregado<QList<NfxmlTallyViagemModel>>> pedidoVagoes = m_api.tally().getVagoes(idViagem);
    QCoro::Task<Carregado<QList<EncosteModel>>> pedidoEncostes = m_api.tally().getEncostes(idViagem);
    Carregado<QList<NfxmlTallyViagemModel>> livres = co_await std::move(pedidoVagoes);
    Carregado<QList<EncosteModel>> encostes = co_await std::move(pedidoEncostes);
    if (!guarda)
        co_return;
    // The save decides on them: never "no berthing", nor no wagons, for a lookup that failed.
    exigirCarga(encostes, "the trip's berthings");
    exigirCarga(livres, "the trip's free wagons");
    m_encostes = std::move(encostes);
    // The free wagons, then the last berthing's, which the clerk may keep or drop.
    m_opcoesVagoes = std::move(livres);
    if (!m_encostes.isEmpty() && m_encostes.constLast().notasvagoes)
        m_opcoesVagoes.append(*m_encostes.constLast().notasvagoes);
    QStringList placas;
    for (const NfxmlTallyViagemModel &vagao : std::as_const(m_opcoesVagoes))
        placas.append(vagao.placavagao.value_or(QString()));
    m_vagoes->mostrar(std::move(placas));
    Q_EMIT changed();
}

QString EncosteTela::primeiraFalha() const
{
    if (m_vagoes->escolhidos().isEmpty())
        return tr3(u"Selecione os Vagões"_s, u"Seleccione los Vagones"_s, u"Select Wagons"_s);
    // The 0 shown after an update is outside the auxiliaries' own list: the clerk picks a count before the next
    // one (a berthing without auxiliaries stops the wagons' closing later).
    if (!quantidadeAuxiliares() || !m_quadro.auxiliares.itens().contains(*quantidadeAuxiliares()))
        return tr3(u"Preencha a quantidade de auxiliares"_s, u"Complete la cantidad de auxiliares"_s,
                   u"Fill in the auxiliary quantity"_s);
    if (!quantidade09T())
        return tr3(u"Preencha a quantidade de máquinas 09T"_s, u"Complete la cantidad de máquinas 09T"_s,
                   u"Fill in the quantity of 09T machines"_s);
    if (!quantidade16T())
        return tr3(u"Preencha a quantidade de máquinas 16T"_s, u"Complete la cantidad de máquinas 16T"_s,
                   u"Fill in the quantity of 16T machines"_s);
    if (!equipe())
        return tr3(u"Selecione a equipe"_s, u"Seleccione el equipo"_s, u"Select the team"_s);
    if (!responsavel())
        return tr3(u"Selecione o responsável pelo fechamento dos vagões"_s,
                   u"Seleccione el responsable del cierre de vagones"_s, u"Select the wagons closing responsible"_s);
    return {};
}

void EncosteTela::verifyAllCampos()
{
    if (enviando())
        return;
    if (const QString falha = primeiraFalha(); !falha.isEmpty()) {
        mostrarErro(falha);
        return;
    }
    // Any failure on the way (an unreadable reply) sends nothing and says so.
    // The berthing goes as the form stands at the press; without one the lookups tell why.
    std::optional<EncosteModel> encoste;
    if (!m_encostes.isEmpty())
        encoste = encosteDoFormulario(m_encostes.constLast());
    m_acao->executar(
        u"atualizar encoste"_s, [this, encoste] { return salvar(encoste); }, [this] { mostrarErro(textoErroGeral()); });
}

QCoro::Task<> EncosteTela::salvar(std::optional<EncosteModel> encoste)
{
    // The berthings decide what is written: a failed load is loaded again first, and stops the save when it fails.
    const EntregaAoDono entrega(this, lcEncoste, u"berthings before the save"_s);
    const std::optional<bool> pronta = co_await entrega(cargaGarantida());
    if (!pronta || !*pronta)
        co_return;
    // Berthings that came in only now: the form, held meanwhile, is still as it stood at the press.
    if (!encoste && !m_encostes.isEmpty())
        encoste = encosteDoFormulario(m_encostes.constLast());
    if (!encoste)
        co_await validateIfViagemHasPosicionamento();
    else
        co_await updateEncoste(std::move(encoste));
}

QCoro::Task<> EncosteTela::validateIfViagemHasPosicionamento()
{
    const EntregaAoDono entrega(this, lcEncoste, u"positioning of the trip"_s);
    const std::optional<Carregado<std::optional<PosicionamentoModel>>> posicionamento
        = co_await entrega(m_api.tally().getRecentDataPosicionamento(QString::number(m_viagem.id.value_or(0))));
    if (!posicionamento)
        co_return;
    if (posicionamento->falhou()) {
        mostrarErro(textoFalhaAoCarregar());
        co_return;
    }
    if (!*posicionamento) {
        mostrarErro(tr3(u"Viagem sem data de posicionamento"_s, u"Viaje sin fecha de posicionamiento"_s,
                        u"Trip without positioning date"_s));
        co_return;
    }
    co_await updateEncoste(std::nullopt);
}

QCoro::Task<> EncosteTela::updateEncoste(std::optional<EncosteModel> encoste)
{
    const EntregaAoDono entrega(this, lcEncoste, u"berthing update"_s);
    const std::optional<QList<ViagemTallyModel>> viagens
        = co_await entrega(m_api.tally().getViagembyID(m_viagem.id.value_or(0)));
    if (!viagens)
        co_return;
    if (viagens->isEmpty()) {
        mostrarErro(textoErroGeral());
        co_return;
    }
    if (viagens->constLast().dtiniciooperacao.value_or(QString()).isEmpty()) {
        [[maybe_unused]] auto dialogo = m_ui->resultado(
            tr3(u"Viagem ainda não inicializada"_s, u"Viaje aún no inicializado"_s, u"Trip not yet initialized"_s),
            EstiloResultado::BotaoElevado);
        co_return;
    }
    // A positioned trip whose berthing is still to be opened: there is nothing to update yet.
    if (!encoste) {
        mostrarErro(tr3(u"Viagem sem encoste para atualizar"_s, u"Viaje sin atraque para actualizar"_s,
                        u"Trip without docking to update"_s));
        co_return;
    }
    m_acao->passarA(AcaoOcupada::Fase::enviando);
    const std::optional<RespostaHttp> resposta = co_await entrega(m_api.tally().putUpdateEncoste(*encoste));
    if (!resposta)
        co_return;
    if (!resposta->sucesso()) {
        // A refusal keeps the form for another try.
        qCWarning(lcEncoste) << "berthing update refused, status" << resposta->status;
        mostrarErro(Api::textoDaResposta(*resposta).value_or(textoErroGeral()));
        co_return;
    }
    mostrarSucesso(tr3(u"Encoste atualizado com sucesso"_s, u"Atraque actualizado con éxito"_s,
                       u"Docking updated successfully"_s));
    clearForm();
    recarregar();
}

EncosteModel EncosteTela::encosteDoFormulario(const EncosteModel &ultimo) const
{
    EncosteModel encoste;
    encoste.id = ultimo.id;
    encoste.dtinicio = ultimo.dtinicio;
    encoste.dtfim = ultimo.dtfim;
    encoste.qtdauxiliar = quantidadeAuxiliares().value_or(0);
    encoste.qtdmaQ16T = quantidade16T().value_or(0);
    encoste.qtdmaQ09T = quantidade09T().value_or(0);
    encoste.vistoriador = nomeUsuario();
    // The label is the auxiliary's name or the user's "usuario", as the list shows them.
    encoste.respfechamentovagoes = responsavel() ? responsavel()->rotulo : QString();
    encoste.usuario = nomeUsuario();
    const std::optional<ItemDropdown> escolhida = equipe();
    const std::optional<EquipeModel> equipe = escolhida ? escolhida->valorComo<EquipeModel>() : std::nullopt;
    encoste.idequipe = equipe ? equipe->id.value_or(0) : 0;
    encoste.ultimoencoste = m_ultimoEncoste ? 1 : 0;
    encoste.seqencoste = ultimo.seqencoste;
    for (const int posicao : m_vagoes->escolhidos())
        encoste.idnotaplacavagao.append(m_opcoesVagoes.at(posicao).id);
    return encoste;
}

void EncosteTela::clearForm()
{
    m_vagoes->definir({});
    // The counts read 0, as shown: the machines' go as 0 unless the clerk picks others; the auxiliaries' must be
    // picked again (see primeiraFalha).
    m_quadro.zerar();
    Q_EMIT changed();
}

} // namespace dromik

#include "moc_encoste_tela.cpp"
