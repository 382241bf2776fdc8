/*
 * Keeps one form for a trip's positioning, fills it from the trip's loaded record and sends it
 * back as a creation or an update. Opening starts the lookups; a press of the confirm button runs
 * the field checks, copies the form, makes sure the load holds, asks for the trip again and only
 * then writes. The loaded record and the form are separate state: the record's id picks the kind
 * of write, while the form gives the contents. The busy state of the confirmation ties the two
 * paths together, since a load that ends during it replaces the record and leaves the form alone.
 * After an accepted write the form is emptied and the lookup runs again.
 */
#include "posicionamento_multiencoste_tela.h"

#include "Interfaces/equipe_model.h"
#include "api/api.h"
#include "api/api_pessoas.h"
#include "api/api_tally.h"
#include "api/api_tally_multiencoste.h"
#include "class/sessao_usuario.h"
#include "components/carga_e_envio/carregador_api.h"
#include "components/porta/ui_port.h"
#include "localization/tr3.h"
#include "servicos.h"
#include "utils/acao_ocupada.h"
#include "utils/acao_tela.h"
#include "utils/carregado.h"
#include "utils/entrega_ao_dono.h"
#include "utils/resultado_acao.h"

#include <QLoggingCategory>

#include <functional>
#include <numeric>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace dromik {

Q_LOGGING_CATEGORY(lcPosicionamentoMultiencoste, "dromik.tally.posicionamentomultiencoste")

namespace {

// Tests whether a quantity is present, not its value: 0 is chosen as 0, and only an absent one
// clears the list, so no earlier choice stays on screen.
void mostrarQuantidade(ListaSimplesDe<int> &lista, const std::optional<qint64> &quantidade)
{
    if (quantidade)
        lista.escolher(static_cast<int>(*quantidade));
    else
        lista.limparEscolha();
}

// An unchosen quantity stays absent instead of turning into 0, which would read as a real count.
std::optional<qint64> comoQuantidade(const std::optional<int> &escolhida)
{
    return escolhida ? std::optional<qint64>(*escolhida) : std::nullopt;
}

} // namespace

PosicionamentoMultiencosteTela::PosicionamentoMultiencosteTela(QObject *parent)
    : PosicionamentoMultiencosteTela(Servicos::doProcesso(), parent)
{ }

PosicionamentoMultiencosteTela::PosicionamentoMultiencosteTela(const Servicos &servicos, QObject *parent)
    : EscolhaTally(servicos, parent)
    , m_confirmacao(new AcaoOcupada(this))
    , m_quadro(this)
{
    // processando() is computed from the load and the confirmation, so both signals are passed on
    // as changed; without them the bindings on it would keep an old value.
    connect(m_confirmacao, &AcaoOcupada::ocupadaChanged, this, &PosicionamentoMultiencosteTela::changed);
    connect(this, &EscolhaTally::aEsperaChanged, this, &PosicionamentoMultiencosteTela::changed);
    connect(this, &EscolhaTally::pessoasChanged, this, &PosicionamentoMultiencosteTela::changed);
}

void PosicionamentoMultiencosteTela::setDataPosicionamento(const QDateTime &data)
{
    // Any invalid date is stored as the same null QDateTime, and a valid one in local time, the
    // form in which the screen reads it back.
    const QDateTime nova = data.isValid() ? data.toLocalTime() : QDateTime();
    // Setting the same date again emits nothing; validity is compared as well, so going from a
    // date to none still counts as a change.
    if (nova == m_data && nova.isValid() == m_data.isValid())
        return;
    m_data = nova;
    Q_EMIT changed();
}

bool PosicionamentoMultiencosteTela::processando() const
{
    return aEspera() || m_confirmacao->ocupada();
}

// Unwraps the model carried by the chosen item. No choice, an item of another type or a crew
// without an id all end as nullopt, so callers need a single test.
std::optional<EquipeModel> PosicionamentoMultiencosteTela::equipe() const
{
    const std::optional<ItemDropdown> item = m_quadro.equipe.escolhido();
    std::optional<EquipeModel> equipe = item ? item->valorComo<EquipeModel>() : std::nullopt;
    return equipe && equipe->id ? equipe : std::nullopt;
}

std::optional<ResponsavelVagoesMultiencosteModel> PosicionamentoMultiencosteTela::responsavel() const
{
    const std::optional<ItemDropdown> item = m_quadro.responsavel.escolhido();
    std::optional<ResponsavelVagoesMultiencosteModel> pessoa
        = item ? item->valorComo<ResponsavelVagoesMultiencosteModel>() : std::nullopt;
    return pessoa && pessoa->id ? pessoa : std::nullopt;
}

void PosicionamentoMultiencosteTela::escolherEquipe(const EquipeModel &equipe)
{
    // The item carries the whole model, which equipe() later takes out again; the name is only its
    // label, empty when the crew has none.
    m_quadro.equipe.escolher(ItemDropdown::de(equipe, equipe.nome.value_or(QString())));
}

