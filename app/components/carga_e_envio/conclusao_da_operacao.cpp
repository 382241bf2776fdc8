#include "conclusao_da_operacao.h"

#include "api/api.h"
#include "api/api_errors.h"
#include "api/leitura_resposta.h"
#include "components/porta/ui_port.h"
#include "localization/tr3.h"
#include "utils/acao_tela.h"
#include "utils/guarda_resposta.h"
#include "utils/logging.h"
#include "utils/resultado_acao.h"

#include <QStringList>

#include <exception>
#include <optional>

using namespace Qt::StringLiterals;

namespace dromik {

namespace {

constexpr int duracaoFalhaMs = 5000;

} // namespace

void ConclusaoDaOperacao::iniciar(Api &api, UiPort *ui, Nome operacao, QList<Passo> passos, Marca marca)
{
    // The mark goes with the function, which the run holds to its end.
    lancarEmSegundoPlano(&api, u"completion of an operation"_s,
                         [api = &api, ui, operacao = std::move(operacao), passos = std::move(passos),
                          marca = std::move(marca)] { return executar(api, ui, operacao, passos); });
}

QCoro::Task<> ConclusaoDaOperacao::executar(Api *api, UiPort *ui, Nome operacao, QList<Passo> passos)
{
    const GuardaResposta cliente(api);
    for (qsizetype i = 0; i < passos.size(); ++i) {
        // The client goes only with the process: nobody is left to send to.
        if (!cliente.vivo())
            co_return;
        const Passo passo = passos.at(i);
        std::optional<QString> falha;
        Seguir seguir = Seguir::sim;
        try {
            seguir = co_await passo.executar();
        } catch (const Recusa &recusa) {
            falha = recusa.resposta();
        } catch (const ApiException &erro) {
            falha = erro.message();
        } catch (...) {
            // The server's text of an API failure, "Falha ao carregar os dados." for a failed lookup, none for
            // the program's own errors (logged in English).
            falha = ResultadoAcao::falhaDe(std::current_exception(), lcConclusao).mensagem.value_or(QString());
        }
        if (falha) {
            // A reason that came as an object is told by its message, never as braces and quotes.
            const QString motivo = resposta::motivo(*falha).trimmed();
            qCWarning(lcConclusao).noquote()
                << operacao() << "-" << passo.nome << "failed:" << (motivo.isEmpty() ? u"no answer"_s : motivo);
            if (ui && cliente.vivo())
                ui->toastFalha(textoFalha(operacao(), motivo), duracaoFalhaMs);
            continue;
        }
        qCInfo(lcConclusao).noquote() << operacao() << "-" << passo.nome << "done";
        if (seguir == Seguir::parar)
            co_return;
    }
}

QCoro::Task<> ConclusaoDaOperacao::escrever(Api &api, UiPort *ui, Nome operacao, Registros registros, Escrita escrita)
{
    // Its own frame: whatever becomes of the caller's, the answer reaches the steps, and they start before the
    // caller goes on, so nothing the caller makes of the answer can keep them back. What was out on the same
    // records ends first.
    std::function<QCoro::Task<>()> desprendida
        = [api = &api, ui, operacao = std::move(operacao), registros = std::move(registros),
           escrita = std::move(escrita)]() -> QCoro::Task<> {
        Marca marca = co_await OperacoesEmCurso::doCliente(*api).aVez(registros, operacao ? operacao() : QString());
        QList<Passo> passos = co_await escrita();
        if (!passos.isEmpty())
            iniciar(*api, ui, operacao, std::move(passos), std::move(marca));
    };
    QCoro::Task<> execucao = executarDesprendida(std::move(desprendida));
    co_await std::move(execucao);
}

void ConclusaoDaOperacao::exigirOk(const QString &resposta)
{
    if (resposta != u"OK"_s)
        throw Recusa(resposta);
}

void ConclusaoDaOperacao::exigirOk(const RespostaHttp &resposta)
{
    if (!resposta.temResposta())
        throw Recusa(resposta.mensagemFalha);
    if (resposta.sucesso() && resposta.corpo && resposta.corpo->is_string()
        && resposta.corpo->get_ref<const std::string &>() == "OK")
        return;
    throw Recusa(resposta::motivo(resposta.corpo));
}

QString ConclusaoDaOperacao::textoFalha(const QString &operacao, const QString &motivo)
{
    const QString falha
        = tr3(u"Não foi possível concluir %1"_s, u"No se pudo completar %1"_s, u"Could not complete %1"_s)
              .arg(operacao);
    return motivo.isEmpty() ? falha + u"."_s : falha + u": "_s + motivo;
}

void ConclusaoDaOperacao::avisarFalhas(UiPort *ui, const QString &operacao, const QList<Falha> &falhas)
{
    if (falhas.isEmpty())
        return;
    QStringList itens;
    for (const Falha &falha : falhas) {
        const QString motivo = resposta::motivo(falha.motivo).trimmed();
        itens << (motivo.isEmpty() ? falha.item : falha.item + u" ("_s + motivo + u")"_s);
    }
    const QString texto = textoFalha(operacao, itens.join(u", "_s));
    qCWarning(lcConclusao).noquote() << texto;
    if (ui)
        ui->toastFalha(texto, duracaoFalhaMs);
}

} // namespace dromik
