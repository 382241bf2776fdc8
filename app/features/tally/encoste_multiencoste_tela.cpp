/*
 * Lists a trip's berthings as cards and lets the clerk create or edit one by choosing its wagons.
 * Opening a form loads the free wagons, adds the berthing's own and marks those as chosen;
 * m_editado then tells an update from an insert. Sending waits for other work on the trip, checks
 * that the trip has started and has a positioning, and writes the berthing. On success the form is
 * cleared and the list read again. Choices are kept as positions, so m_opcoes and the texts in
 * m_vagoes have to stay in the same order.
 */
#include "encoste_multiencoste_tela.h"

#include "Interfaces/nfxml_tally_viagem.h"
#include "Interfaces/record/json.h"
#include "api/api.h"
#include "api/api_tally.h"
#include "api/api_tally_multiencoste.h"
#include "class/sessao_usuario.h"
#include "components/carga_e_envio/operacoes_em_curso.h"
#include "components/porta/ui_port.h"
#include "localization/tr3.h"
#include "servicos.h"
#include "utils/acao_ocupada.h"
#include "utils/agora_local.h"
#include "utils/carregado.h"
#include "utils/entrega_ao_dono.h"
#include "utils/propriedade.h"
#include "utils/resultado_acao.h"

#include <QLoggingCategory>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace dromik {

Q_LOGGING_CATEGORY(lcEncosteMultiencoste, "dromik.tally.encostemultiencoste")

namespace {

// An unreadable date gives the empty text, so the card is still shown, without a date.
QString dataDoCartao(const QString &dtencoste)
{
    const std::optional<IsoDateTime> data = IsoDateTime::parse(dtencoste);
    return data ? data->toQDateTime().toString(u"dd/MM/yyyy HH:mm"_s) : QString();
}

// Used both to offer a wagon and to look it up in abrirFormulario, so that indexOf finds a
// berthing's own wagons among the options.
OpcaoVagao opcaoDe(const VagaoEncosteMultiencoste &vagao)
{
    // The record reads an absent plate as the empty text; it names no plate.
    return OpcaoVagao{vagao.placa.isEmpty() ? std::nullopt : std::optional(vagao.placa), vagao.idnota};
}

} // namespace

EncosteMultiencosteTela::EncosteMultiencosteTela(QObject *parent)
    : EncosteMultiencosteTela(Servicos::doProcesso(), parent)
{ }

EncosteMultiencosteTela::EncosteMultiencosteTela(const Servicos &servicos, QObject *parent)
    : EscolhaTally(servicos, parent)
    , m_acao(new AcaoOcupada(this))
    , m_vagoes(new ListaMultipla(this))
    , m_relogio(&agoraLocal)
{
    m_vagoes->setOmitirTextosVazios(true);
    // processando() combines the action's state with the list's waiting state, so a change in
    // either has to be passed on as changed.
    connect(m_acao, &AcaoOcupada::ocupadaChanged, this, &EncosteMultiencosteTela::changed);
    connect(this, &EscolhaTally::aEsperaChanged, this, &EncosteMultiencosteTela::changed);
}

QList<CartaoEncoste> EncosteMultiencosteTela::cartoes() const
{
    QList<CartaoEncoste> cartoes;
    cartoes.reserve(m_encostes.size());
    // The cards keep the order of m_encostes, which abrirEncoste indexes by position.
    for (const EncosteMultiencosteModel &encoste : m_encostes)
        cartoes.append(CartaoEncoste{static_cast<int>(encoste.seqencoste),
                                     encoste.vagoes ? static_cast<int>(encoste.vagoes->size()) : 0,
                                     dataDoCartao(encoste.dtencoste)});
    return cartoes;
}

bool EncosteMultiencosteTela::processando() const
{
    return m_acao->ocupada() || aEspera();
}

int EncosteMultiencosteTela::seqFormulario() const
{
    // An edited berthing keeps its number and a new one follows the count: with three berthings
    // the form shows 4. corpo() numbers by the same rule.
    return m_editado ? static_cast<int>(m_editado->seqencoste) : static_cast<int>(m_encostes.size()) + 1;
}

