/*
 * Holds the form of a loose cargo movement and sends it as one request. Picking a value in a
 * dropdown runs its callback, which clears what depends on the choice, stores the choice and, for
 * a bay, fetches its sub-bays in the background. Two generation counters, m_escolhaOrigem and
 * m_escolhaDestino, tie each fetched list to the choice it was asked for, so a late reply is
 * dropped. confirmar() hands the validity of the form and the sending step to confirmarEnvio(); a
 * reply that is all "OK" empties the form, and a failure leaves it filled.
 */
#include "movimentacao_carga_solta_model.h"

#include "api/api.h"
#include "api/api_cadastro.h"
#include "api/api_recebimento.h"
#include "class/sessao_usuario.h"
#include "components/carga_e_envio/carregador_api.h"
#include "components/carga_e_envio/confirmar_envio.h"
#include "components/porta/ui_port.h"
#include "localization/tr3.h"
#include "servicos.h"
#include "utils/acao_ocupada.h"
#include "utils/acao_tela.h"
#include "utils/guarda_resposta.h"
#include "utils/numero_digitado.h"
#include "utils/resultado_acao.h"

#include <QLoggingCategory>
#include <QStringList>

#include <algorithm>
#include <exception>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace dromik {

namespace {

Q_LOGGING_CATEGORY(lcMovimentacaoCargaSolta, "dromik.movimentacao.cargasolta")

constexpr int duracaoToastMs = 2000;

// Asked with the origin sub-bay's product of the moment the list opens.
QCoro::Task<QList<Bloco>> vaosDoProduto(Api *api, qint64 idProduto)
{
    co_return co_await soALista(api->cadastro().GetVaoExcetoAvariaByFiltro(idProduto));
}

} // namespace

MovimentacaoCargaSoltaModel::MovimentacaoCargaSoltaModel(QObject *parent)
    : MovimentacaoCargaSoltaModel(Servicos::doProcesso(), parent)
{ }

MovimentacaoCargaSoltaModel::MovimentacaoCargaSoltaModel(const Servicos &servicos, QObject *parent)
    : QObject(parent)
    , m_api(servicos.cliente())
    , m_sessao(servicos.sessao)
    , m_ui(servicos.ui)
    , m_envio(new AcaoOcupada(this))
    , m_vaosOrigem(this)
    , m_subVaosOrigem(this)
    , m_vaosDestino(this)
    , m_subVaosDestinoDropdown(this)
{
    // loading() reads m_envio but notifies through changed, so the busy state has to be passed on
    // here for its bindings to update.
    connect(m_envio, &AcaoOcupada::ocupadaChanged, this, &MovimentacaoCargaSoltaModel::changed);

    m_vaosOrigem.setCarregador(carregadorDe(m_api, &Api::cadastro, &ApiCadastro::GetVaoPossuiCarga));
    m_vaosOrigem.setAoEscolher([this](const std::optional<Bloco> &vao) {
        if (!vao)
            return;
        // The order counts: the reset advances m_escolhaOrigem before getSubvaos() takes its
        // guard, and setVao() stores the id that getSubvaos() sends. Fetching first would ask for
        // the former bay and then discard the answer.
        resetValoresByVaoOrigem();
        setVao(vao->id, *vao);
        lancarEmSegundoPlano(this, u"origin sub-bays"_s, [this] { return getSubvaos(); });
    });

    // Serves the list getSubvaos() has already stored, without a request; until that reply arrives
    // the list is empty.
    m_subVaosOrigem.setCarregador([this](QString, qsizetype) { return listaPronta(m_subVaos); });
    m_subVaosOrigem.setAoEscolher([this](const std::optional<SubVaoModel> &subVao) {
        if (!subVao)
            return;
        resetValorSubVaoDestino();
        setSubVao(*subVao);
    });

    m_vaosDestino.setCarregador([this](QString, qsizetype) { return vaosDoProduto(&m_api, m_subVao.produto.id); });
    m_vaosDestino.setAoEscolher([this](const std::optional<Bloco> &vao) {
        if (!vao)
            return;
        // Same order as for the origin: advance the counter, store the bay, then fetch. The origin
        // sub-bay stays, since getSubvaosDestino() needs its product and its id.
        limparSubVaoDestino();
        setVaoDestino(vao->id, *vao);
        lancarEmSegundoPlano(this, u"destination sub-bays"_s, [this] { return getSubvaosDestino(); });
    });

    m_subVaosDestinoDropdown.setCarregador([this](QString, qsizetype) { return listaPronta(m_subVaosDestino); });
    m_subVaosDestinoDropdown.setAoEscolher([this](const std::optional<SubVaoModel> &subVao) {
        if (subVao)
            setSubVaoDestino(*subVao);
    });

    // The sub-bay and destination loaders ignore both of their arguments, so a typed search has to
    // be applied by the dropdown to the loaded list.
    for (DropdownBusca *dropdown :
         {vaoOrigemDropdown(), subVaoOrigemDropdown(), vaoDestinoDropdown(), subVaoDestinoDropdown()})
        dropdown->setFiltroLocal(true);
}

