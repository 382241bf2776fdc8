/*
 * Collects unit codes and sends one damage report for each, in order, as a run that goes on even
 * if the model is destroyed. onEnterUnit() fills the list, the pickers and setters hold the
 * choices, and confirmar() or registrar() starts registrarAvaria() unless a run is already out.
 * During a run each changed() rebuilds a shared template through avariaAgora(), so a setter that
 * did not emit it would leave later reports with old choices. When the run ends and the model is
 * still there, the sent codes are taken off the front of the list.
 */
#include "avaria_model.h"

#include "api/api.h"
#include "api/api_cadastro.h"
#include "api/api_embarque.h"
#include "api/api_produto.h"
#include "api/api_viagem.h"
#include "components/carga_e_envio/carregador_api.h"
#include "components/carga_e_envio/conclusao_da_operacao.h"
#include "components/carga_e_envio/operacoes_em_curso.h"
#include "components/leitura/tela_de_leitura.h"
#include "localization/tr3.h"
#include "servicos.h"
#include "utils/acao_ocupada.h"
#include "utils/acao_tela.h"
#include "utils/guarda_resposta.h"
#include "utils/propriedade.h"

#include <QLoggingCategory>
#include <QPointer>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace dromik {

namespace {

Q_LOGGING_CATEGORY(lcAvariaUnit, "dromik.avaria.unit")

const QString embarque = u"EMBARQUE"_s;

} // namespace

AvariaModel::AvariaModel(QObject *parent)
    : AvariaModel(Servicos::doProcesso(), parent)
{ }

// The feature flags are asked for in the initialiser list, which works because recurso() needs
// only m_api, a member of the base that is already set by then.
AvariaModel::AvariaModel(const Servicos &servicos, QObject *parent)
    : AvariaBase(servicos, parent)
    , m_tela(new TelaDeLeitura(servicos, false, *this, this))
    , m_avarias(this)
    , m_operacoes(this)
    , m_embarques(this)
    , m_viagens(this)
    , m_blocos(this)
    , m_habilitarTipoAvaria(recurso(u"func-habilitar-tipo-avaria"_s))
    , m_habilitarTipoNaoConformidade(recurso(u"func-habilitar-tipo-nao-conformidade"_s))
    , m_operacaoAvariaViagem(recurso(u"func-operacao-avaria-viagem"_s))
    , m_nivelAvaria(recurso(u"func-nivel-avaria"_s))
    , m_observacaoAvaria(recurso(u"func-observacao-avaria"_s))
    , m_operacao{.id = 0, .descricao = QString(), .useradd = QString(), .dtadd = QString()}
    , m_bloco(Bloco::vazio)
{
    montarCatalogo(m_avarias, carregadorDe(m_api, &Api::produto, &ApiProduto::CarregarTipoAvaria),
                   [this](const TipoAvaria &a) { setSelectedAvaria(a); });
    m_avarias.escolher(m_avaria); // this field shows the model's choice from the start
    montarCatalogo(m_operacoes, carregadorDe(m_api, &Api::produto, &ApiProduto::CarregarTipoOperacao),
                   [this](const TipoOperacao &o) { setSelectedTipoOperacaoAvaria(o); });

    // These two show the model's value: cleared with the operation type, they show nothing chosen.
    m_embarques.setDescricao(&AvariaModel::entradaEmbarque);
    m_embarques.setCarregador([this](QString, qsizetype) { return carregarEmbarques(); });
    m_embarques.controlador()->setFiltroLocal(true);
    // Unlike the catalogue pickers, an empty choice is not ignored but becomes a default record.
    // That is how clearing the picker in setSelectedTipoOperacaoAvaria() also resets m_embarque.
    m_embarques.setAoEscolher([this](const std::optional<EmbarqueOperacao> &embarque) {
        setSelectedEmbarque(embarque.value_or(EmbarqueOperacao{}));
    });

    m_viagens.setDescricao(&AvariaModel::entradaViagem);
    m_viagens.setCarregador(
        carregadorDe(m_api, &Api::viagem, &ApiViagem::ViagemGetPossuiDataInicialNaoPossuiDataFinal));
    m_viagens.controlador()->setFiltroLocal(true);
    m_viagens.setAoEscolher(
        [this](const std::optional<Viagem> &viagem) { setSelectedViagemAvaria(viagem.value_or(Viagem{})); });

    m_blocos.setDescricao(&descreverComStatus);
    m_blocos.setCarregador(carregadorDe(m_api, &Api::cadastro, &ApiCadastro::CarregarBlocos));
    m_blocos.controlador()->setFiltroLocal(true);
    // An empty choice leaves m_bloco as it was. It starts as the empty bay, which avariaAgora()
    // sends as no bay at all.
    m_blocos.setAoEscolher([this](const std::optional<Bloco> &bloco) {
        if (bloco)
            setSelectedBloco(*bloco);
    });
}