void EncosteMultiencosteTela::setUltimoEncoste(bool ultimo)
{
    definirPropriedade(this, m_ultimoEncoste, ultimo, &EncosteMultiencosteTela::changed);
}

void EncosteMultiencosteTela::abrir()
{
    // Without a login there is nobody to ask (a screen loaded on its own).
    if (!logado())
        return;
    carregarEncostes();
}

void EncosteMultiencosteTela::carregarEncostes()
{
    carregarAEspera(u"encostes da viagem"_s, [this] { return getEncostes(); });
}

QCoro::Task<> EncosteMultiencosteTela::getEncostes()
{
    const EntregaAoDono entrega(this, lcEncosteMultiencoste, u"berthings of the trip"_s, m_carga,
                                u"a newer load took over"_s);
    std::optional<Carregado<QList<EncosteMultiencosteModel>>> encostes
        = co_await entrega(m_api.tallyMultiencoste().getEncostesMultiencoste(m_viagem.id.value_or(0)));
    // Empty when the screen is gone or a newer load took over. A lookup that failed does arrive,
    // and is dealt with below.
    if (!encostes)
        co_return;
    // Never a trip without berthings for a lookup that failed: the list stays as it was, the clerk is told, and
    // a new berthing (numbered after them) waits until they load.
    exigirCarga(*encostes, "the trip's berthings");
    m_encostes = std::move(*encostes);
    Q_EMIT changed();
}

void EncosteMultiencosteTela::abrirEncoste(int posicao)
{
    if (posicao < 0 || posicao >= m_encostes.size())
        return;
    // The berthing is copied into the lambda, so a reload that replaces m_encostes while the form
    // opens does not affect it.
    m_acao->executar(u"abrir encoste"_s, [this, encoste = m_encostes.at(posicao)] { return abrirFormulario(encoste); });
}

void EncosteMultiencosteTela::novoEncoste()
{
    m_acao->executar(u"novo encoste"_s, [this] { return abrirFormulario(std::nullopt); });
}

QCoro::Task<> EncosteMultiencosteTela::abrirFormulario(std::optional<EncosteMultiencosteModel> encoste)
{
    const EntregaAoDono entrega(this, lcEncosteMultiencoste, u"berthing form"_s);
    // A new berthing is numbered from the list's size, so the list must have loaded first; an
    // existing one already has its number.
    if (!encoste) {
        const std::optional<bool> carregados = co_await entrega(cargaGarantida());
        if (!carregados || !*carregados)
            co_return;
    }
    // A copy, because getVagoes consumes its argument and the wagons are needed again to mark the
    // chosen ones.
    QList<VagaoEncosteMultiencoste> seus
        = encoste && encoste->vagoes ? *encoste->vagoes : QList<VagaoEncosteMultiencoste>();
    // The options have to be in place before the selection, which is made of positions in
    // m_opcoes.
    if (!co_await entrega(getVagoes(std::move(seus))))
        co_return;
    QList<int> escolhidos;
    if (encoste && encoste->vagoes) {
        for (const VagaoEncosteMultiencoste &vagao : std::as_const(*encoste->vagoes)) {
            if (const qsizetype posicao = m_opcoes.indexOf(opcaoDe(vagao)); posicao >= 0)
                escolhidos.append(static_cast<int>(posicao));
        }
    }
    m_vagoes->definir(escolhidos);
    // Moved only after its wagons were read above. The form's state changes from here on, so a
    // failed or dropped load leaves the list on display.
    m_editado = std::move(encoste);
    m_ultimoEncoste = m_editado && m_editado->ultimoencoste == 1;
    m_modoFormulario = true;
    Q_EMIT changed();
}

