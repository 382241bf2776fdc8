/*
 * Builds a transfer between sub-bays from the form's origin, destination, invoice and unit code,
 * asks the user to confirm and posts it through the endpoint of the current mode. Dropdown choices
 * become ids in the model, and choosing a destination bay empties what hangs below it before its
 * sub-bays are loaded. A generation counter drops list answers that belong to a bay since left.
 * confirmar runs confirmacao under one busy state; after a yes, that runs Movimentar under a
 * second one. An "OK" clears the form, or just the code in unit mode, while another answer is
 * shown as the reason of the failure.
 */
#include "movimentacao_sub_bloco_model.h"

#include "api/api.h"
#include "api/api_cadastro.h"
#include "api/api_recebimento_sub_bloco.h"
#include "class/sessao_usuario.h"
#include "components/carga_e_envio/carregador_api.h"
#include "components/porta/ui_port.h"
#include "localization/tr3.h"
#include "servicos.h"
#include "utils/acao_ocupada.h"
#include "utils/acao_tela.h"
#include "utils/entrega_ao_dono.h"
#include "utils/propriedade.h"

#include <QLoggingCategory>

#include <exception>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace dromik {

Q_LOGGING_CATEGORY(lcMovimentacaoSubBloco, "dromik.movimentacao.subbloco")

namespace {

using Transferencia = QCoro::Task<QString> (ApiRecebimentoSubBloco::*)(request::MovimentacaoSubBloco);

// What each mode sends and how its outcome reads.
struct TransferenciaDoModo {
    // A pointer to member, so Movimentar makes a single call whatever the mode. A new endpoint
    // must keep the same signature to fit here.
    Transferencia enviar = nullptr;
    QString sucesso;
    QString tituloFalha;
};

// ESCOLHA, like a value outside the enum, leaves the switch and gives nullopt, which Movimentar
// takes as nothing to send.
std::optional<TransferenciaDoModo> transferenciaDo(MovimentacaoSubBlocoModel::MOVIMENTACAOMODOS modo)
{
    switch (modo) {
    case MovimentacaoSubBlocoModel::TRANSFERIR_UNITS:
        return TransferenciaDoModo{
            &ApiRecebimentoSubBloco::TransferirUnits,
            tr3(u"Units transferida com sucesso"_s, u"Units transferida con éxito"_s,
                u"Units transferred successfully"_s),
            tr3(u"Falha ao transferir Units"_s, u"Fallo al transferir Units"_s, u"Failed to transfer Units"_s)};
    case MovimentacaoSubBlocoModel::TRANSFERIR_UNIT:
        return TransferenciaDoModo{
            &ApiRecebimentoSubBloco::TransferirUnit,
            tr3(u"Unit transferida com sucesso"_s, u"Unit transferida con éxito"_s, u"Unit transferred successfully"_s),
            tr3(u"Falha ao transferir Unit"_s, u"Fallo al transferir Unit"_s, u"Failed to transfer Unit"_s)};
    case MovimentacaoSubBlocoModel::TRANSFERIR_NF:
        return TransferenciaDoModo{
            &ApiRecebimentoSubBloco::TransferirNF,
            tr3(u"Nota transferida com sucesso"_s, u"Guía transferida con éxito"_s,
                u"Invoice transferred successfully"_s),
            tr3(u"Falha ao transferir NF"_s, u"Fallo al transferir GD"_s, u"Failed to transfer Invoice"_s)};
    case MovimentacaoSubBlocoModel::ESCOLHA:
        break;
    }
    return std::nullopt;
}

EntradaDropdown descreverNF(const Nfxml &nf)
{
    EntradaDropdown entrada;
    // The key is the whole record, not the title: two invoices with the same series number stay
    // apart when another serialized field differs.
    entrada.chave = nf.toJson();
    entrada.titulo = nf.numserie;
    entrada.vazia = nf.id == 0;
    entrada.textoFiltro = nf.numserie;
    return entrada;
}

EntradaDropdown descreverDestino(const SubBlocoDestino &destino)
{
    EntradaDropdown entrada;
    entrada.chave = destino.toJson();
    entrada.titulo = destino.subbloco;
    // Id 0 stands for no destination, the same value isInvalid tests for in m_idSubBloco.
    entrada.vazia = destino.idsubbloco == 0;
    entrada.textoFiltro = destino.subbloco;
    return entrada;
}

} // namespace

