/*
 * Collects an occurrence's type, date-time and observation and sends them for the trip. abrir
 * loads the types into m_tipos, and the drop-down then reads them from there without asking the
 * server. On the register press the base class uses primeiraFalha first and registrar after it.
 * registrar fixes the body, checks the trip and its positioning, and only then posts. A refusal is
 * shown in the base's dialog and leaves the form filled; an accepted occurrence empties it.
 */
#include "ocorrencia_multiencoste_tela.h"

#include "Interfaces/record/json.h"
#include "api/api.h"
#include "api/api_pessoas.h"
#include "api/api_tally_multiencoste.h"
#include "class/sessao_usuario.h"
#include "components/carga_e_envio/carregador_api.h"
#include "localization/tr3.h"
#include "servicos.h"
#include "utils/carregado.h"
#include "utils/entrega_ao_dono.h"
#include "utils/iso_date_time.h"
#include "utils/propriedade.h"
#include "utils/resultado_acao.h"

#include <QLoggingCategory>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace dromik {

Q_LOGGING_CATEGORY(lcOcorrenciaMultiencoste, "dromik.tally.ocorrenciamultiencoste")

namespace {

EntradaDropdown entradaDe(const TipoOcorrenciaEscolha &tipo)
{
    EntradaDropdown entrada;
    entrada.titulo = tipo.descricao.value_or(QString());
    entrada.textoFiltro = entrada.titulo;
    // Id and description together form the key because types without an id share 0: "0 Chuva" and
    // "0 Vento" stay apart.
    entrada.chave = QString::number(tipo.id) + u' ' + entrada.titulo;
    return entrada;
}

// A type the list cannot offer (an id that is no integer, a description that is no text) spoils the reply.
TipoOcorrenciaEscolha tipoDe(const Json &objeto)
{
    if (!objeto.is_object())
        throw std::runtime_error("occurrence type is not an object");
    TipoOcorrenciaEscolha tipo;
    // A missing or null id leaves 0, and a missing or null description stays absent; neither
    // spoils the reply. A number written as 7.0 is not an integer and does.
    if (const auto id = objeto.find("id"); id != objeto.end() && !id->is_null()) {
        if (!id->is_number_integer())
            throw std::runtime_error("occurrence type id is not an integer");
        tipo.id = id->get<qint64>();
    }
    if (const auto descricao = objeto.find("descricao"); descricao != objeto.end() && !descricao->is_null()) {
        if (!descricao->is_string())
            throw std::runtime_error("occurrence type description is not text");
        tipo.descricao = QString::fromStdString(descricao->get<std::string>());
    }
    return tipo;
}

} // namespace

// Takes the services of the process and a real timer; the other constructor lets the caller supply
// both.
OcorrenciaMultiencosteTela::OcorrenciaMultiencosteTela(QObject *parent)
    : OcorrenciaMultiencosteTela(Servicos::doProcesso(), std::make_unique<TemporizadorQt>(), parent)
{ }

OcorrenciaMultiencosteTela::OcorrenciaMultiencosteTela(const Servicos &servicos,
                                                       std::unique_ptr<Temporizador> temporizador, QObject *parent)
    : FormularioMultiencoste(servicos, std::move(temporizador), parent)
    , m_tipo(this)
{
    m_tipo.setDescricao(&entradaDe);
    m_tipo.controlador()->setFiltroLocal(true);
    // The loader hands over m_tipos as it is when asked, so the list is empty until the load has
    // finished. The search text is ignored because the drop-down filters locally.
    m_tipo.setCarregador([this](QString, qsizetype) { return listaPronta(m_tipos); });
}

void OcorrenciaMultiencosteTela::setObservacao(const QString &observacao)
{
    definirPropriedade(this, m_observacao, observacao, &OcorrenciaMultiencosteTela::changed);
}

void OcorrenciaMultiencosteTela::setDataOcorrencia(const QDateTime &data)
{
    if (trocarMomento(m_data, data))
        Q_EMIT changed();
}

void OcorrenciaMultiencosteTela::abrir()
{
    // Without a login there is nobody to ask (a screen loaded on its own).
    if (!m_sessao || !m_sessao->token())
        return;
    // Runs under the base's busy flag, so the form is held until the types have arrived or failed.
    carregar(u"tipos de ocorrência"_s, [this] { return getTipoOcorrencias(); });
}