// A vessel whose document is "A12" shows "Voyage: A12" under its title; the empty record, with id
// 0, keeps what descrever() gave it.
EntradaDropdown AvariaModel::entradaEmbarque(const EmbarqueOperacao &embarque)
{
    EntradaDropdown entrada = descrever(embarque);
    if (embarque.id != 0)
        entrada.subtitulo = u"Voyage: "_s + embarque.documento; // the same word in every language
    return entrada;
}

EntradaDropdown AvariaModel::entradaViagem(const Viagem &viagem)
{
    EntradaDropdown entrada = descrever(viagem);
    entrada.subtitulo.clear();
    entrada.textoFiltro = viagem.toString();
    return entrada;
}

bool AvariaModel::recurso(const QString &chave) const
{
    return m_api.verificarRecursoUsuario(chave);
}

UnitInputController *AvariaModel::unitController() const
{
    return m_tela->unit();
}

// Goes by the exact description text and not by the id, so a type written in another case or
// language does not match.
bool AvariaModel::operacaoEmbarque() const
{
    return m_operacao.descricao == embarque;
}

void AvariaModel::setMudarPosicao(bool mudar)
{
    if (mudar == m_mudarPosicao)
        return;
    qCInfo(lcAvariaUnit) << "mudarPosicao:" << mudar;
    m_mudarPosicao = mudar;
    Q_EMIT changed();
}

void AvariaModel::setObservacao(const QString &observacao)
{
    definirPropriedade(this, m_observacao, observacao, &AvariaModel::changed);
}

void AvariaModel::setSelectedAvaria(const TipoAvaria &avaria)
{
    m_avaria = avaria;
    Q_EMIT changed();
}

void AvariaModel::setSelectedTipoOperacaoAvaria(const TipoOperacao &operacao)
{
    // Set before the two clearings, whose handlers emit changed(). During a run each emission
    // copies the state into the template, which must not pair the old operation with an emptied
    // vessel.
    m_operacao = operacao;
    // Their handlers take the empty vessel and trip.
    m_embarques.limparEscolha();
    m_viagens.limparEscolha();
    Q_EMIT changed();
}

void AvariaModel::setSelectedEmbarque(const EmbarqueOperacao &embarque)
{
    m_embarque = embarque;
    Q_EMIT changed();
}

void AvariaModel::setSelectedViagemAvaria(const Viagem &viagem)
{
    m_viagem = viagem;
    Q_EMIT changed();
}

void AvariaModel::setSelectedBloco(const Bloco &bloco)
{
    m_bloco = bloco;
    Q_EMIT changed();
}

QCoro::Task<QList<EmbarqueOperacao>> AvariaModel::carregarEmbarques()
{
    Api &api = m_api;
    QList<EmbarqueOperacao> embarques = co_await soALista(api.embarque().CarregarEmbarques());
    // Ascending by id: 7, 3, 5 are listed as 3, 5, 7. Only the local list is used after the wait,
    // not the model.
    std::ranges::sort(embarques, {}, &EmbarqueOperacao::id);
    co_return embarques;
}

// The code goes to the end of the list, which registrarAvaria() relies on when it removes from the
// front. It is stored as read and not compared with the others, so a code added twice is reported
// twice.
QCoro::Task<> AvariaModel::onEnterUnit(QString codigo)
{
    m_units.append(codigo);
    Q_EMIT changed();
    co_return;
}

void AvariaModel::removeUnit(const QString &codigo)
{
    // The run removes the entries it sent by their place in the list.
    if (processando())
        return;
    qCInfo(lcAvariaUnit).noquote() << "Removendo Unit:" << codigo;
    // Takes out every entry equal to the code, so one that was read twice leaves no copy behind.
    m_units.removeAll(codigo);
    Q_EMIT changed();
}

void AvariaModel::logData() const
{
    qCInfo(lcAvariaUnit).noquote() << "Avaria:" << m_avaria.descricao
                                   << "| Responsavel:" << selectedResponsavelAvaria().descricao
                                   << "| Units:" << m_units;
}

void AvariaModel::confirmar()
{
    if (processando())
        return;
    logData();
    m_processando->executar(u"damage reports"_s, [this] { return registrarAvaria(); });
}

QCoro::Task<> AvariaModel::registrar()
{
    if (processando())
        co_return;
    logData();
    AcaoOcupada::Tarefa tarefa = [this] { return registrarAvaria(); };
    QCoro::Task<bool> acao = m_processando->aguardar(u"damage reports"_s, std::move(tarefa));
    co_await std::move(acao);
}