MovimentacaoSubBlocoModel::MovimentacaoSubBlocoModel(QObject *parent)
    : MovimentacaoSubBlocoModel(Servicos::doProcesso(), parent)
{ }

MovimentacaoSubBlocoModel::MovimentacaoSubBlocoModel(const Servicos &servicos, QObject *parent)
    : QObject(parent)
    , m_api(servicos.cliente())
    , m_sessao(servicos.sessao)
    , m_ui(servicos.ui)
    , m_origem(new CadeiaSubBlocos(servicos.cliente(), this))
    , m_nfs(this)
    , m_blocos(this)
    , m_subvaos(this)
    , m_subvaosDestino(this)
    , m_tela(new TelaDeLeitura(servicos, m_codigo, this))
    , m_confirmacao(new AcaoOcupada(this))
    , m_transferencia(new AcaoOcupada(this))
{
    // transferindo() keeps no flag of its own but reads m_transferencia, so its property is told
    // of a change through this forwarding.
    connect(m_transferencia, &AcaoOcupada::ocupadaChanged, this, &MovimentacaoSubBlocoModel::transferindoChanged);

    m_origem->blocos().setCarregador(carregadorDe(m_api, &Api::cadastro, &ApiCadastro::CarregarBlocos));
    connect(m_origem, &CadeiaSubBlocos::changed, this, &MovimentacaoSubBlocoModel::changed);
    // An invoice belongs to the origin sub-bay it was listed for.
    connect(m_origem, &CadeiaSubBlocos::blocoEscolhido, this, &MovimentacaoSubBlocoModel::esquecerNF);
    connect(m_origem, &CadeiaSubBlocos::subBlocoEscolhido, this, &MovimentacaoSubBlocoModel::esquecerNF);

    m_nfs.setDescricao(descreverNF);
    // The origin sub-bay is read when the loader runs, not when it is set here, so the list asked
    // for matches the origin chosen by then.
    m_nfs.setCarregador([this](QString, qsizetype) -> QCoro::Task<QList<Nfxml>> {
        Api &api = m_api;
        return soALista(api.cadastro().BlocosSubBlocosGetNotasByIdSubbloco(idSubBlocoOrigem()));
    });
    m_nfs.controlador()->setFiltroLocal(true);
    // An absent choice changes nothing here; esquecerNF is what drops the invoice.
    m_nfs.setAoEscolher([this](const std::optional<Nfxml> &nf) {
        if (nf)
            setNfxm(*nf);
    });

    m_blocos.setCarregador(carregadorDe(m_api, &Api::cadastro, &ApiCadastro::CarregarBlocos));
    m_blocos.controlador()->setFiltroLocal(true);
    m_blocos.setAoEscolher([this](const std::optional<Bloco> &bloco) {
        if (!bloco)
            return;
        // Has to come before the load: it stores the id the request reads and advances the
        // generation its guard is made with. With the order turned round, the list would be asked
        // for the previous bay and its answer dropped.
        setBloco(bloco->id);
        // The two loads fill different lists with different types, but a pick from either dropdown
        // ends in the same m_idSubBloco.
        if (m_modo == TRANSFERIR_NF)
            lancarEmSegundoPlano(this, "destination sub-bays of the invoice", [this] { return getSubvaosDestino(); });
        else
            lancarEmSegundoPlano(this, "sub-bays of the destination bay", [this] { return getSubvaos(); });
    });

    // Opening this dropdown sends no request: it shows what getSubvaos stored when the bay was
    // chosen.
    m_subvaos.setCarregador([this](QString, qsizetype) { return listaPronta(m_listaSubvaos); });
    m_subvaos.controlador()->setFiltroLocal(true);
    m_subvaos.setAoEscolher([this](const std::optional<Bloco> &bloco) {
        if (bloco)
            setSubBloco(bloco->id);
    });

    m_subvaosDestino.setDescricao(descreverDestino);
    m_subvaosDestino.setCarregador([this](QString, qsizetype) { return listaPronta(m_listaSubvaosDestino); });
    m_subvaosDestino.controlador()->setFiltroLocal(true);
    m_subvaosDestino.setAoEscolher([this](const std::optional<SubBlocoDestino> &destino) {
        if (destino)
            setSubBloco(destino->idsubbloco);
    });

    // Each edit, once in capitals, asks the focus back and redraws the form.
    connect(m_tela, &TelaDeLeitura::focoNaUnit, this, &MovimentacaoSubBlocoModel::focoNaUnit);
    connect(m_tela->unit(), &UnitInputController::editado, this, &MovimentacaoSubBlocoModel::changed);
}

