/*
 * Takes a confirmed code from the unit field to its handled reply. The field calls ler(), which
 * raises the busy flag and hands the code to the variant; lerPelaEstrada() then waits for the
 * load, has the read checked and prepared, and puts the send in m_fila. The variant supplies the
 * checks, texts, policy and send, while this class keeps the order and shows the outcome. After a
 * wait, an empty result from `entrega` means the screen is gone, and the coroutine ends without
 * touching members.
 */
#include "tela_de_leitura.h"

#include "api/api_errors.h"
#include "components/carga_e_envio/estado_carga.h"
#include "components/entrada/politica_de_entrada.h"
#include "components/leitura/unit_input_controller.h"
#include "components/porta/ui_port.h"
#include "localization/app_localizations.h"
#include "servicos.h"
#include "utils/acao_ocupada.h"
#include "utils/entrega_ao_dono.h"
#include "utils/resultado_acao.h"

#include <QLoggingCategory>

using namespace Qt::StringLiterals;

namespace dromik {

namespace {

Q_LOGGING_CATEGORY(lcLeitura, "dromik.leitura")

} // namespace

TelaDeLeitura::Verificacao TelaDeLeitura::naoPertence(std::function<bool(const QString &)> pertence, Texto texto)
{
    // The test is turned round: `pertence` says what may pass, a row says what is refused.
    return {.recusa = [pertence = std::move(pertence)](const Leitura &leitura) { return !pertence(leitura.codigo); },
            .texto = std::move(texto)};
}

TelaDeLeitura::Verificacao TelaDeLeitura::jaLida(std::function<bool(const QString &)> lida, Texto texto)
{
    return {.recusa = [lida = std::move(lida)](const Leitura &leitura) { return lida(leitura.codigo); },
            .texto = std::move(texto)};
}

TelaDeLeitura::Verificacao TelaDeLeitura::semSaldo(std::function<bool()> esgotado, Texto texto)
{
    return {.recusa = [esgotado = std::move(esgotado)](const Leitura &) { return esgotado(); },
            .texto = std::move(texto)};
}

std::optional<QString> TelaDeLeitura::primeiraRecusa(const QList<Verificacao> &tabela, const Leitura &leitura)
{
    // Row order decides the message: a code refused by both the first and the second row gets the
    // first one's text, and the second is not even asked.
    for (const Verificacao &linha : tabela)
        if (linha.recusa(leitura))
            return linha.texto();
    return std::nullopt;
}

TelaDeLeitura::TelaDeLeitura(const Servicos &servicos, VarianteDeLeitura &variante, QObject *parent)
    : TelaDeLeitura(servicos, new UnitInputController(servicos), variante, parent)
{ }

TelaDeLeitura::TelaDeLeitura(const Servicos &servicos, bool mascara, VarianteDeLeitura &variante, QObject *parent)
    : TelaDeLeitura(servicos, new UnitInputController(mascara, servicos.ui), variante, parent)
{ }

TelaDeLeitura::TelaDeLeitura(const Servicos &servicos, UnitInputController *unit, VarianteDeLeitura &variante,
                             QObject *parent)
    : QObject(parent)
    , m_variante(variante)
    , m_ui(servicos.ui)
    , m_unit(unit)
    // Counted: a read from the field and the accepted reads of the road each hold it up while they run.
    , m_lendo(new AcaoOcupada(this, AcaoOcupada::Sobreposicao::contada))
    , m_fila(new FilaSerial(this))
    , m_medidor(servicos.relogio)
{
    // The public constructors create the field without a parent; from here on this object owns it.
    m_unit->setParent(this);
    m_unit->setAoMudar([this](const QString &) { editado(); });
    // Asked once, during construction, so the variant must already be able to answer. With no
    // confirm callback the field keeps its code instead of handing it over and clearing itself.
    if (!m_variante.politicaDeLeitura().guardarParaFormulario)
        m_unit->setAoConfirmar([this](QString codigo) { return ler(std::move(codigo)); });
    connect(m_unit, &UnitInputController::textChanged, this,
            [this](const QString &texto) { m_medidor.registrarTexto(texto, PoliticaDeEntrada::momentoDaTecla()); });
    connect(m_lendo, &AcaoOcupada::ocupadaChanged, this, &TelaDeLeitura::lendoChanged);
}

bool TelaDeLeitura::lendo() const
{
    return m_lendo->ocupada();
}

GuardaResposta TelaDeLeitura::guarda()
{
    // A variant with a generation of its own must advance it itself: novaEscolha() moves only
    // m_escolha.
    const GeracaoEscolha *escolha = m_variante.escolhaDaLeitura();
    return GuardaResposta(this, escolha ? escolha : &m_escolha);
}

void TelaDeLeitura::editado()
{
    // The field's own rewrite runs no change callback, so it cannot come back here.
    m_unit->reescrever(m_unit->text().toUpper());
    m_variante.aoEditarUnit();
    Q_EMIT focoNaUnit();
}

QCoro::Task<> TelaDeLeitura::ler(QString codigo)
{
    if (lendo()) {
        m_variante.aoRecusarOcupada(codigo);
        co_return;
    }
    // The flag comes down before this completes: the field hands its next code only then, so a code it
    // queued meanwhile is read, never refused as busy.
    std::function<QCoro::Task<>()> leitura = [this, codigo] { return m_variante.lerCodigo(*this, codigo); };
    QString nome = u"unit read"_s;
    co_await m_lendo->aguardar(std::move(nome), std::move(leitura));
}

QCoro::Task<bool> TelaDeLeitura::cargaPronta()
{
    EstadoCarga *carga = m_variante.cargaDaLeitura();
    if (!carga)
        co_return true;
    const EntregaAoDono entrega(this, lcLeitura, u"the load the reads are checked against"_s);
    // Taken before the wait, so that afterwards it tells whether the choice changed meanwhile.
    const GuardaResposta daEscolha = guarda();
    const std::optional<bool> pronta = co_await entrega(carga->garantir());
    if (!pronta)
        co_return false;
    // A load that a new choice took over did not fail: the read belongs to the choice it was made under, and is
    // refused aloud for what it is, never dropped unseen.
    if (!*pronta)
        recusar(daEscolha.atual() ? textoFalhaAoCarregar() : textosDoDromik().readDiscardedSelectionChangedMessage());
    co_return *pronta;
}

QCoro::Task<> TelaDeLeitura::lerPelaEstrada(QString codigo)
{
    const EntregaAoDono entrega(this, lcLeitura, u"read of %1"_s.arg(codigo));
    // The meter first: the read's time is used up even when the read is refused below.
    const bool digitada = m_medidor.foiDigitada(codigo, MedidorLeituraUnit::limitePadraoMs);
    const std::optional<bool> pronta = co_await entrega(cargaPronta());
    if (!pronta)
        co_return;
    // cargaPronta() has already told the clerk why; only the variant's closing step is left.
    if (!*pronta) {
        m_variante.aoTerminarLeitura();
        co_return;
    }
    const VarianteDeLeitura::Politica politica = m_variante.politicaDeLeitura();

    // Stays empty when the read is refused or dropped, and the queue is then skipped.
    FilaSerial::Trabalho trabalho;
    if (politica.ordem == VarianteDeLeitura::Ordem::UmaPorVez && m_fila->pendentes() > 0) {
        recusar(m_variante.textosDaLeitura().ocupada);
    } else if (politica.prepararNaVez || politica.consultar) {
        // Checked only when its turn comes: if A is still being sent when B is read, B is checked
        // after A is done, and its guard is taken then too.
        trabalho = [this, codigo, digitada] { return prepararEEnviar(codigo, digitada); };
    } else {
        // Checked and prepared now, under the present choice; only the finished send waits in the
        // queue.
        const Leitura leitura{.codigo = codigo, .digitada = digitada, .guarda = guarda()};
        if (std::optional<Envio> envio = preparar(leitura))
            trabalho = [this, leitura, envio = std::move(*envio)] { return enviar(leitura, envio); };
    }
    if (trabalho) {
        // Up while the accepted read waits for its turn and is sent.
        const auto passo = m_lendo->passo();
        if (!co_await entrega(m_fila->executar(std::move(trabalho))))
            co_return;
    }
    // Reached by refused and dropped reads as well as sent ones, but not once the screen is gone.
    m_variante.aoTerminarLeitura();
}

std::optional<TelaDeLeitura::Envio> TelaDeLeitura::preparar(const Leitura &leitura)
{
    // The variant prepares a send only for a read that passed its checks.
    if (const std::optional<QString> recusa = m_variante.verificarLeitura(leitura)) {
        recusar(*recusa);
        return std::nullopt;
    }
    Envio envio = m_variante.prepararLeitura(leitura);
    // A send left empty is the variant's way to drop the read; nothing is shown here.
    if (!envio.enviar)
        return std::nullopt;
    return envio;
}

QCoro::Task<> TelaDeLeitura::prepararEEnviar(QString codigo, bool digitada)
{
    const EntregaAoDono entrega(this, lcLeitura, u"check of the read of %1"_s.arg(codigo));
    const Leitura leitura{.codigo = std::move(codigo), .digitada = digitada, .guarda = guarda()};
    if (m_variante.politicaDeLeitura().consultar) {
        // Watches the screen alone, not the choice. It is needed when the lookup throws, since
        // `entrega` then returns nothing that tells whether the screen is still there.
        const GuardaResposta dono(this);
        // Named: g++ 12 mishandles temporaries inside a co_await expression.
        QCoro::Task<std::optional<QString>> consulta = m_variante.consultarLeitura(leitura);
        // Two levels: the outer one is empty when the screen is gone, the inner one when the
        // lookup lets the read pass. A text inside is the refusal.
        std::optional<std::optional<QString>> recusa;
        bool ilegivel = false;
        try {
            recusa = co_await entrega(std::move(consulta));
        } catch (const std::exception &e) {
            // Other errors go on to the caller; only an unreadable answer becomes a refusal here.
            if (!respostaIlegivel(e))
                throw;
            qCWarning(lcLeitura) << "lookup of" << leitura.codigo << "unreadable:" << e.what();
            ilegivel = true;
        }
        // An answer that does not read is a failed lookup, as a server error is: refused aloud, never dropped
        // in silence.
        if (ilegivel) {
            if (!dono)
                co_return;
            recusa = std::optional<QString>(textoFalhaAoCarregar());
        }
        if (!recusa)
            co_return;
        if (*recusa) {
            recusar(**recusa);
            co_return;
        }
    }
    // The variant's own checks come after the lookup, so they see the state as it is once the
    // answer has arrived.
    if (std::optional<Envio> envio = preparar(leitura))
        co_await enviar(leitura, std::move(*envio));
}

void TelaDeLeitura::recusar(const QString &texto)
{
    // Without a port the read is still refused, only silently.
    if (!m_ui)
        return;
    const VarianteDeLeitura::Politica politica = m_variante.politicaDeLeitura();
    if (politica.aviso == VarianteDeLeitura::Aviso::ToastComAlerta)
        m_ui->alertarComToastFalha(texto, politica.duracaoToastsMs);
    else if (politica.aviso == VarianteDeLeitura::Aviso::Dialogo)
        m_ui->alertar(m_variante.textosDaLeitura().tituloFalha, texto);
    else
        m_ui->toastFalha(texto, politica.duracaoToastsMs);
}

QCoro::Task<> TelaDeLeitura::mostrarRecusa(QString resposta)
{
    // For the server's refusals, where recusar() serves those made on this side. Only the dialog
    // with esperarRecusa suspends; the other notices let the caller go on at once.
    if (!m_ui)
        co_return;
    const VarianteDeLeitura::Politica politica = m_variante.politicaDeLeitura();
    const Textos texto = m_variante.textosDaLeitura();
    if (politica.aviso == VarianteDeLeitura::Aviso::ToastComAlerta)
        m_ui->alertarComToastFalha(texto.prefixoRecusa + resposta, politica.duracaoToastsMs);
    else if (politica.aviso == VarianteDeLeitura::Aviso::Toast)
        m_ui->alertarEmToast(texto.prefixoRecusa + resposta);
    else if (politica.esperarRecusa)
        // Waited for: the next read goes only once the clerk has seen this one refused.
        co_await m_ui->alertarEEsperar(texto.tituloFalha, texto.prefixoRecusa + resposta);
    else
        m_ui->alertar(texto.tituloFalha, texto.prefixoRecusa + resposta);
}

QCoro::Task<> TelaDeLeitura::enviar(Leitura leitura, Envio envio)
{
    // `leitura` and `envio` are copies held in this frame, so the callbacks stay alive through the
    // waits below.
    const EntregaAoDono entrega(this, lcLeitura, u"answer to the read of %1"_s.arg(leitura.codigo));
    UiPort *ui = m_ui;
    const std::optional<QString> enviada = co_await entrega(envio.enviar());
    if (!enviada)
        co_return;
    QString resposta = *enviada;

    // One second try at most. Its answer replaces the first: if accepted, the read goes on as a
    // success; if refused, it is shown as a refusal. An empty inner answer ends the read with no
    // notice from here.
    if (!m_variante.leituraAceita(resposta) && envio.reenviar) {
        const std::optional<std::optional<QString>> outra = co_await entrega(envio.reenviar(resposta));
        if (!outra || !*outra)
            co_return;
        resposta = **outra;
    }

    // Tested after both sends, so a choice changed during either wait is noticed. leituraLargada()
    // then stands in for the refusal and the success steps alike. Without this policy the outcome
    // is handled even under a newer choice.
    if (m_variante.politicaDeLeitura().largarAoMudarEscolha && !leitura.guarda) {
        m_variante.leituraLargada(leitura);
        co_return;
    }

    if (!m_variante.leituraAceita(resposta)) {
        // The order is fixed: the clerk is told, then the send's own follow-up runs, then the
        // variant's. As this runs inside the queue's job, a dialog that is waited for also holds
        // back the next send.
        if (!co_await entrega(mostrarRecusa(resposta)))
            co_return;
        if (envio.aposRecusa) {
            if (!co_await entrega(envio.aposRecusa(resposta)))
                co_return;
        }
        m_variante.aposRecusaDaLeitura(leitura);
        co_return;
    }

    // The follow-up finishes before the success toast, so the toast does not appear if the screen
    // goes meanwhile.
    if (envio.aposSucesso) {
        if (!co_await entrega(envio.aposSucesso()))
            co_return;
    }
    const VarianteDeLeitura::Politica politica = m_variante.politicaDeLeitura();
    if (ui && politica.avisarSucesso)
        ui->toastSucesso(m_variante.textosDaLeitura().sucesso, politica.duracaoToastsMs);
}

} // namespace dromik

#include "moc_tela_de_leitura.cpp"