bool MovimentacaoCargaSoltaModel::loading() const
{
    return m_envio->ocupada();
}

void MovimentacaoCargaSoltaModel::setQuantidade(const QString &quantidade)
{
    m_quantidade = quantidade;
    // The cap runs before the signal, so the field reads back the limited text instead of the one
    // typed.
    validarQuantidade();
    Q_EMIT changed();
}

void MovimentacaoCargaSoltaModel::validarQuantidade()
{
    m_quantidade = quantidadeLimitada(m_quantidade, m_saldo);
}

void MovimentacaoCargaSoltaModel::resetValoresByVaoOrigem()
{
    m_saldo.clear();
    m_produto.clear();
    m_quantidade.clear();
    // Voids a sub-bay list still on its way for the former bay; without it, that reply could fill
    // m_subVaos after the clear. m_idVao and m_vaoOrigem are left to the caller.
    m_escolhaOrigem.avancar();
    m_subVaos.clear();
    m_subVao = SubVaoModel{};
    m_subVaosOrigem.limparEscolha();
    resetValorSubVaoDestino();
}

void MovimentacaoCargaSoltaModel::setVao(qint64 id, const Bloco &vao)
{
    m_idVao = id;
    m_vaoOrigem = vao;
    Q_EMIT changed();
}

QCoro::Task<> MovimentacaoCargaSoltaModel::getSubvaos()
{
    // Taken before the wait, so that it remembers the generation the request belongs to. The reply
    // goes into a local first, and the model is touched after the guard has been tested.
    const GuardaResposta guarda(this, &m_escolhaOrigem);
    QList<SubVaoModel> subVaos = co_await m_api.cadastro().GetSubVaoPossuiCargaByVao(m_idVao);
    if (!guarda)
        co_return; // the clerk has left the bay it was asked for
    m_subVaos = std::move(subVaos);
    Q_EMIT changed();
}

void MovimentacaoCargaSoltaModel::setSubVao(const SubVaoModel &subVao)
{
    m_subVao = subVao;
    m_produto = subVao.produto.descricao;
    // A quantity typed earlier keeps its text here and is compared with the new balance by
    // isInvalid(): 8 typed under a balance of 10 blocks the confirmation once a sub-bay holding 5
    // is chosen.
    m_saldo = QString::number(subVao.qtdcarga);
    Q_EMIT changed();
}

void MovimentacaoCargaSoltaModel::resetValorSubVaoDestino()
{
    // A destination belongs to the origin sub-bay's product: its bay and sub-bay are chosen anew.
    m_idVaoDestino = 0;
    m_vaoDestino.reset();
    m_vaosDestino.limparEscolha();
    limparSubVaoDestino();
}

void MovimentacaoCargaSoltaModel::limparSubVaoDestino()
{
    // A destination sub-bay belongs to its bay; a list still on its way is for what the clerk has left.
    m_escolhaDestino.avancar();
    m_subVaosDestino.clear();
    m_subVaoDestino = SubVaoModel{};
    m_subVaosDestinoDropdown.limparEscolha();
    Q_EMIT changed();
}

void MovimentacaoCargaSoltaModel::setVaoDestino(qint64 id, const Bloco &vao)
{
    m_idVaoDestino = id;
    m_vaoDestino = vao;
    Q_EMIT changed();
}

QCoro::Task<> MovimentacaoCargaSoltaModel::getSubvaosDestino()
{
    const GuardaResposta guarda(this, &m_escolhaDestino);
    const qint64 origem = m_subVao.id;
    QList<SubVaoModel> subVaos
        = co_await m_api.cadastro().GetSubVaoByBlocoByProduto(m_idVaoDestino, m_subVao.produto.id);
    if (!guarda)
        co_return;
    // The origin is removed from the offer so that cargo cannot be moved onto its own sub-bay:
    // with origin 7, a reply of 7, 8, 9 leaves 8 and 9.
    subVaos.removeIf([origem](const SubVaoModel &subVao) { return subVao.id == origem; });
    m_subVaosDestino = std::move(subVaos);
    Q_EMIT changed();
}

void MovimentacaoCargaSoltaModel::setSubVaoDestino(const SubVaoModel &subVao)
{
    m_subVaoDestino = subVao;
    Q_EMIT changed();
}

bool MovimentacaoCargaSoltaModel::isInvalid() const
{
    const std::optional<qint64> quantidade = quantidadeAMover(m_quantidade);
    // A balance that does not read counts as 0, so a positive quantity fails against it. The
    // contains() tests also refuse a sub-bay while its list is empty, as it is between a change of
    // bay and the reply.
    return m_idVao == 0 || m_idVaoDestino == 0 || !quantidade || *quantidade > numeroMostrado(m_saldo).value_or(0)
        || m_subVao.id == 0 || !m_subVaos.contains(m_subVao) || m_subVaoDestino.id == 0
        || !m_subVaosDestino.contains(m_subVaoDestino);
}