MovimentacaoSubBlocoModel::~MovimentacaoSubBlocoModel() = default;

QList<int> MovimentacaoSubBlocoModel::cartoes() const
{
    // Only the unit right restricts: a user with neither key sees every card.
    const bool unitario = m_api.verificarRecursoUsuario(recursoUnitario);
    // Holding the mass key as well lifts the limit: the unit key alone gives one card, both keys
    // together give three.
    const bool massa = m_api.verificarRecursoUsuario(recursoMassa);
    if (unitario && !massa)
        return {TRANSFERIR_UNIT};
    return {TRANSFERIR_NF, TRANSFERIR_UNIT, TRANSFERIR_UNITS};
}

bool MovimentacaoSubBlocoModel::ofereceNF() const
{
    // Choosing a sub-bay is not enough: the origin chain must also have sub-bays to list.
    return idSubBlocoOrigem() != 0 && !m_origem->subvaos().isEmpty();
}

bool MovimentacaoSubBlocoModel::transferindo() const
{
    return m_transferencia->ocupada();
}

void MovimentacaoSubBlocoModel::setMovimentacaoModo(int modo)
{
    // The mode comes from QML as a plain int. The enum runs from 0 to 3, so -1 or 4 is ignored
    // without a signal. A mode added after TRANSFERIR_UNITS would be refused until this bound is
    // moved.
    if (modo < ESCOLHA || modo > TRANSFERIR_UNITS)
        return;
    m_modo = static_cast<MOVIMENTACAOMODOS>(modo);
    // Going straight from one transfer mode to another keeps the fields filled in; going back to
    // ESCOLHA is what empties them.
    if (m_modo == ESCOLHA)
        limparCampos();
    Q_EMIT changed();
}

void MovimentacaoSubBlocoModel::limparCampos()
{
    m_modo = ESCOLHA;
    // Bay 0 means none. Going through setBloco also advances the generation, so a sub-bay list
    // still on its way cannot fill the cleared form.
    setBloco(0);
    m_blocos.limparEscolha();
    m_origem->limpar();
    esquecerNF();
    m_tela->unit()->reescrever(QString());
}

void MovimentacaoSubBlocoModel::esquecerNF()
{
    // The stored invoice and the dropdown's choice go together; otherwise the list could show an
    // invoice that movimentacao sends as id 0.
    m_nfxml.reset();
    m_nfs.limparEscolha();
    Q_EMIT changed();
}

void MovimentacaoSubBlocoModel::setBloco(qint64 id)
{
    // Guards made before this call stop holding. If bay 5 is chosen and then bay 8 while the list
    // of 5 is still on its way, the answer for 5 is dropped instead of being offered under 8.
    m_escolhaBloco.avancar();
    m_idBloco = id;
    // A sub-bay belongs to its bay, so keeping the old id would let isInvalid accept a pair that
    // does not match.
    m_idSubBloco = 0;
    m_listaSubvaos.clear();
    m_listaSubvaosDestino.clear();
    m_subvaos.limparEscolha();
    m_subvaosDestino.limparEscolha();
    Q_EMIT changed();
}

