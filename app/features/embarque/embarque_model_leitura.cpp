// The reads of the sequence loading model and the confirmation of a full sequence.
#include "api/api.h"
#include "api/api_embarque.h"
#include "api/api_embarque_escrita.h"
#include "api/api_errors.h"
#include "components/ui_port.h"
#include "embarque_leituras_utils.h"
#include "embarque_model.h"
#include "embarque_regras.h"
#include "embarque_textos.h"
#include "estado_embarque.h"
#include "localization/app_localizations.h"
#include "localization/tr3.h"
#include "styles/colors.h"
#include "utils/acao_tela.h"
#include "utils/logging.h"

#include <algorithm>
#include <exception>

using namespace Qt::StringLiterals;

namespace dromik {

namespace texto = embarque::texto;

namespace {

const QString ok = u"OK"_s;

} // namespace

void EmbarqueModel::unitEditada()
{
    // A keystroke while a read runs leaves the read's flags to the read.
    if (!m_tela->lendo())
        m_prontoParaLeitura = true;
    notificar();
}

void EmbarqueModel::recusarLeitura(const QString &codigo)
{
    // The meter first: the read's time is used up even when the read is refused.
    (void)m_tela->leitura()->foiDigitada(codigo);
    if (m_ui)
        m_ui->toastFalha(texto::processandoAnterior());
    m_prontoParaLeitura = true;
    notificar();
}

QCoro::Task<> EmbarqueModel::lerUnit(QString codigo)
{
    if (!m_prontoParaLeitura) {
        recusarLeitura(codigo);
        co_return;
    }
    const bool digitada = m_tela->leitura()->foiDigitada(codigo);

    const QPointer<EmbarqueModel> self(this);
    m_prontoParaLeitura = false;
    const auto pronto = std::make_shared<bool>(true);
    {
        const auto ocupacao = ocupar();
        FilaSerial::Trabalho leitura = [this, codigo, digitada, pronto] { return lerNaVez(codigo, digitada, pronto); };
        co_await naVez(std::move(leitura));
        if (!self)
            co_return;
    }
    m_prontoParaLeitura = *pronto;
    notificar();
    Q_EMIT focoNaUnit();
}

QCoro::Task<> EmbarqueModel::lerNaVez(QString codigo, bool digitada, std::shared_ptr<bool> pronto)
{
    try {
        *pronto = co_await ler(std::move(codigo), digitada);
    } catch (const std::exception &e) {
        qCWarning(lcEmbarque) << "unit read failed:" << e.what();
    } catch (...) {
        qCWarning(lcEmbarque) << "unit read failed with an unknown error";
    }
}

QCoro::Task<bool> EmbarqueModel::ler(QString codigo, bool digitada)
{
    const QPointer<EmbarqueModel> self(this);
    UiPort *ui = m_ui;
    // The read belongs to the sequence and plate chosen now; a later choice does not take its code.
    const ItemEmbarque item = m_itemSelecionado;
    const GuardaResposta guarda(this, &m_escolhaSequencia);

    if (!verificar(codigo))
        co_return true;

    const QString resposta = co_await validar(codigo, digitada, item);
    if (!self)
        co_return true;
    if (!guarda) {
        avisarEscolhaAlterada(texto::escolhaAlterada(codigo));
        co_return true;
    }

    if (resposta == ok) {
        m_estado->units << codigo;
        m_estado->units.removeDuplicates();
        contarLidas(m_estado->units.size());
        notificar();
    } else {
        if (ui) {
            ui->tocarAlerta();
            ui->mostrarToast(Toast{.cor = darken(QColor::fromRgba(0xFFFF5252), 30),
                                   .texto = resposta,
                                   .posicao = Toast::Posicao::Centro,
                                   .janelaInteira = true});
        }
        if (embarque::ehSequenciaFinalizada(resposta)) {
            // The clerk must choose a sequence again from the reloaded list.
            co_await recarregarSequencias();
            co_return false;
        }
    }

    // Not asked while a confirmation of the sequence is under way: that one loads it.
    if (item.quantidade != m_estado->units.size() || !ui || confirmando())
        co_return true;
    QString titulo = texto::confirmarSequencia();
    QString pergunta = texto::desejaConfirmar();
    QString sim = textoSim();
    QString nao = textoNao();
    const bool confirmar
        = co_await ui->confirmarEmCaixa(std::move(titulo), std::move(pergunta), std::move(sim), std::move(nao));
    if (!self || !confirmar)
        co_return true;
    if (!guarda) {
        avisarEscolhaAlterada(texto::escolhaAlteradaNaConfirmacao());
        co_return true;
    }
    std::function<QCoro::Task<>()> confirmacao = [this, guarda] { return confirmarNaLeitura(guarda); };
    if (!co_await emConfirmacao(std::move(confirmacao)))
        qCInfo(lcEmbarque) << "the sequence's confirmation was under way already";
    co_return true;
}

QCoro::Task<QString> EmbarqueModel::validar(QString codigo, bool digitada, ItemEmbarque item)
{
    const QPointer<EmbarqueModel> self(this);
    const QPointer<Api> api = m_api;
    if (!api)
        throw std::runtime_error("no REST client");
    const QString quem = usuario();
    if (!temRecurso(u"func-embarque-unitario"_s))
        co_return co_await api->embarqueEscrita().ValidarUnitPermissoes(codigo, item.idcarga, quem);

    const qint64 coletada = digitada ? 0 : 1;
    QString resposta
        = co_await api->embarqueEscrita().ValidarUnitPermissoesLeitura(codigo, item.idcarga, item.id, quem, coletada);
    if (!self || !embarque::pedeRemoverLeituraAntiga(resposta))
        co_return resposta;
    const bool removida = co_await removerLeituraAntiga(resposta, codigo);
    if (!self || !removida || !api)
        co_return resposta;
    co_return co_await api->embarqueEscrita().ValidarUnitPermissoesLeitura(codigo, item.idcarga, item.id, quem,
                                                                           coletada);
}

QCoro::Task<bool> EmbarqueModel::removerLeituraAntiga(QString resposta, QString codigo)
{
    const QPointer<EmbarqueModel> self(this);
    const QPointer<Api> api = m_api;
    if (!m_ui || !api)
        co_return false;
    QString titulo = texto::atencao();
    QString pergunta = embarque::perguntaRemoverLeituraAntiga(idiomaAtual(), resposta);
    QString botaoSim = textoSim();
    QString botaoNao = textoNao();
    const bool sim
        = co_await m_ui->confirmar(std::move(titulo), std::move(pergunta), std::move(botaoSim), std::move(botaoNao));
    if (!sim || !self || !api)
        co_return false;
    // In a local: g++ 12 mishandles temporaries inside a co_await expression.
    QStringList codigos{codigo};
    QString quem = usuario();
    const QString limpeza = co_await api->embarqueEscrita().LimparSelecionadas(std::move(codigos), std::move(quem));
    co_return limpeza == ok;
}

QCoro::Task<> EmbarqueModel::confirmarNaLeitura(GuardaResposta guarda)
{
    const QPointer<EmbarqueModel> self(this);
    UiPort *ui = m_ui;
    const ItemEmbarque enviada = m_itemSelecionado;
    const QString resultado = co_await ConfirmarCarregamento();
    if (!self)
        co_return;
    if (resultado == ok) {
        ui->toastSucesso(texto::confirmado());
        if (m_itemSelecionado.quantidade == m_estado->units.size())
            marcarCarregado(enviada, guarda);
    } else if (resultado == concorrenciaLeitura) {
        // The clerk has seen the other readings already.
    } else if (!guarda) {
        // The form now belongs to the newer choice: not reset under it.
        avisarEscolhaAlterada(resultado);
    } else {
        ui->tocarAlerta();
        resetCampos();
        QString titulo = texto::erro();
        QString semBotao; // a tap outside closes it
        co_await ui->mensagemEmCaixa(std::move(titulo), resultado, std::move(semBotao));
    }
}

QCoro::Task<bool> EmbarqueModel::pucomexErrorDueDialog(QString pergunta)
{
    if (!m_ui)
        co_return false;
    // Only "Sim" goes on: what follows cannot be undone.
    QString titulo = texto::atencao();
    QString sim = textoSim();
    QString nao = textoNao();
    co_return co_await m_ui->confirmarEmCaixa(std::move(titulo), std::move(pergunta), std::move(sim), std::move(nao));
}

QCoro::Task<QString> EmbarqueModel::ConfirmarCarregamento()
{
    const QPointer<EmbarqueModel> self(this);
    const QPointer<Api> api = m_api;
    if (!api)
        co_return texto::erro();
    UiPort *ui = m_ui;
    const ItemEmbarque item = m_itemSelecionado;
    const QString placa = m_placaSelecionada.placaveiculo;
    const qint64 idEmbarque = m_embarqueSelecionado.id;
    const qint64 porao = m_poraoSelecionado;
    // Everything up to the load belongs to this sequence: another choice meanwhile stops it.
    const GuardaResposta guarda(this, &m_escolhaSequencia);

    if (m_exigePlaca && placa.isEmpty()) {
        if (ui) {
            QString titulo = texto::atencao();
            QString aviso = texto::selecionePlaca();
            QString botao = u"Ok"_s;
            co_await ui->mensagemEmCaixa(std::move(titulo), std::move(aviso), std::move(botao));
        }
        co_return texto::selecionePlaca();
    }

    QList<SeqPlanner> planejador;
    try {
        planejador = co_await api->embarque().GetSequenciaPlanner(item.iditem);
    } catch (const ApiException &e) {
        co_return e.message();
    } catch (const std::exception &e) {
        co_return QString::fromUtf8(e.what());
    }
    if (!guarda)
        co_return texto::escolhaAlteradaNaConfirmacao();
    switch (embarque::conferirPlanejador(planejador, item)) {
    case embarque::EstadoNoPlanejador::Desativada:
        co_return texto::sequenciaDesativada();
    case embarque::EstadoNoPlanejador::Modificada:
        co_return texto::sequenciaModificada();
    case embarque::EstadoNoPlanejador::Confere:
        break;
    }

    QList<Unit> noServidor;
    try {
        noServidor = co_await api->embarque().UnitsItemEmbarque(item.id);
    } catch (const std::exception &e) {
        co_return QString::fromUtf8(e.what());
    }
    if (!guarda)
        co_return texto::escolhaAlteradaNaConfirmacao();
    if (embarque::temLeituraNovaDeOutroUsuario(noServidor, m_unitsConhecidas, usuario())) {
        if (ui) {
            QString titulo = texto::atencao();
            QString aviso = embarque::mensagemConcorrenciaLeitura(idiomaAtual(), int(item.quantidade), noServidor);
            QString botao = u"Ok"_s;
            co_await ui->mensagem(std::move(titulo), std::move(aviso), std::move(botao));
        }
        if (guarda)
            aplicarRecarga(noServidor);
        co_return concorrenciaLeitura;
    }

    const QStringList codigos = embarque::codigosParaEmbarcar(m_estado->units, m_estado->unitsItemEmbarque);
    if (codigos.isEmpty())
        co_return texto::erroProcessarUnits();

    if (m_validaDue) {
        qCInfo(lcEmbarque).noquote() << "export declaration check of" << item.toString();
        const std::optional<RespostaHttp> due = co_await api->embarqueEscrita().ValidarDueEmbarque(item.iditem);
        if (!self)
            co_return texto::canceladaPeloUsuario();
        const int status = due ? due->status : 0;
        if (status != 200) {
            QString pergunta = status == 412 ? texto::semDue() : texto::erroDue();
            const bool seguir = co_await pucomexErrorDueDialog(std::move(pergunta));
            if (!seguir)
                co_return texto::canceladaPeloUsuario();
        }
        if (!guarda)
            co_return texto::escolhaAlteradaNaConfirmacao();
    }

    co_return co_await carregar(item, codigos, placa, idEmbarque, porao);
}

QCoro::Task<QString> EmbarqueModel::carregar(ItemEmbarque item, QStringList codigos, QString placa, qint64 idEmbarque,
                                             qint64 porao)
{
    const QPointer<EmbarqueModel> self(this);
    const QPointer<Api> api = m_api;
    if (!api)
        co_return texto::erro();
    DromikDadosEmbarque dados;
    dados.iditemembarque = item.id;
    dados.codigobarraunits = codigos;
    dados.iditv = 0;
    dados.usuario = nomeUsuario();
    dados.placa = placa;
    dados.embarqueduasetapas = m_embarqueDuasEtapas;
    const bool duasEtapas = m_embarqueDuasEtapas;

    const QString resposta = co_await api->embarqueEscrita().RealizarEmbarque(dados);
    if (resposta != ok) {
        if (embarque::ehConcorrencia(resposta))
            co_return embarque::textoDeConcorrencia(resposta);
        co_return texto::erroConfirmacao(resposta);
    }

    // Loaded: nothing below can undo it, and nothing below turns it into a failure.
    if (!duasEtapas)
        iniciarAcao(api, u"planner confirmation"_s,
                    [api, iditem = item.iditem] { return confirmarNoPlanejador(api, iditem); });
    QList<ItemEmbarque> pendentes;
    try {
        pendentes = co_await api->embarque().GetItemsEmbarquePendentesPorao(idEmbarque, porao);
    } catch (const std::exception &e) {
        qCWarning(lcEmbarque) << "pending items of the hold unreadable:" << e.what();
        co_return ok;
    }
    if (!self)
        co_return ok;
    const bool tierFinalizado = std::none_of(pendentes.begin(), pendentes.end(), [&item](const ItemEmbarque &p) {
        return p.porao == item.porao && p.tierporao == item.tierporao;
    });
    if (tierFinalizado && m_ui)
        m_ui->mostrarToast(Toast{.cor = darken(QColor::fromRgba(0xFF69F0AE), 30),
                                 .texto = u"Tier Finalizado"_s,
                                 .duracaoMs = 10000,
                                 .posicao = Toast::Posicao::Centro});
    notificar();
    co_return ok;
}

} // namespace dromik