QCoro::Task<> EncosteMultiencosteTela::getVagoes(QList<VagaoEncosteMultiencoste> extras)
{
    const EntregaAoDono entrega(this, lcEncosteMultiencoste, u"free wagons of the trip"_s);
    const std::optional<QList<NfxmlTallyViagemModel>> livres
        = co_await entrega(m_api.tally().getVagoes(m_viagem.id.value_or(0)));
    if (!livres)
        co_return;
    QList<OpcaoVagao> opcoes;
    for (const NfxmlTallyViagemModel &nota : *livres)
        opcoes.append(OpcaoVagao{nota.placavagao, nota.id.value_or(0)});
    // The opened berthing's own wagons are in no free list: they are offered after the free ones.
    for (const VagaoEncosteMultiencoste &vagao : extras) {
        // A wagon that is already among the options is not offered twice.
        if (const OpcaoVagao opcao = opcaoDe(vagao); !opcoes.contains(opcao))
            opcoes.append(opcao);
    }
    QStringList placas;
    // An option without a plate still gets an entry, an empty one, so that a position in the texts
    // points to the same place in m_opcoes.
    for (const OpcaoVagao &opcao : std::as_const(opcoes))
        placas.append(opcao.placa.value_or(QString()));
    m_opcoes = std::move(opcoes);
    m_vagoes->mostrar(std::move(placas));
    Q_EMIT changed();
}

void EncosteMultiencosteTela::voltarParaLista()
{
    if (!m_modoFormulario)
        return;
    // Just the mode changes: the edited berthing and the selection stay until abrirFormulario or
    // clearForm replaces them.
    m_modoFormulario = false;
    Q_EMIT changed();
}

void EncosteMultiencosteTela::verifyAllCampos()
{
    if (m_vagoes->escolhidos().isEmpty()) {
        mostrarErro(m_editado ? tr3(u"Selecione ao menos um vagão para atualizar o encoste"_s,
                                    u"Seleccione al menos un vagón para actualizar el atraque"_s,
                                    u"Select at least one wagon to update berthing"_s)
                              : tr3(u"Selecione ao menos um vagão para criar um encoste"_s,
                                    u"Seleccione al menos un vagón para crear un atraque"_s,
                                    u"Select at least one wagon to create a berthing"_s));
        return;
    }
    // Under the overlay: a second tap must not send the berthing twice. An unreadable answer on the way
    // sends nothing more and says so.
    m_acao->executar(
        u"enviar encoste"_s, [this] { return enviar(); }, [this] { mostrarErro(textoFalhaGeral()); });
}

// Reads the form and the list as they are at the call, so enviar builds the body again after each
// reload to get the new number.
Json EncosteMultiencosteTela::corpo() const
{
    Json vagoes = Json::array();
    for (const int posicao : m_vagoes->escolhidos()) {
        const OpcaoVagao &opcao = m_opcoes.at(posicao);
        // A wagon without a plate is sent with a JSON null, not with an empty text.
        vagoes.push_back(
            Json{{"placa", opcao.placa ? Json(opcao.placa->toStdString()) : Json(nullptr)}, {"idnota", opcao.idnota}});
    }
    Json corpo = Json::object();
    // Zero stands for a berthing that has no id yet.
    corpo["id"] = m_editado ? m_editado->id : 0;
    corpo["idviagem"] = m_viagem.id.value_or(0);
    // An update sends the original berthing date back unchanged; a new berthing takes the clock's
    // time.
    corpo["dtencoste"] = (m_editado ? m_editado->dtencoste : m_relogio().toIsoString()).toStdString();
    corpo["seqencoste"] = m_editado ? m_editado->seqencoste : qint64(m_encostes.size()) + 1;
    corpo["ultimoencoste"] = m_ultimoEncoste ? 1 : 0;
    corpo["vagoes"] = std::move(vagoes);
    corpo["usuario"] = username().toStdString();
    return corpo;
}