QCoro::Task<> MovimentacaoSubBlocoModel::getSubvaos()
{
    Api &api = m_api;
    // Taken before the wait, so that it remembers the present generation. After the wait no member
    // is touched until it has been tested, since the model may be gone by then.
    const GuardaResposta guarda(this, &m_escolhaBloco);
    QList<Bloco> subvaos = co_await api.cadastro().CarregarSubBlocosByBloco(m_idBloco);
    if (!guarda)
        co_return;
    m_listaSubvaos = std::move(subvaos);
    Q_EMIT changed();
}

QCoro::Task<> MovimentacaoSubBlocoModel::getSubvaosDestino()
{
    Api &api = m_api;
    // With no invoice chosen the request carries invoice id 0. The answer is guarded by the bay's
    // generation, as in getSubvaos.
    const GuardaResposta guarda(this, &m_escolhaBloco);
    // For the invoice chosen now; another one chosen later does not ask again.
    QList<SubBlocoDestino> destinos
        = co_await api.cadastro().GetSubBlocosDestinoNF(m_idBloco, m_nfxml ? m_nfxml->id : 0);
    if (!guarda)
        co_return;
    m_listaSubvaosDestino = std::move(destinos);
    Q_EMIT changed();
}

void MovimentacaoSubBlocoModel::setSubBloco(qint64 id)
{
    definirPropriedade(this, m_idSubBloco, id, &MovimentacaoSubBlocoModel::changed);
}

void MovimentacaoSubBlocoModel::setNfxm(const Nfxml &nf)
{
    m_nfxml = nf;
    Q_EMIT changed();
}

bool MovimentacaoSubBlocoModel::isInvalid() const
{
    switch (m_modo) {
    case TRANSFERIR_NF:
        // The sub-bay stands for the bay too on the form's path, because setBloco puts it back to
        // 0 whenever the bay changes.
        return !m_nfxml || m_idSubBloco == 0;
    case TRANSFERIR_UNIT:
        return m_tela->unit()->text().isEmpty();
    case TRANSFERIR_UNITS:
        // No code or invoice narrows a mass transfer, so both ends must be complete: four ids,
        // none of them 0.
        return idBlocoOrigem() == 0 || idSubBlocoOrigem() == 0 || m_idBloco == 0 || m_idSubBloco == 0;
    case ESCOLHA:
        break;
    }
    // With no mode chosen the form is invalid, so a confirmation in ESCOLHA ends in the alert and
    // sends nothing.
    return true;
}

// Gives a copy that later edits of the form do not reach. The mode is not looked at: the code and
// the invoice go in whatever it is, with id 0 for no invoice and an empty user name when there is
// no session.
request::MovimentacaoSubBloco MovimentacaoSubBlocoModel::movimentacao() const
{
    // The destination goes out as the receiving, the operation and the destination pair alike.
    return request::MovimentacaoSubBloco{
        .idblocorecebimento = m_idBloco,
        .idsubblocorecebimento = m_idSubBloco,
        .idblocooperacao = m_idBloco,
        .idsubblocooperacao = m_idSubBloco,
        .codigobarraunit = m_tela->unit()->text(),
        .idnfxml = m_nfxml ? m_nfxml->id : 0,
        .idblocoorigem = idBlocoOrigem(),
        .idsubblocoorigem = idSubBlocoOrigem(),
        .idblocodestino = m_idBloco,
        .idsubblocodestino = m_idSubBloco,
        .usuario = m_sessao ? m_sessao->dados().usuario.nome : QString(),
    };
}

void MovimentacaoSubBlocoModel::confirmar()
{
    // Stays busy from the check to the transfer's reply, because confirmacao waits for Movimentar
    // before it ends.
    m_confirmacao->executar(u"sub-block transfer"_s, [this] { return confirmacao(); });
}

