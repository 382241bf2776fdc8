/*
 * Runs the break-bulk return form, in which four pickers feed one request. Choosing an operation
 * supplies the cargo lines from memory, the line's product id narrows the bays asked from the API,
 * and the bay and product together fetch the sub-bays. Each choice clears the steps below it
 * before storing its own values, so a later picker cannot keep a value from an earlier chain.
 * Confirming checks the whole form, goes through the shared confirm flow and sends the return;
 * only an "OK" answer empties the form. Setters emit changed() so that the bound properties are
 * read again.
 */
#include "devolucao_carga_solta_model.h"

#include "api/api.h"
#include "api/api_cadastro.h"
#include "api/api_embarque.h"
#include "api/api_recebimento.h"
#include "class/sessao_usuario.h"
#include "components/carga_e_envio/carregador_api.h"
#include "components/carga_e_envio/confirmar_envio.h"
#include "components/porta/ui_port.h"
#include "localization/tr3.h"
#include "servicos.h"
#include "utils/acao_ocupada.h"
#include "utils/acao_tela.h"
#include "utils/entrega_ao_dono.h"
#include "utils/numero_digitado.h"

#include <QLoggingCategory>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace dromik {

namespace {

Q_LOGGING_CATEGORY(lcDevolucaoCargaSolta, "dromik.devolucao.cargasolta")

constexpr int duracaoToastMs = 2000;

// Asked with the cargo line's product of the moment the list opens.
QCoro::Task<QList<Bloco>> vaosDoProduto(Api *api, qint64 idProduto)
{
    // Both parameters are held by value in the coroutine frame, so the product id stays the one
    // asked for even if another line is chosen while the request is out.
    co_return co_await soALista(api->cadastro().GetVaoExcetoAvariaByFiltro(idProduto));
}

// An entry shown by one text of the record: the voyage number of an operation, the shipment of a line.
template<class R> EntradaDropdown entradaPor(const R &registro, const QString &titulo)
{
    // The filter text equals the title, so typing matches what the list shows. A record with id 0
    // is marked as the empty entry.
    EntradaDropdown entrada;
    entrada.chave = registro.toJson();
    entrada.titulo = titulo;
    entrada.vazia = registro.id == 0;
    entrada.textoFiltro = titulo;
    return entrada;
}

EntradaDropdown entradaViagem(const DevolucaoCargaSoltaModel::Operacao &viagem)
{
    return entradaPor(viagem, viagem.numeroviagem);
}

EntradaDropdown entradaCarga(const DevolucaoCargaSoltaModel::Carga &carga)
{
    return entradaPor(carga, carga.remessa);
}

} // namespace

DevolucaoCargaSoltaModel::DevolucaoCargaSoltaModel(QObject *parent)
    : DevolucaoCargaSoltaModel(Servicos::doProcesso(), parent)
{ }

DevolucaoCargaSoltaModel::DevolucaoCargaSoltaModel(const Servicos &servicos, QObject *parent)
    : QObject(parent)
    , m_api(servicos.cliente())
    , m_sessao(servicos.sessao)
    , m_ui(servicos.ui)
    , m_envio(new AcaoOcupada(this))
    , m_viagens(this)
    , m_cargas(this)
    , m_vaos(this)
    , m_subVaosDropdown(this)
{
    // loading is computed from m_envio, so its busy signal has to be passed on as changed() for
    // the property to be read again.
    connect(m_envio, &AcaoOcupada::ocupadaChanged, this, &DevolucaoCargaSoltaModel::changed);

    m_viagens.setDescricao(&entradaViagem);
    m_viagens.setCarregador(carregadorDe(m_api, &Api::embarque, &ApiEmbarque::GetAllEmbarqueOperacaoCargaSolta));
    m_viagens.setAoEscolher([this](const std::optional<Operacao> &viagem) {
        if (!viagem)
            return;
        // The reset comes first because it sets m_idViagem to 0; run after setViagem it would wipe
        // the id just chosen.
        resetValoresByViagem();
        setViagem(viagem->id, *viagem);
    });

    m_cargas.setDescricao(&entradaCarga);
    // No request here: the lines came with the chosen operation, and the member is read each time
    // the list is loaded.
    m_cargas.setCarregador([this](QString, qsizetype) { return listaPronta(m_cargasViagem); });
    m_cargas.setAoEscolher([this](const std::optional<Carga> &carga) {
        if (carga)
            setUS(*carga);
    });

    // The product is looked up at each load, not when the picker is set up. With no cargo line
    // chosen the request goes out with product 0.
    m_vaos.setCarregador([this](QString, qsizetype) {
        return vaosDoProduto(&m_api, m_cargaSelecionada ? m_cargaSelecionada->idproduto : 0);
    });
    m_vaos.setAoEscolher([this](const std::optional<Bloco> &vao) {
        if (!vao)
            return;
        setVao(vao->id, *vao);
        // setVao must run before this: it stores the bay id the request uses and advances the
        // generation that getSubvaos captures. In the other order the answer would be dropped as
        // outdated.
        lancarEmSegundoPlano(this, u"return sub-bays"_s, [this] { return getSubvaos(); });
    });

    m_subVaosDropdown.setCarregador([this](QString, qsizetype) { return listaPronta(m_subVaos); });
    m_subVaosDropdown.setAoEscolher([this](const std::optional<SubVaoModel> &subVao) {
        if (subVao)
            setSubVao(*subVao);
    });

    for (DropdownBusca *dropdown : {viagemDropdown(), usDropdown(), vaoDropdown(), subVaoDropdown()})
        dropdown->setFiltroLocal(true);
}