MovimentacaoCargaSoltaInterface MovimentacaoCargaSoltaModel::movimentacao() const
{
    // m_sessao is a QPointer: if the session object is gone, the user goes out as an empty string.
    return MovimentacaoCargaSoltaInterface{
        .idvaoorigem = m_idVao,
        .idsubvaoorigem = m_subVao.id,
        .idvaodestino = m_idVaoDestino,
        .idsubvaodestino = m_subVaoDestino.id,
        .quantidademovimentada = quantidadeAMover(m_quantidade).value_or(0), // read, or isInvalid() holds
        .usuario = m_sessao ? m_sessao->dados().usuario.username : QString(),
    };
}

// Empties the form after a success but keeps the origin bay's id. As m_subVaos is now empty,
// isInvalid() holds until a bay is picked again and its sub-bays arrive.
void MovimentacaoCargaSoltaModel::sucessfulClean()
{
    const qint64 idVao = m_idVao;
    resetValoresByVaoOrigem();
    m_idVao = idVao;
    m_vaoOrigem.reset();
    m_vaosOrigem.limparEscolha();
    Q_EMIT changed();
}

QString MovimentacaoCargaSoltaModel::textoFalha(const QList<RetornoMovimentacao> &resposta)
{
    QStringList units;
    // Names the pieces that were not moved: A1 with "OK" and A2 with another response give a text
    // ending in A2. An empty reply gives the prefix alone.
    for (const RetornoMovimentacao &linha : resposta)
        if (linha.response != u"OK")
            units.append(linha.unit);
    return tr3(u"Erro ao mover carga solta: "_s, u"Error al mover carga suelta: "_s, u"Error moving loose cargo: "_s)
        + units.join(u", "_s);
}

void MovimentacaoCargaSoltaModel::confirmar()
{
    lancarEmSegundoPlano(this, u"break-bulk movement"_s, [this] { return confirmarEAguardar(); });
}

QCoro::Task<> MovimentacaoCargaSoltaModel::confirmarEAguardar()
{
    AcaoOcupada::Tarefa escrita = [this] { return MovimentarCargaSolta(); };
    // Validity and texts are evaluated now, at the press, while the request itself is built by
    // movimentacao() when MovimentarCargaSolta() runs.
    QCoro::Task<> confirmacao = confirmarEnvio(
        m_ui, m_envio, isInvalid(),
        PerguntaEnvio{
            .titulo = tr3(u"Armazenar NF"_s, u"Almacenar GD"_s, u"Store NF"_s),
            .tituloIncompleto = tr3(u"Falha ao Realizar Movimentação"_s, u"Error al Realizar Movimiento"_s,
                                    u"Failed to Perform Movement"_s),
            // A quantity typed that does not read is told as such, not as a missing field.
            .textoIncompleto = quantidadeIlegivel(m_quantidade)
                ? textoQuantidadeInvalida()
                : tr3(u"Preencha todos os dados antes de confirmar recebimento"_s,
                      u"Complete todos los datos antes de confirmar la recepción"_s,
                      u"Fill in all data before confirming receipt"_s),
        },
        u"break-bulk movement"_s, std::move(escrita));
    co_await std::move(confirmacao);
}

void MovimentacaoCargaSoltaModel::falhaDoEnvio(const QString &texto)
{
    if (!m_ui)
        return;
    m_ui->alertarComToastFalha(texto, duracaoToastMs);
}

QCoro::Task<> MovimentacaoCargaSoltaModel::MovimentarCargaSolta()
{
    // No counter is given, so a later choice does not void this reply.
    const GuardaResposta guarda(this);
    QList<RetornoMovimentacao> resposta;
    try {
        resposta = co_await m_api.recebimento().MovimentacaoCargaSolta(movimentacao());
    } catch (...) {
        // No reply to read: the clerk sees why, and the form stays for another try.
        const QString texto = ResultadoAcao::falhaDe(std::current_exception(), lcMovimentacaoCargaSolta)
                                  .mensagem.value_or(textoFalhaGeral());
        // The text was built without the model, which may be gone by now; showing it needs m_ui,
        // hence the guard.
        if (guarda)
            falhaDoEnvio(texto);
        co_return;
    }
    if (!guarda)
        co_return;
    // all_of is true for an empty list, so without the first test a reply with no lines would pass
    // as a success.
    const bool tudoOk = !resposta.isEmpty()
        && std::ranges::all_of(resposta, [](const RetornoMovimentacao &linha) { return linha.response == u"OK"; });
    // One refused line is enough for the failure path: the form keeps its values even if other
    // pieces were moved.
    if (!tudoOk) {
        falhaDoEnvio(textoFalha(resposta));
        co_return;
    }
    sucessfulClean();
    if (m_ui)
        m_ui->toastSucesso(tr3(u"Carga Solta movimentada com sucesso!"_s, u"¡Carga Suelta movida con éxito!"_s,
                               u"Loose Cargo moved successfully!"_s),
                           duracaoToastMs);
}

} // namespace dromik

#include "moc_movimentacao_carga_solta_model.cpp"