QCoro::Task<> MovimentacaoSubBlocoModel::confirmacao()
{
    UiPort *ui = m_ui;
    // Without a UI port the question cannot be asked, so nothing is sent. transferindo() is tested
    // here as well because confirmacao is public and can be started without going through
    // m_confirmacao.
    if (!ui || transferindo())
        co_return;
    if (isInvalid()) {
        ui->alertar(tr3(u"Falha ao Realizar Movimentação"_s, u"Fallo al Realizar Movimiento"_s,
                        u"Failed to Perform Movement"_s),
                    tr3(u"Preencha todos os dados antes de confirmar movimentação"_s,
                        u"Complete todos los datos antes de confirmar el movimiento"_s,
                        u"Fill in all data before confirming movement"_s));
        co_return;
    }
    // The transfer is what stands at CONFIRMAR: a code scanned under the question does not change it.
    const MOVIMENTACAOMODOS modo = m_modo;
    // The record does not say which endpoint it is for, so modo has to travel beside it.
    const request::MovimentacaoSubBloco registro = movimentacao();
    const EntregaAoDono entrega(this, lcMovimentacaoSubBloco, u"answer to the transfer question"_s);
    const QString titulo
        = tr3(u"Realizar a transferência?"_s, u"¿Realizar la transferencia?"_s, u"Perform transfer?"_s);
    const QString texto = tr3(u"confirmar?"_s, u"¿confirmar?"_s, u"confirm?"_s);
    const std::optional<bool> sim = co_await entrega(ui->confirmarEmCaixa(titulo, texto, textoSim(), textoNao()));
    // No value means the answer could not be delivered to this model, and false means the user
    // said no. Either way it ends here without touching a member.
    if (!sim || !*sim)
        co_return;
    // The record is captured by value and Movimentar takes it by value, so the request keeps its
    // own copy while it waits.
    AcaoOcupada::Tarefa tarefa = [this, registro, modo] { return Movimentar(registro, modo); };
    // This is what makes transferindo() true. The bool it gives is not used, as Movimentar reports
    // the outcome to the user itself.
    QCoro::Task<bool> acao = m_transferencia->aguardar(u"sub-block transfer"_s, std::move(tarefa));
    co_await std::move(acao);
}

QCoro::Task<> MovimentacaoSubBlocoModel::Movimentar(request::MovimentacaoSubBloco registro, MOVIMENTACAOMODOS modo)
{
    // Looked up before the request and kept locally: limparCampos sets m_modo back to ESCOLHA
    // before the success text is shown.
    const std::optional<TransferenciaDoModo> transferencia = transferenciaDo(modo);
    if (!transferencia)
        co_return;
    qCInfo(lcMovimentacaoSubBloco).noquote() << QString::fromStdString(registro.toJson().dump());

    // Made without a generation, unlike in the list loaders: a transfer already sent must be
    // reported even if the destination was changed meanwhile. It falls only with the model.
    const GuardaResposta guarda(this);
    Api &api = m_api;
    QString resposta;
    try {
        resposta = co_await std::invoke(transferencia->enviar, api.recebimentoSubBloco(), registro);
    } catch (const std::exception &erro) {
        // An exception becomes the answer's text, so a failed request and a refusal by the server
        // share the alert below.
        resposta = QString::fromUtf8(erro.what());
        qCWarning(lcMovimentacaoSubBloco).noquote() << "the transfer failed:" << resposta;
    }
    if (!guarda)
        co_return;
    // The match is exact: an empty text or "ok" counts as a failure. In unit mode a refusal "X"
    // reads "Failed to transfer Unit: X" in English, and the form stays filled for another try.
    if (resposta == u"OK") {
        // One unit after another go to the same destination: only the code is cleared.
        if (modo == TRANSFERIR_UNIT)
            m_tela->unit()->reescrever(QString());
        else
            limparCampos();
        if (m_ui)
            m_ui->toastSucesso(transferencia->sucesso, 3000);
    } else if (m_ui) {
        m_ui->alertar(transferencia->tituloFalha, transferencia->tituloFalha + u": "_s + resposta);
    }
    Q_EMIT changed();
}

} // namespace dromik

#include "moc_movimentacao_sub_bloco_model.cpp"