bool DevolucaoCargaSoltaModel::loading() const
{
    return m_envio->ocupada();
}

void DevolucaoCargaSoltaModel::setQuantidade(const QString &quantidade)
{
    // Stored first, then limited in place, so that changed() makes the field show the limited text
    // and not the raw input.
    m_quantidade = quantidade;
    validarQuantidade();
    Q_EMIT changed();
}

void DevolucaoCargaSoltaModel::validarQuantidade()
{
    m_quantidade = quantidadeLimitada(m_quantidade, m_qtdUs);
}

void DevolucaoCargaSoltaModel::esquecerSubVaos()
{
    // Advancing the generation makes an answer still on its way for the former bay or line fail
    // its guard. Emits nothing itself; the callers emit changed() once their own fields are set.
    m_escolhaVao.avancar();
    m_subVaos.clear();
    m_subVaoSelecionado = SubVaoModel{};
    m_subVaosDropdown.limparEscolha();
}

void DevolucaoCargaSoltaModel::setViagem(qint64 id, const Operacao &viagem)
{
    m_idViagem = id;
    m_viagemSelecionada = viagem;
    m_cargasViagem = viagem.cargas;
    Q_EMIT changed();
}

// Clears the steps below the operation as well as its id. m_viagemSelecionada is left to the
// callers: setViagem overwrites it and sucessfulClean resets it beforehand.
void DevolucaoCargaSoltaModel::resetValoresByViagem()
{
    m_qtdUs.clear();
    m_quantidade.clear();
    m_produto.clear();
    m_idViagem = 0;
    esquecerSubVaos();
    m_cargaSelecionada.reset();
    m_cargas.limparEscolha();
    m_vaoSelecionado.reset();
    m_vaos.limparEscolha();
    Q_EMIT changed();
}

void DevolucaoCargaSoltaModel::setUS(const Carga &carga)
{
    // Must precede the assignments, since it clears m_produto. It leaves m_qtdUs and
    // m_cargaSelecionada alone because both are replaced right below.
    resetValoresByUS();
    m_cargaSelecionada = carga;
    m_qtdUs = QString::number(carga.qtdembarcado);
    m_produto = carga.descricao;
    Q_EMIT changed();
}

void DevolucaoCargaSoltaModel::resetValoresByUS()
{
    m_quantidade.clear();
    m_produto.clear();
    m_vaoSelecionado.reset();
    m_vaos.limparEscolha();
    esquecerSubVaos();
    Q_EMIT changed();
}

void DevolucaoCargaSoltaModel::setVao(qint64 id, const Bloco &vao)
{
    m_idVao = id;
    m_vaoSelecionado = vao;
    // The sub-bay chosen under another bay would go out with this one.
    esquecerSubVaos();
    Q_EMIT changed();
}

