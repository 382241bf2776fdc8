/*
 * Carries a form from the tap to the answer: it checks the fields, sends the record under a single
 * busy action and reports through one dialog. Loads and sends share m_acao, so processando()
 * covers both. The dialog's texts, its open flag and the timer that closes it are changed together
 * by abrirDialogo() and fecharDialogo(), and each new dialog replaces the one before.
 */
#include "formulario_multiencoste.h"

#include "api/api.h"
#include "api/api_tally.h"
#include "class/sessao_usuario.h"
#include "localization/app_localizations.h"
#include "localization/tr3.h"
#include "servicos.h"
#include "utils/acao_ocupada.h"
#include "utils/resultado_acao.h"

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace dromik {

FormularioMultiencoste::FormularioMultiencoste(const Servicos &servicos, std::unique_ptr<Temporizador> temporizador,
                                               QObject *parent)
    : EscolhaTally(servicos, parent)
    , m_acao(new AcaoOcupada(this))
    , m_temporizador(std::move(temporizador))
{
    connect(m_acao, &AcaoOcupada::ocupadaChanged, this, &FormularioMultiencoste::processandoChanged);
}

FormularioMultiencoste::~FormularioMultiencoste()
{
    // The timer's callback holds this, so the wait must not outlive the form. The timer is used
    // without a null check throughout: the constructor has to be given one.
    m_temporizador->parar();
}

bool FormularioMultiencoste::processando() const
{
    return m_acao->ocupada();
}

void FormularioMultiencoste::verifyAllCampos()
{
    // Under the overlay: a second tap must not send the record twice.
    if (processando())
        return;
    // An empty text means that no field failed; otherwise the first failure is shown and nothing
    // is sent.
    if (const QString falha = primeiraFalha(); !falha.isEmpty()) {
        showAlertError(falha);
        return;
    }
    // Cleared before each send, since the failure handler reads it only when it runs and would
    // otherwise show the prefix of an earlier attempt.
    m_prefixoFalha.clear();
    // The clerk asked: a failure on the way must reach a dialog, and the form keeps its values.
    m_acao->executar(
        QString::fromLatin1(metaObject()->className()), [this] { return registrar(); },
        [this] { showAlertError(m_prefixoFalha + textoFalhaGeral()); });
}

bool FormularioMultiencoste::trocarMomento(QDateTime &momento, const QDateTime &novo)
{
    const QDateTime local = novo.isValid() ? novo.toLocalTime() : QDateTime();
    // Equality compares instants, not zones: 12:00 UTC against a stored 09:00 at UTC-3 is no
    // change and returns false. Validity is compared as well, so an invalid value clears a valid
    // one and counts as a change.
    if (local == momento && local.isValid() == momento.isValid())
        return false;
    momento = local;
    return true;
}

bool FormularioMultiencoste::carregar(QString nome, std::function<QCoro::Task<>()> tarefa)
{
    // Given no failure handler, unlike the send above, so a failure here opens no dialog from this
    // class.
    return m_acao->executar(std::move(nome), std::move(tarefa));
}

QCoro::Task<QString> FormularioMultiencoste::falhaDaViagem()
{
    const QList<ViagemTallyModel> viagens = co_await m_api.tally().getViagembyID(m_viagem.id.value_or(0));
    // An empty result means that the trip may go on, so a trip that was not found must return a
    // text of its own. With several entries only the last one decides.
    if (viagens.isEmpty())
        co_return textoFalhaGeral();
    if (viagens.constLast().dtiniciooperacao.value_or(QString()).isEmpty())
        co_return tr3(u"Viagem ainda não inicializada"_s, u"Viaje aún no iniciada"_s, u"Voyage not yet started"_s);
    co_return QString();
}

void FormularioMultiencoste::showAlertError(const QString &texto)
{
    abrirDialogo(textosDoDromik().errorLabel(), texto, u"Ok"_s);
}

void FormularioMultiencoste::showAlertSuccess(const QString &texto, bool fechaSozinho)
{
    abrirDialogo(textosDoDromik().successLabel(), texto, fechaSozinho ? QString() : u"Ok"_s);
    // Has to come after abrirDialogo(), which stops the timer and would cancel this wait.
    if (fechaSozinho)
        m_temporizador->iniciar(esperaSucesso, [this] { fecharDialogo(); });
}

void FormularioMultiencoste::abrirDialogo(QString titulo, QString texto, QString botao)
{
    // A dialog that takes the place of a self-closing one is not closed by its wait.
    m_temporizador->parar();
    m_titulo = std::move(titulo);
    m_texto = std::move(texto);
    m_botao = std::move(botao);
    m_dialogoAberto = true;
    // Emitted last, when all four fields agree, and also when a dialog was already open, so that
    // its new texts are read.
    Q_EMIT dialogoChanged();
}

void FormularioMultiencoste::fecharDialogo()
{
    m_temporizador->parar();
    // Closing twice, by hand and by the timer, emits dialogoChanged() only once.
    if (!m_dialogoAberto)
        return;
    m_dialogoAberto = false;
    Q_EMIT dialogoChanged();
}

} // namespace dromik

#include "moc_formulario_multiencoste.cpp"
