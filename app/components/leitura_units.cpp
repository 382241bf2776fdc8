#include "leitura_units.h"

#include "components/ui_port.h"
#include "servicos.h"
#include "utils/fila_serial.h"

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
    const Leitura leitura{.codigo = codigo, .digitada = digitada, .guarda = guarda()};

    std::optional<QString> recusa;
    if (m_politica == Politica::UmaPorVez && ocupada())
        recusa = textos().ocupada;
    else if (m_verificar)
        recusa = m_verificar(leitura);

    if (recusa) {
        recusar(*recusa);
    } else if (Envio envio = m_preparar ? m_preparar(leitura) : Envio{}; envio.enviar) {
        const QPointer<LeituraUnits> self(this);
        ++m_emCurso;
        // Built before the await: g++ 12 mishandles temporaries inside a co_await expression.
        FilaSerial::Trabalho trabalho = [this, leitura, envio = std::move(envio)] { return enviar(leitura, envio); };
        co_await m_fila->executar(std::move(trabalho));
        if (!self)
            co_return;
        --m_emCurso;
    }
    if (m_aoTerminar)
        m_aoTerminar();
}

void LeituraUnits::recusar(const QString &texto)
{
    if (!m_ui)
        return;
    m_ui->alertar(textos().tituloFalha, texto);
}

QCoro::Task<> LeituraUnits::enviar(Leitura leitura, Envio envio)
{
    const QPointer<LeituraUnits> self(this);
    UiPort *ui = m_ui;
    const QString resposta = co_await envio.enviar();
    if (!self)
        co_return;

    if (!m_aceito(resposta)) {
        if (ui) {
            const Textos texto = textos();
            if (m_esperarRecusa) {
                // Waited for: the next read goes only once the clerk has seen this one refused.
                co_await ui->alertarEEsperar(texto.tituloFalha, texto.prefixoRecusa + resposta);
                if (!self)
                    co_return;
            } else {
                ui->alertar(texto.tituloFalha, texto.prefixoRecusa + resposta);
            }
        }
        if (m_aposRecusa)
            m_aposRecusa(leitura);
        co_return;
    }

    if (envio.aposSucesso) {
        co_await envio.aposSucesso();
        if (!self)
            co_return;
    }
    if (ui)
        ui->toastSucesso(textos().sucesso);
}

} // namespace dromik

#include "moc_leitura_units.cpp"