QCoro::Task<> DevolucaoCargaSoltaModel::getSubvaos()
{
    // Taken before the wait, so it holds the generation of this request. If bay A is chosen and
    // then bay B before A answers, A's guard no longer holds and only B's list is stored.
    const GuardaResposta guarda(this, &m_escolhaVao);
    QList<SubVaoModel> subVaos = co_await m_api.cadastro().GetSubVaoByBlocoByProduto(
        m_idVao, m_cargaSelecionada ? m_cargaSelecionada->idproduto : 0);
    if (!guarda)
        co_return; // the clerk has left the bay or the line it was asked for
    m_subVaos = std::move(subVaos);
    Q_EMIT changed();
}

void DevolucaoCargaSoltaModel::setSubVao(const SubVaoModel &subVao)
{
    m_subVaoSelecionado = subVao;
    Q_EMIT changed();
}

bool DevolucaoCargaSoltaModel::isInvalid() const
{
    // An empty optional means the text gives no quantity to move. A loaded quantity that does not
    // read counts as 0; with 10 loaded, 10 passes the last test and 12 is refused.
    const std::optional<qint64> quantidade = quantidadeAMover(m_quantidade);
    return m_idVao == 0 || m_idViagem == 0 || (m_cargaSelecionada && m_cargaSelecionada->id == 0)
        || m_subVaoSelecionado.id == 0 || !quantidade || *quantidade > numeroMostrado(m_qtdUs).value_or(0);
}

void DevolucaoCargaSoltaModel::sucessfulClean()
{
    m_viagemSelecionada.reset();
    m_viagens.limparEscolha();
    resetValoresByViagem();
}

void DevolucaoCargaSoltaModel::confirmar()
{
    // Starts the flow and returns at once, since a QML call cannot await the task.
    lancarEmSegundoPlano(this, u"break-bulk return"_s, [this] { return confirmarEAguardar(); });
}

QCoro::Task<> DevolucaoCargaSoltaModel::confirmarEAguardar()
{
    // The validity and the matching message are both worked out at the press, before any waiting.
    // The write is handed over as a callable, so the request is not built until the confirm flow
    // calls it.
    AcaoOcupada::Tarefa escrita = [this] { return DevolverCargaSolta(); };
    QCoro::Task<> confirmacao = confirmarEnvio(
        m_ui, m_envio, isInvalid(),
        PerguntaEnvio{
            .titulo = tr3(u"Armazenar"_s, u"Almacenar"_s, u"Store"_s),
            .tituloIncompleto = tr3(u"Falha ao Realizar Movimentação"_s, u"Error al Realizar Movimiento"_s,
                                    u"Failed to Perform Movement"_s),
            // A quantity typed that does not read is told as such, not as a missing field.
            .textoIncompleto = quantidadeIlegivel(m_quantidade)
                ? textoQuantidadeInvalida()
                : tr3(u"Preencha todos os dados antes de confirmar recebimento"_s,
                      u"Complete todos los datos antes de confirmar la recepción"_s,
                      u"Fill in all data before confirming receipt"_s),
        },
        u"break-bulk return"_s, std::move(escrita));
    co_await std::move(confirmacao);
}

QCoro::Task<> DevolucaoCargaSoltaModel::DevolverCargaSolta()
{
    const EntregaAoDono entrega(this, lcDevolucaoCargaSolta, u"answer to the break-bulk return"_s);
    // The form's values are read as the request is built. If the session object is gone, the
    // QPointer is null and an empty user name is sent.
    const std::optional<QString> resposta = co_await entrega(m_api.recebimento().ColetarCargaSoltaDevolucao(
        // isInvalid() refused a quantity that does not read.
        m_cargaSelecionada ? m_cargaSelecionada->id : 0, quantidadeAMover(m_quantidade).value_or(0), m_idVao,
        m_subVaoSelecionado.id, m_sessao ? m_sessao->dados().usuario.username : QString()));
    // Without a delivered answer nothing after this may touch the model, so the coroutine ends
    // here.
    if (!resposta)
        co_return;
    if (*resposta == u"OK") {
        sucessfulClean();
        if (m_ui)
            m_ui->toastSucesso(tr3(u"Carga Solta movimentada com sucesso!"_s, u"¡Carga Suelta movida con éxito!"_s,
                                   u"Loose Cargo moved successfully!"_s),
                               duracaoToastMs);
    } else if (m_ui) {
        // Any text other than exactly "OK" is shown to the user as the failure, and the form keeps
        // its values for another try.
        m_ui->alertarComToastFalha(*resposta, duracaoToastMs);
    }
}

} // namespace dromik

#include "moc_devolucao_carga_solta_model.cpp"