QCoro::Task<> EncosteMultiencosteTela::enviar()
{
    const EntregaAoDono entrega(this, lcEncosteMultiencoste, u"berthing send"_s);
    Api &api = m_api;
    Json corpo = this->corpo();
    const qint64 idViagem = m_viagem.id.value_or(0);
    // A berthing still out on the trip (a screen left meanwhile) takes a number: the list is read again once it
    // has ended, and a new berthing numbered after it. From here to the answer this one is out in its turn,
    // whatever becomes of the screen.
    OperacoesEmCurso &emCurso = OperacoesEmCurso::doCliente(api);
    const OperacoesEmCurso::Registro viagem = OperacoesEmCurso::viagem(idViagem);
    // Repeated because another operation may have begun during the reload. With three berthings
    // listed and a fourth still being sent, the body first says 4; after the wait and the reload
    // it says 5.
    while (co_await emCurso.aguardar(viagem)) {
        if (!co_await entrega(getEncostes()))
            co_return;
        corpo = this->corpo();
    }
    // Nothing is awaited between the last check of the loop and this mark, so no other send on
    // this thread can slip in between. The local pointer holds the mark until the coroutine ends,
    // early returns included.
    const std::shared_ptr<OperacoesEmCurso::Marca> emCursoAte
        = emCurso.marcar({viagem}, m_editado ? u"berthing update"_s : u"berthing insert"_s);
    const std::optional<QList<ViagemTallyModel>> viagens = co_await entrega(api.tally().getViagembyID(idViagem));
    if (!viagens)
        co_return;
    if (viagens->isEmpty()) {
        mostrarErro(textoFalhaGeral());
        co_return;
    }
    // A missing start and an empty one both count as a trip that has not begun.
    if (viagens->constLast().dtiniciooperacao.value_or(QString()).isEmpty()) {
        mostrarErro(tr3(u"Viagem ainda não inicializada"_s, u"El viaje aún no ha sido iniciado"_s,
                        u"Trip has not started yet"_s));
        co_return;
    }
    const std::optional<Carregado<std::optional<PosicionamentoMultiencosteModel>>> posicionamento
        = co_await entrega(api.tallyMultiencoste().getPosicionamentoMultiencosteByViagem(QString::number(idViagem)));
    if (!posicionamento)
        co_return;
    // A failed lookup gets its own message, so it is not mistaken for a trip without a
    // positioning.
    if (posicionamento->falhou()) {
        mostrarErro(textoFalhaAoCarregar());
        co_return;
    }
    // A record with no id, or with id 0, counts as no positioning.
    if (!*posicionamento || (*posicionamento)->id.value_or(0) == 0) {
        mostrarErro(tr3(u"Viagem não possui data de posicionamento"_s, u"El viaje no tiene fecha de posicionamiento"_s,
                        u"Trip has no positioning date"_s));
        co_return;
    }
    // Fixed before the send, so that the messages after the wait match the call that was made.
    const bool novo = !m_editado;
    ApiTallyMultiencoste &tally = api.tallyMultiencoste();
    // Only one branch is evaluated, so the body is moved once.
    QCoro::Task<RespostaHttp> envio = novo ? tally.postAddEncosteMultiencoste(std::move(corpo))
                                           : tally.putUpdateEncosteMultiencoste(std::move(corpo));
    const std::optional<RespostaHttp> resposta = co_await entrega(std::move(envio));
    if (!resposta)
        co_return;
    const QString texto = Api::textoDaResposta(*resposta).value_or(QString());
    // A success status with a text other than "OK" is a refusal too. The form stays filled in, so
    // the clerk can correct it and send again.
    if (!resposta->sucesso() || texto != u"OK") {
        qCWarning(lcEncosteMultiencoste) << "berthing refused:" << texto;
        mostrarErro(
            (novo ? tr3(u"Erro ao criar encoste: "_s, u"Error al crear atraque: "_s, u"Error creating berthing: "_s)
                  : tr3(u"Erro ao atualizar encoste: "_s, u"Error al actualizar atraque: "_s,
                        u"Error updating berthing: "_s))
            + texto);
        co_return;
    }
    mostrarSucesso(
        novo ? tr3(u"Encoste criado com sucesso"_s, u"Atraque creado con éxito"_s, u"Berthing created successfully"_s)
             : tr3(u"Encoste atualizado com sucesso"_s, u"Atraque actualizado con éxito"_s,
                   u"Berthing updated successfully"_s));
    // Cleared on success alone, which brings the list back into view before it is reloaded.
    clearForm();
    // The list is read again under the same overlay.
    carregarEncostes();
}

void EncosteMultiencosteTela::clearForm()
{
    m_editado.reset();
    m_vagoes->definir({});
    m_ultimoEncoste = false;
    m_modoFormulario = false;
    Q_EMIT changed();
}

} // namespace dromik

#include "moc_encoste_multiencoste_tela.cpp"