QCoro::Task<> OcorrenciaMultiencosteTela::getTipoOcorrencias()
{
    const GuardaResposta guarda(this);
    // Types gather in a local list, so one bad entry leaves m_tipos untouched instead of half
    // filled.
    QList<TipoOcorrenciaEscolha> tipos;
    try {
        const QList<Json> objetos = co_await m_api.pessoas().getTipoOcorrencia();
        for (const Json &objeto : objetos)
            tipos.append(tipoDe(objeto));
    } catch (const std::exception &e) {
        // The failure ends here: it is logged, no dialog opens, and the clerk finds the list as it
        // was before.
        qCWarning(lcOcorrenciaMultiencoste) << "Erro ao buscar tipo ocorrencias:" << e.what();
        co_return;
    }
    // m_tipos is a member, so after the wait it is written only while the guard still holds.
    if (guarda)
        m_tipos = std::move(tipos);
}

QString OcorrenciaMultiencosteTela::primeiraFalha() const
{
    // registrar relies on this check, because it reads the type without testing it again.
    if (!tipo())
        return tr3(u"Selecione um Tipo de Ocorrência"_s, u"Seleccione un Tipo de Ocurrencia"_s,
                   u"Select an Occurrence Type"_s);
    if (!m_data.isValid())
        return tr3(u"Insira a Data/Hora da Ocorrência"_s, u"Ingrese la Fecha/Hora de la Ocurrencia"_s,
                   u"Enter Occurrence Date/Time"_s);
    return {};
}

QCoro::Task<> OcorrenciaMultiencosteTela::registrar()
{
    const EntregaAoDono entrega(this, lcOcorrenciaMultiencoste, u"occurrence record"_s);
    // The body as the form stands when the clerk taps, before the two lookups.
    Json ocorrencia = Json::object();
    // A trip without an id is sent as 0, both here and in the positioning lookup.
    ocorrencia["idviagem"] = m_viagem.id.value_or(0);
    ocorrencia["idtipoocorrencia"] = tipo()->id;
    ocorrencia["observacao"] = m_observacao.toStdString();
    ocorrencia["dtocorrencia"] = IsoDateTime::fromQDateTime(m_data).toIsoString().toStdString();
    ocorrencia["usuario"] = username().toStdString();

    // Three outcomes: no value ends the registration silently, a text is the refusal to show, and
    // an empty text lets it go on.
    const std::optional<QString> falhaViagem = co_await entrega(falhaDaViagem());
    if (!falhaViagem)
        co_return;
    if (!falhaViagem->isEmpty()) {
        showAlertError(*falhaViagem);
        co_return;
    }
    Api &api = m_api;
    const std::optional<Carregado<std::optional<PosicionamentoMultiencosteModel>>> posicionamento = co_await entrega(
        api.tallyMultiencoste().getPosicionamentoMultiencosteByViagem(QString::number(m_viagem.id.value_or(0))));
    if (!posicionamento)
        co_return;
    // A failed lookup is kept apart from a trip without positioning, so the clerk is not told that
    // a date is missing when the server could not be read.
    if (posicionamento->falhou()) {
        showAlertError(textoFalhaAoCarregar());
        co_return;
    }
    // No record and a record with id 0 or none both mean that there is no positioning.
    if (!*posicionamento || (*posicionamento)->id.value_or(0) == 0) {
        showAlertError(tr3(u"Viagem não possui data de posicionamento"_s, u"Viaje no tiene fecha de posicionamiento"_s,
                           u"Voyage has no positioning date"_s));
        co_return;
    }
    // Set only once the checks have passed, so an exception while posting is told as a
    // registration error. The refusal below uses the same prefix.
    m_prefixoFalha = tr3(u"Erro ao registrar Ocorrência: "_s, u"Error al registrar Ocurrencia: "_s,
                         u"Error registering Occurrence: "_s);
    const std::optional<RespostaHttp> resposta
        = co_await entrega(api.tallyMultiencoste().postAddOcorrenciaMultiencoste(ocorrencia));
    if (!resposta)
        co_return;
    const QString texto = Api::textoDaResposta(*resposta).value_or(QString());
    // Only the exact text "OK" is a success. Any other answer is shown after the prefix, and a
    // reply without text shows the prefix alone.
    if (texto != u"OK") {
        qCWarning(lcOcorrenciaMultiencoste) << "occurrence refused:" << texto;
        showAlertError(m_prefixoFalha + texto);
        co_return;
    }
    // With false the dialog keeps its "Ok" button and waits for the clerk.
    showAlertSuccess(tr3(u"Ocorrência registrada com sucesso"_s, u"Ocurrencia registrada con éxito"_s,
                         u"Occurrence registered successfully"_s),
                     false);
    // Emptied only after a success: since each press sends a new occurrence, the next one needs a
    // type and a date again.
    clearForm();
}

void OcorrenciaMultiencosteTela::clearForm()
{
    // The fields are emptied first and signalled once, so whoever listens to changed sees the
    // whole form empty.
    m_tipo.limparEscolha();
    m_observacao.clear();
    m_data = QDateTime();
    Q_EMIT changed();
}

} // namespace dromik

#include "moc_ocorrencia_multiencoste_tela.cpp"