void PosicionamentoMultiencosteTela::escolherResponsavel(const ResponsavelVagoesMultiencosteModel &responsavel)
{
    m_quadro.responsavel.escolher(ItemDropdown::de(responsavel, responsavel.responsavel.value_or(QString())));
}

void PosicionamentoMultiencosteTela::abrir()
{
    // Without a login there is nobody to ask (a screen loaded on its own).
    if (!logado())
        return;
    carregarPessoas(u"equipes"_s, &ApiPessoas::getEquipes, m_quadro.equipes);
    carregarPessoas(u"responsáveis pelo fechamento dos vagões"_s, &ApiPessoas::getResponsavelAuxiliarFechamentoVagoes,
                    m_quadro.responsaveis);
    getPosicionamentoMultiencosteByViagem();
}

void PosicionamentoMultiencosteTela::getPosicionamentoMultiencosteByViagem()
{
    // Goes through the load that the confirmation waits for with cargaGarantida(), so a press
    // never decides on a lookup still under way.
    carregarAEspera(u"posicionamento da viagem"_s, [this] { return carregarPosicionamento(); });
}

QCoro::Task<> PosicionamentoMultiencosteTela::carregarPosicionamento()
{
    // Taken before the co_await and tested after it, ahead of any use of the members: the reply
    // may come when it no longer counts for this screen.
    const GuardaResposta guarda(this, &m_carga);
    const Carregado<std::optional<PosicionamentoMultiencosteModel>> posicionamento
        = co_await m_api.tallyMultiencoste().getPosicionamentoMultiencosteByViagem(
            QString::number(m_viagem.id.value_or(0)));
    // Failed: told, and the confirmation loads it again first (it decides between a new one and an update).
    exigirCarga(posicionamento, "the trip's positioning");
    if (!guarda || !posicionamento)
        co_return; // none found: the form keeps what it holds
    // Loaded again at the press: the form sent is the press's, only the record it updates comes from here.
    if (m_confirmacao->ocupada())
        m_posicionamento = *posicionamento;
    else
        preencher(*posicionamento);
}

// Replaces the whole form: a field absent from the record is cleared, not kept. The crew and the
// person are built from the record itself, not searched in the lists, so this works even if those
// lists arrive later.
void PosicionamentoMultiencosteTela::preencher(const PosicionamentoMultiencosteModel &posicionamento)
{
    mostrarQuantidade(m_quadro.auxiliares, posicionamento.qtdauxiliar);
    mostrarQuantidade(m_quadro.maquinas09T, posicionamento.qtdmaQ09T);
    mostrarQuantidade(m_quadro.maquinas16T, posicionamento.qtdmaQ16T);
    // A crew or a person saved without an id counts as not chosen: the write could not name them.
    if (posicionamento.equipe && posicionamento.equipe->id)
        escolherEquipe(EquipeModel{posicionamento.equipe->id, posicionamento.equipe->descricao});
    else
        m_quadro.equipe.limparEscolha();
    if (posicionamento.responsavel && posicionamento.responsavel->id) {
        // The record holds the person's name in descricao and the dropdown's model holds it in
        // responsavel; posicionamentoDoFormulario() makes the opposite move when sending.
        ResponsavelVagoesMultiencosteModel pessoa;
        pessoa.id = posicionamento.responsavel->id;
        pessoa.responsavel = posicionamento.responsavel->descricao;
        escolherResponsavel(pessoa);
    } else {
        m_quadro.responsavel.limparEscolha();
    }
    m_data = posicionamento.dtposicionamento ? posicionamento.dtposicionamento->toQDateTime() : QDateTime();
    m_posicionamento = posicionamento;
    Q_EMIT changed();
}

// Checks in a fixed order and stops at the first gap, so one message shows at a time. A quantity
// of 0 passes, as only an unchosen one fails. posicionamentoDoFormulario() relies on the crew and
// person checks made here.
QString PosicionamentoMultiencosteTela::primeiraFalha() const
{
    if (!quantidadeAuxiliares())
        return tr3(u"Preencha a quantidade de auxiliares"_s, u"Complete la cantidad de auxiliares"_s,
                   u"Fill in the quantity of auxiliaries"_s);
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
                   u"Seleccione el responsable de cerrar vagones"_s, u"Select the responsible for closing wagons"_s);
    if (!m_data.isValid())
        return tr3(u"Insira a data e hora do posicionamento"_s, u"Ingrese la fecha y hora de posicionamiento"_s,
                   u"Enter the positioning date and time"_s);
    return {};
}

void PosicionamentoMultiencosteTela::verifyAllCampos()
{
    // Under the overlay: a second tap must not send the positioning twice.
    if (processando())
        return;
    if (const QString falha = primeiraFalha(); !falha.isEmpty()) {
        mostrarErro(falha);
        return;
    }
    // Any failure on the way (an unreadable reply) sends nothing more and says so.
    m_confirmacao->executar(
        u"confirmar posicionamento"_s, [this] { return confirmar(); }, [this] { mostrarErro(textoFalhaGeral()); });
}

