/*
 * Keeps a duplicate-free list of unit codes and sends it in one request to the endpoint the
 * subclass handed to the constructor. A code from the unit field passes through addUnit, where the
 * subclass may refuse it, and leaves the list through retirar, either after a confirmed removal or
 * after the server accepted it. The sending runs under m_processando, whose state reaches the
 * screen through the same changed signal as the list. Steps that wait for a dialog or the server
 * go through EntregaAoDono, and an empty result ends them before they use the object again.
 */
#include "liberacao_de_units.h"

#include "api/api.h"
#include "api/api_estufagem.h"
#include "class/sessao_usuario.h"
#include "components/leitura/tela_de_leitura.h"
#include "components/porta/ui_port.h"
#include "estufagem_comum.h"
#include "localization/app_localizations.h"
#include "localization/tr3.h"
#include "servicos.h"
#include "utils/acao_ocupada.h"
#include "utils/acao_tela.h"
#include "utils/entrega_ao_dono.h"

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace dromik {

using estufagem::lcEstufagem;

LiberacaoDeUnits::LiberacaoDeUnits(const Servicos &servicos, Envio envio, QObject *parent)
    : QObject(parent)
    , m_api(servicos.cliente())
    , m_sessao(servicos.sessao)
    , m_envio(envio)
    , m_ui(servicos.ui)
    , m_tela(new TelaDeLeitura(servicos, *this, this))
    , m_processando(new AcaoOcupada(this))
{
    connect(m_tela, &TelaDeLeitura::focoNaUnit, this, &LiberacaoDeUnits::focoNaUnit);
    connect(m_processando, &AcaoOcupada::ocupadaChanged, this, &LiberacaoDeUnits::changed);
}

LiberacaoDeUnits::~LiberacaoDeUnits() = default;

UnitInputController *LiberacaoDeUnits::unitController() const
{
    return m_tela->unit();
}

bool LiberacaoDeUnits::processando() const
{
    return m_processando->ocupada();
}

LiberarEstufagem LiberacaoDeUnits::requisicao() const
{
    return LiberarEstufagem{
        .idlocalestufagem = 1, .idLote = idLote(), .codigosbarraunits = m_units, .usuario = usuario()};
}

QString LiberacaoDeUnits::tituloAtencao()
{
    return textosDoDromik().attentionLabel();
}

void LiberacaoDeUnits::avisar(const QString &titulo, const QString &texto)
{
    if (!m_ui)
        return;
    // Not waited for: the screen goes on at once.
    [[maybe_unused]] auto dialogo = m_ui->mensagem(titulo, texto, u"Ok"_s);
}

// The base refuses no code: an empty optional means the code may be listed.
QCoro::Task<std::optional<QString>> LiberacaoDeUnits::verificar(QString)
{
    co_return std::nullopt;
}

QCoro::Task<> LiberacaoDeUnits::addUnit(QString code)
{
    if (code.isEmpty())
        co_return;
    const QString repetida
        = tr3(u"Código de barras já adicionado"_s, u"Código de barras ya agregado"_s, u"Barcode already added"_s);
    if (m_units.contains(code)) {
        avisar(tituloAtencao(), repetida);
        co_return;
    }
    const EntregaAoDono entrega(this, lcEstufagem, u"check of unit %1"_s.arg(code));
    // Two optionals are nested here: the outer one is empty when no result was delivered, the
    // inner one holds the refusal text. Testing only the outer one would list a refused code.
    const std::optional<std::optional<QString>> recusa = co_await entrega(verificar(code));
    if (!recusa)
        co_return;
    if (*recusa) {
        avisar(tituloAtencao(), **recusa);
        co_return;
    }
    // Reads come one at a time, but a code may have come back while this one was looked up.
    if (m_units.contains(code)) {
        avisar(tituloAtencao(), repetida);
        co_return;
    }
    m_units.append(code);
    Q_EMIT changed();
}

void LiberacaoDeUnits::removeUnit(const QString &code)
{
    const QString procurado = code.trimmed();
    if (!m_units.contains(procurado))
        return;
    retirar({procurado});
}

// aoRemover runs once the codes are out of m_units and before changed, so whoever reads on that
// signal finds the subclass already up to date. The argument must not be m_units itself, since the
// loop removes from that list while walking the argument.
void LiberacaoDeUnits::retirar(const QStringList &codes)
{
    for (const QString &code : codes)
        m_units.removeOne(code);
    aoRemover(codes);
    Q_EMIT changed();
}

void LiberacaoDeUnits::perguntarRemocao(const QString &code)
{
    lancarEmSegundoPlano(this, u"removeUnit"_s, [this, code]() -> QCoro::Task<> { return removerSeConfirmado(code); });
}

QCoro::Task<> LiberacaoDeUnits::removerSeConfirmado(QString code)
{
    if (!m_ui)
        co_return;
    const EntregaAoDono entrega(this, lcEstufagem, u"answer to the removal of unit %1"_s.arg(code));
    const QString pergunta
        = tr3(u"Deseja remover a unit: "_s, u"¿Desea eliminar la unit: "_s, u"Do you want to remove unit: "_s) + code
        + tr3(u" da lista?"_s, u" de la lista?"_s, u" from the list?"_s);
    const std::optional<bool> sim
        = co_await entrega(m_ui->confirmar(tituloAtencao(), pergunta, textoSim(), textoNao()));
    // No answer and a "no" both keep the code. removeUnit looks the code up again, as the list may
    // have changed while the dialog was open.
    if (sim && *sim)
        removeUnit(code);
}

void LiberacaoDeUnits::confirmar()
{
    m_processando->executar(u"units release"_s, [this] { return enviarLista(); });
}

QCoro::Task<> LiberacaoDeUnits::processar()
{
    AcaoOcupada::Tarefa tarefa = [this] { return enviarLista(); };
    QCoro::Task<bool> acao = m_processando->aguardar(u"units release"_s, std::move(tarefa));
    co_await std::move(acao);
}

QCoro::Task<> LiberacaoDeUnits::enviarLista()
{
    if (const std::optional<QString> recusa = recusaAoConfirmar()) {
        avisar(tituloAtencao(), *recusa);
        co_return;
    }
    // The request is built once, before the wait, and is used again after it. With A and B sent
    // and C read meanwhile, an "OK" removes A and B and leaves C.
    const LiberarEstufagem request = requisicao();
    qCInfo(lcEstufagem).noquote() << request.toString();
    const EntregaAoDono entrega(this, lcEstufagem, u"answer to the release"_s);
    const std::optional<QString> resposta = co_await entrega((m_api.estufagem().*m_envio)(request));
    if (!resposta)
        co_return;
    // The comparison is exact and case-sensitive: "ok" or an empty answer goes to the error
    // dialog, and the list stays as it is.
    if (*resposta == u"OK") {
        avisar(textosDoDromik().successLabel(), textoSucesso());
        // The codes sent leave the list; one read while the request was on its way stays for the next.
        retirar(request.codigosbarraunits);
    } else {
        avisar(textosDoDromik().errorLabel(), textosDoDromik().errorLabel() + u": "_s + *resposta);
    }
}

} // namespace dromik

#include "moc_liberacao_de_units.cpp"
