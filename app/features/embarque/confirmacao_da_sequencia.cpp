/*
 * Takes a sequence from the read that fills it to the planner's confirmation of its loading.
 * oferecer asks the clerk and hands the screen's own confirmation to executar, whose busy action
 * lets one run at a time. The loading write goes through the static carregar, which holds no
 * screen, so the planner's step can follow even when the screen is gone; marcarCarregado then
 * updates what is shown. Replies that come back to the screen are checked against the choice they
 * were asked for.
 */
#include "confirmacao_da_sequencia.h"

#include "api/api.h"
#include "api/api_embarque_escrita.h"
#include "components/carga_e_envio/conclusao_da_operacao.h"
#include "components/porta/ui_port.h"
#include "embarque_sequencia_base.h"
#include "embarque_textos.h"
#include "estado_embarque.h"
#include "localization/tr3.h"
#include "utils/acao_ocupada.h"
#include "utils/entrega_ao_dono.h"
#include "utils/logging.h"

using namespace Qt::StringLiterals;

namespace dromik {

ConfirmacaoDaSequencia::ConfirmacaoDaSequencia(EmbarqueSequenciaBase &modelo)
    : QObject(&modelo)
    , m_modelo(modelo)
    , m_acao(new AcaoOcupada(this))
{
    // The busy state is kept by the action alone; its signal is passed on so that confirmando can
    // be followed from here.
    connect(m_acao, &AcaoOcupada::ocupadaChanged, this, &ConfirmacaoDaSequencia::confirmandoChanged);
}

bool ConfirmacaoDaSequencia::confirmando() const
{
    return m_acao->ocupada();
}

QCoro::Task<bool> ConfirmacaoDaSequencia::executar(std::function<QCoro::Task<>()> passo)
{
    QString nome = u"confirmation of the sequence"_s;
    co_return co_await m_acao->aguardar(std::move(nome), std::move(passo));
}

QCoro::Task<> ConfirmacaoDaSequencia::oferecer(ItemEmbarque item, GuardaResposta escolha, TelaDeLeitura::Texto titulo,
                                               TelaDeLeitura::Texto pergunta)
{
    // The count must equal the quantity exactly: for a sequence of 5 units the fifth read asks,
    // the fourth does not.
    UiPort *ui = m_modelo.m_ui;
    // Not asked while a confirmation of the sequence is under way: that one loads it.
    if (!m_modelo.confirmaAoCompletar() || item.quantidade != m_modelo.m_estado->units.size() || !ui || confirmando())
        co_return;
    QString textoTitulo = titulo();
    QString textoPergunta = pergunta();
    QString sim = textoSim();
    QString nao = textoNao();
    const EntregaAoDono entrega(this, lcEmbarque, u"answer to the sequence's confirmation"_s);
    const std::optional<bool> confirmar = co_await entrega(
        ui->confirmarEmCaixa(std::move(textoTitulo), std::move(textoPergunta), std::move(sim), std::move(nao)));
    // No value means the answer could not be delivered to this object any more, so no member may
    // be touched past this point.
    if (!confirmar || !*confirmar)
        co_return;
    // The clerk may have chosen another sequence while the question was open; going on would
    // confirm one the question was not about.
    if (!escolha) {
        m_modelo.avisarEscolhaAlterada(embarque::texto::escolhaAlteradaNaConfirmacao());
        co_return;
    }
    EmbarqueSequenciaBase &modelo = m_modelo;
    std::function<QCoro::Task<>()> confirmacao = [&modelo, escolha] { return modelo.confirmarNaLeitura(escolha); };
    // confirmando was tested before the question; another confirmation may have started while it
    // was open, and then this one is dropped with a log line.
    if (!co_await executar(std::move(confirmacao)))
        qCInfo(lcEmbarque) << "the sequence's confirmation was under way already";
}

void ConfirmacaoDaSequencia::marcarCarregado(const ItemEmbarque &enviada, const GuardaResposta &escolha)
{
    // A late answer must not mark a sequence chosen since, so both the choice's guard and the id
    // have to match.
    if (!escolha || m_modelo.m_itemSelecionado.id != enviada.id)
        return;
    // The chosen item and its entry in the list are separate records; marking just one would leave
    // the two disagreeing on the screen.
    m_modelo.m_itemSelecionado.estado = true;
    for (ItemEmbarque &item : m_modelo.m_itensSequencia)
        if (item.id == enviada.id)
            item.estado = true;
    m_modelo.notificar();
}

QCoro::Task<QString> ConfirmacaoDaSequencia::carregar(Api &api, UiPort *ui, qint64 iditem,
                                                      std::function<QCoro::Task<QString>()> carga,
                                                      std::function<bool(const QString &resposta)> carregou)
{
    using Passo = ConclusaoDaOperacao::Passo;
    using Seguir = ConclusaoDaOperacao::Seguir;
    // Called with the load's answer to decide what follows; an empty list ends the operation
    // there. It captures the client, the id and the test, and nothing of a screen, because it may
    // run after the screen has closed.
    std::function<QList<Passo>(const QString &)> seguintes = [api = &api, iditem, carregou](const QString &resposta) {
        if (!carregou(resposta))
            return QList<Passo>();
        Passo confirmacao{.nome = u"planner confirmation of sequence %1"_s.arg(iditem),
                          .executar = [api, iditem]() -> QCoro::Task<Seguir> {
                              // A reply without success is thrown as a Recusa with the reply's own
                              // text, or an empty one if it has none; a success alone goes on.
                              const RespostaHttp resposta
                                  = co_await api->embarqueEscrita().confirmarCarregamento(iditem);
                              // The planner's success text is not fixed; a failure's own text says why.
                              if (!resposta.sucesso())
                                  throw ConclusaoDaOperacao::Recusa(Api::textoDaResposta(resposta).value_or(QString()));
                              co_return Seguir::sim;
                          }};
        return QList<Passo>{std::move(confirmacao)};
    };
    // A function and not a text, so the language is looked up when the name is needed.
    ConclusaoDaOperacao::Nome operacao = [] {
        return tr3(u"a confirmação do embarque no planejador"_s, u"la confirmación del embarque en el planificador"_s,
                   u"the loading's confirmation in the planner"_s);
    };
    QCoro::Task<QString> escrita = ConclusaoDaOperacao::escrever<QString>(
        api, ui, std::move(operacao), {OperacoesEmCurso::sequencia(iditem)}, std::move(carga), std::move(seguintes));
    co_return co_await std::move(escrita);
}

QCoro::Task<QString> ConfirmacaoDaSequencia::realizarEmbarque(Api &api, UiPort *ui, qint64 iditem,
                                                              DromikDadosEmbarque dados)
{
    const bool duasEtapas = dados.embarqueduasetapas;
    // Named: g++ 12 mishandles temporaries inside a co_await expression.
    std::function<QCoro::Task<QString>()> realizar
        = [api = &api, dados] { return api->embarqueEscrita().RealizarEmbarque(dados); };
    // "OK" in a single-step load is true; "OK" in the first of two steps is false, as is any other
    // text, and the planner then hears nothing.
    std::function<bool(const QString &)> carregou
        = [duasEtapas](const QString &resposta) { return resposta == u"OK"_s && !duasEtapas; };
    QCoro::Task<QString> envio = carregar(api, ui, iditem, std::move(realizar), std::move(carregou));
    co_return co_await std::move(envio);
}

} // namespace dromik

#include "moc_confirmacao_da_sequencia.cpp"