// Reads the choices as they are now. registrarAvaria() also calls it with an empty code to get a
// template, to which code and moment are added later.
AvariaUnit AvariaModel::avariaAgora(const QString &codigo) const
{
    AvariaUnit avaria = novaAvaria(codigo);
    // Id 0 is the empty bay and is sent as no value; bay 4 is sent as 4.
    avaria.idblocorecebimento = m_bloco.id != 0 ? std::optional<qint64>(m_bloco.id) : std::nullopt;
    avaria.idsubblocorecebimento = 0;
    avaria.idtipomotivoavaria = m_avaria.id;
    avaria.mudarPosicao = m_mudarPosicao;
    avaria.idtipooperacao = m_operacao.id;
    avaria.idviagem = m_viagem.id;
    avaria.idembarque = m_embarque.id;
    // Text typed in m_observacao is sent only if the user has that feature; otherwise the field
    // goes out empty.
    avaria.observacao = m_observacaoAvaria ? m_observacao : QString();
    return avaria;
}

// The run works on a copy of the list, and its entries are removed by count at the end. With 3
// codes sent and 2 read meanwhile, the first 3 go and the 2 stay. This holds because onEnterUnit()
// only appends and removeUnit() does nothing while a run is out.
QCoro::Task<> AvariaModel::registrarAvaria()
{
    // Codes read meanwhile join the end of the list and wait for the next run.
    const QStringList enviadas = m_units;
    const GuardaResposta tela(this);
    // Each report takes the choices of its own moment, kept as the clerk changes them: once the screen is gone,
    // the last it held.
    auto escolhas = std::make_shared<AvariaUnit>(avariaAgora(QString()));
    // With the model as its context, the connection ends when the model is destroyed. The template
    // is held by a shared pointer, so the run can still read its last state.
    const QMetaObject::Connection acompanhar
        = connect(this, &AvariaBase::changed, this, [this, escolhas] { *escolhas = avariaAgora(QString()); });
    // Captures no `this`, since it may be called after the model is gone. The moment is set again
    // for each report because the template's dates from the last change: with a choice made at
    // 10:00 and a report built at 10:02, the report says 10:02.
    std::function<AvariaUnit(const QString &)> montar = [escolhas, agora = relogio()](const QString &codigo) {
        AvariaUnit avaria = *escolhas;
        avaria.codigobarraunit = codigo.trimmed();
        avaria.dtavaria = momentoAvaria(agora);
        return avaria;
    };
    // The run the clerk confirmed goes on under the client to its last code, whatever becomes of the screen,
    // after any run still out on the same units. Each outcome is told while the screen is there; once it is
    // gone, the refusals are told together at the end, naming their units.
    QList<OperacoesEmCurso::Registro> registros;
    for (const QString &codigo : enviadas)
        registros.append(OperacoesEmCurso::unit(codigo));
    // Only copies and pointers from outside the model are captured. The captures of a lambda
    // coroutine live in the lambda object and not in the coroutine's frame, so that object has to
    // outlast the run; it is handed over whole instead of being called here.
    std::function<QCoro::Task<>()> envios
        = [api = &m_api, ui = m_ui, tela = QPointer<QObject>(this), enviadas, montar, registros]() -> QCoro::Task<> {
        // Kept in a named variable so that what aVez() returns lives until the last send and the
        // closing notice are done.
        const auto emCurso = co_await OperacoesEmCurso::doCliente(*api).aVez(registros, u"damage reports"_s);
        QList<ConclusaoDaOperacao::Falha> falhas;
        for (const QString &codigo : enviadas) {
            // One report at a time, each built just before it is sent, so a choice changed after
            // the first report went out applies from the next one.
            const QString resposta = co_await enviarSemTela(api, ui, tela, montar(codigo));
            // While the screen is there enviarSemTela() has already told the refusal, so only the
            // others are collected and none is told twice. If the first code is refused with the
            // screen open and the third after it closed, the list holds the third alone.
            if (resposta != u"OK" && !tela)
                falhas.append({codigo.trimmed(), resposta});
        }
        ConclusaoDaOperacao::avisarFalhas(
            ui, tr3(u"o registro de avaria"_s, u"el registro de avería"_s, u"the damage report"_s), falhas);
    };
    QCoro::Task<> desprendida = executarDesprendida(std::move(envios));
    co_await std::move(desprendida);
    // This `tela` is the guard taken at the start, not the pointer of the same name inside the
    // run. Once it fails, no member may be touched.
    if (!tela)
        co_return;
    // Without this each run would leave behind a connection that goes on rebuilding a template
    // nobody reads.
    disconnect(acompanhar);
    // Refused codes go too: the clerk reads them again to retry.
    m_units.remove(0, enviadas.size());
    Q_EMIT changed();
}

} // namespace dromik

#include "moc_avaria_model.cpp"
