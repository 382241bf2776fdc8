/*
 * Carries a confirmed unit code from the meter to the end of its read. By default ler checks it
 * and builds its send at once, and only the send goes through the serial queue; with
 * m_prepararNaVez or m_consultar all of prepararEEnviar waits for its turn. Both ways meet in
 * enviar, which sorts the answer into dropped, refused or accepted. After an await, members are
 * touched only once a QPointer has shown that the object still lives.
 */
#include "leitura_units.h"

#include "components/ui_port.h"
#include "servicos.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace dromik {

LeituraUnits::LeituraUnits(const Servicos &servicos, Politica politica, QObject *parent)
    : QObject(parent)
    , m_ui(servicos.ui)
    , m_politica(politica)
    , m_fila(new FilaSerial(this))
    , m_medidor(servicos.relogio)
    , m_aceito([](const QString &resposta) { return resposta == u"OK"; })
{ }

LeituraUnits::Textos LeituraUnits::textos() const
{
    return m_textos ? m_textos() : Textos{};
}

QCoro::Task<> LeituraUnits::ler(QString codigo)
{
    // The meter first: the read's time is used up even when the read is refused below.
    const bool digitada = m_medidor.foiDigitada(codigo, MedidorLeituraUnit::limitePadraoMs);

    bool vivo = true;
    // Only reads count as busy: a step queued through naVez leaves m_emCurso alone, so it may
    // delay a read but does not refuse it.
    if (m_politica == Politica::UmaPorVez && ocupada()) {
        recusar(textos().ocupada);
    } else if (m_prepararNaVez || m_consultar) {
        FilaSerial::Trabalho trabalho = [this, codigo, digitada] { return prepararEEnviar(codigo, digitada); };
        vivo = co_await naFila(std::move(trabalho));
    } else {
        // The guard is taken before the queue, so a choice changed while this read waits is
        // noticed when enviar asks it.
        const Leitura leitura{.codigo = codigo, .digitada = digitada, .guarda = guarda()};
        if (std::optional<Envio> envio = preparar(leitura)) {
            // Built before the await: g++ 12 mishandles temporaries inside a co_await expression.
            FilaSerial::Trabalho trabalho
                = [this, leitura, envio = std::move(*envio)] { return enviar(leitura, envio); };
            vivo = co_await naFila(std::move(trabalho));
        }
    }
    // Reads refused or dropped before the queue end here too, with `vivo` still true; it is false
    // only when the object went during the await, and m_aoTerminar with it.
    if (vivo && m_aoTerminar)
        m_aoTerminar();
}

QCoro::Task<bool> LeituraUnits::naFila(FilaSerial::Trabalho trabalho)
{
    const QPointer<LeituraUnits> self(this);
    // Counted before the wait, so a read still in line is busy too: with two queued the count is
    // 2, and 1 once the first has ended.
    ++m_emCurso;
    co_await m_fila->executar(std::move(trabalho));
    if (!self)
        co_return false;
    --m_emCurso;
    co_return true;
}

std::optional<LeituraUnits::Envio> LeituraUnits::preparar(const Leitura &leitura)
{
    if (const std::optional<QString> recusa = m_verificar ? m_verificar(leitura) : std::nullopt) {
        recusar(*recusa);
        return std::nullopt;
    }
    Envio envio = m_preparar ? m_preparar(leitura) : Envio{};
    if (!envio.enviar)
        return std::nullopt;
    return envio;
}

QCoro::Task<> LeituraUnits::prepararEEnviar(QString codigo, bool digitada)
{
    const QPointer<LeituraUnits> self(this);
    const Leitura leitura{.codigo = std::move(codigo), .digitada = digitada, .guarda = guarda()};
    if (m_consultar) {
        // Named: g++ 12 mishandles temporaries inside a co_await expression.
        QCoro::Task<std::optional<QString>> consulta = m_consultar(leitura);
        const std::optional<QString> recusa = co_await std::move(consulta);
        if (!self)
            co_return;
        if (recusa) {
            recusar(*recusa);
            co_return;
        }
    }
    if (std::optional<Envio> envio = preparar(leitura))
        co_await enviar(leitura, std::move(*envio));
}

void LeituraUnits::recusar(const QString &texto)
{
    if (!m_ui)
        return;
    if (m_aviso == Aviso::ToastComAlerta)
        m_ui->alertarComToastFalha(texto, m_duracaoToastsMs);
    else if (m_aviso == Aviso::Dialogo)
        m_ui->alertar(textos().tituloFalha, texto);
    else
        m_ui->toastFalha(texto, m_duracaoToastsMs);
}

QCoro::Task<> LeituraUnits::mostrarRecusa(QString resposta)
{
    if (!m_ui)
        co_return;
    const Textos texto = textos();
    if (m_aviso == Aviso::ToastComAlerta)
        m_ui->alertarComToastFalha(texto.prefixoRecusa + resposta, m_duracaoToastsMs);
    else if (m_aviso == Aviso::Toast)
        m_ui->alertarEmToast(texto.prefixoRecusa + resposta);
    else if (m_esperarRecusa)
        // Waited for: the next read goes only once the clerk has seen this one refused.
        co_await m_ui->alertarEEsperar(texto.tituloFalha, texto.prefixoRecusa + resposta);
    else
        m_ui->alertar(texto.tituloFalha, texto.prefixoRecusa + resposta);
}

// Both parameters are by value: the coroutine's frame owns the hooks of `envio`, so their closures
// last across the awaits below.
QCoro::Task<> LeituraUnits::enviar(Leitura leitura, Envio envio)
{
    const QPointer<LeituraUnits> self(this);
    UiPort *ui = m_ui;
    QString resposta = co_await envio.enviar();
    if (!self)
        co_return;

    // The answer that comes back is judged afresh below: a refusal followed by "OK" goes the way
    // of an acceptance, while none skips even m_aposRecusa.
    if (!m_aceito(resposta) && envio.reenviar) {
        const std::optional<QString> outra = co_await envio.reenviar(resposta);
        if (!self || !outra)
            co_return;
        resposta = *outra;
    }

    // Comes before the acceptance test: even an "OK" gets no success step or toast once the choice
    // was left.
    if (m_aoMudarEscolha && !leitura.guarda) {
        m_aoMudarEscolha(leitura);
        co_return;
    }

    if (!m_aceito(resposta)) {
        co_await mostrarRecusa(resposta);
        if (!self)
            co_return;
        if (envio.aposRecusa) {
            co_await envio.aposRecusa(resposta);
            if (!self)
                co_return;
        }
        if (m_aposRecusa)
            m_aposRecusa(leitura);
        co_return;
    }

    // The toast waits for this step, so it appears after the re-reads awaited there.
    if (envio.aposSucesso) {
        co_await envio.aposSucesso();
        if (!self)
            co_return;
    }
    if (ui && m_avisarSucesso)
        ui->toastSucesso(textos().sucesso, m_duracaoToastsMs);
}

} // namespace dromik

#include "moc_leitura_units.cpp"