QCoro::Task<> PosicionamentoMultiencosteTela::confirmar()
{
    // What goes out is the form of the press; the trip's lookup only decides whether it goes.
    PosicionamentoMultiencosteModel posicionamento = posicionamentoDoFormulario();
    // Each awaited call goes through this object, and an empty result ends the coroutine at once,
    // before any member is used again.
    const EntregaAoDono entrega(this, lcPosicionamentoMultiencoste, u"positioning"_s);
    // Two levels: the outer optional is empty when nothing was delivered, the inner bool is false
    // when the load does not hold. Either one stops the write.
    const std::optional<bool> carregado = co_await entrega(cargaGarantida());
    if (!carregado || !*carregado)
        co_return;
    // The trip's positioning as loaded (again, when it had failed) decides between an update and a new one.
    posicionamento.id = m_posicionamento ? m_posicionamento->id : std::nullopt;
    // An id of 57 gives an update; none or 0 gives a creation. Kept in its own variable because
    // the model is moved into the call below, while the success message still needs the answer.
    const bool atualizacao = posicionamento.id.value_or(0) != 0;
    // The trip is read again at the press, so the gate entry is judged by the server's present
    // data and not by the copy in m_viagem.
    const std::optional<QList<ViagemTallyModel>> viagens
        = co_await entrega(m_api.tally().getViagembyID(m_viagem.id.value_or(0)));
    if (!viagens)
        co_return;
    // Must come before constLast(), which needs a list that is not empty.
    if (viagens->isEmpty()) {
        mostrarErro(textoFalhaGeral());
        co_return;
    }
    // With several trips in the reply the last one counts; a missing date and an empty text are
    // treated alike.
    if (viagens->constLast().dtentradaportaria.value_or(QString()).isEmpty()) {
        mostrarErro(tr3(u"Viagem não possui Data Entrada Portaria"_s,
                        u"El viaje no tiene Fecha de Entrada en Portería"_s, u"Trip has no Gate Entry Date"_s));
        co_return;
    }
    ApiTallyMultiencoste &tally = m_api.tallyMultiencoste();
    // A positioning loaded without an id, or with id 0, is not on the server yet.
    QCoro::Task<QString> envio = atualizacao ? tally.updPosicionamentMultiEncoste(std::move(posicionamento))
                                             : tally.postPosicionamentMultiEncoste(std::move(posicionamento));
    const std::optional<QString> resposta = co_await entrega(std::move(envio));
    if (!resposta)
        co_return;
    // Only the exact text OK is success. Any other reply is shown to the clerk as it came, and the
    // form keeps its values for another press.
    if (*resposta != u"OK") {
        qCWarning(lcPosicionamentoMultiencoste) << "positioning refused:" << *resposta;
        mostrarErro(*resposta);
        co_return;
    }
    mostrarSucesso(atualizacao
                       ? tr3(u"Posicionamento atualizado com sucesso"_s, u"Posicionamiento actualizado con éxito"_s,
                             u"Positioning updated successfully"_s)
                       : tr3(u"Posicionamento registrado com sucesso"_s, u"Posicionamiento registrado con éxito"_s,
                             u"Positioning registered successfully"_s));
    // Cleared before the lookup because a lookup that finds nothing leaves the form as it is, and
    // the values just sent would stay.
    clearForm();
    // Not awaited: the confirmation can end first, and a reply that comes after it fills the form
    // through preencher().
    getPosicionamentoMultiencosteByViagem();
}

// Needs a crew and a person already chosen, since both are dereferenced without a test;
// verifyAllCampos() ensures it before confirmar() runs.
PosicionamentoMultiencosteModel PosicionamentoMultiencosteTela::posicionamentoDoFormulario() const
{
    const std::optional<EquipeModel> crew = equipe();
    const std::optional<ResponsavelVagoesMultiencosteModel> pessoa = responsavel();
    PosicionamentoMultiencosteModel p;
    // Provisional: confirmar() sets the id again once the load holds, as that load may have
    // replaced the record.
    if (m_posicionamento)
        p.id = m_posicionamento->id;
    p.idviagem = m_viagem.id;
    p.responsavel = ResponsavelEquipeMultiencosteModel{pessoa->id, pessoa->responsavel};
    p.equipe = ResponsavelEquipeMultiencosteModel{crew->id, crew->nome};
    p.qtdauxiliar = comoQuantidade(quantidadeAuxiliares());
    p.qtdmaQ09T = comoQuantidade(quantidade09T());
    p.qtdmaQ16T = comoQuantidade(quantidade16T());
    p.dtposicionamento = IsoDateTime::fromQDateTime(m_data);
    p.vistoriador = username();
    p.usuario = username();
    return p;
}

// Empties only what the clerk sees; m_posicionamento stays until a load replaces it.
void PosicionamentoMultiencosteTela::clearForm()
{
    m_quadro.limpar();
    m_data = QDateTime();
    Q_EMIT changed();
}

} // namespace dromik

#include "moc_posicionamento_multiencoste_tela.cpp"
