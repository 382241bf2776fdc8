#include "recebimento_automatico_model.h"

#include "Interfaces/limpar_buffer.h"
#include "Interfaces/nfxml.h"
#include "api/api.h"
#include "api/api_cadastro.h"
#include "api/api_recebimento.h"
#include "api/api_recebimento_automatico.h"
#include "class/sessao_usuario.h"
#include "components/ui_port.h"
#include "localization/tr3.h"
#include "servicos.h"
#include "utils/acao_tela.h"
#include "utils/logging.h"

#include <QVariantMap>

#include <algorithm>
#include <exception>

using namespace Qt::StringLiterals;

namespace dromik {

namespace {

const QUrl dialogoFinalizar(u"qrc:/Dromik/Recebimento/FinalizarBufferDialog.qml"_s);

QString sim()
{
    return tr3(u"Sim"_s, u"Sí"_s, u"Yes"_s);
}

QString nao()
{
    return tr3(u"Não"_s, u"No"_s, u"No"_s);
}

bool bloqueada(const QString &resposta)
{
    const QString minusculas = resposta.toLower();
    return minusculas.contains(u"bloqueado"_s) || minusculas.contains(u"bloqueada"_s);
}

template<class T> QCoro::Task<QList<T>> listaOuVaziaSeFalhar(QCoro::Task<QList<T>> busca, const char *nome)
{
    try {
        co_return co_await std::move(busca);
    } catch (const std::exception &e) {
        qCWarning(lcRecebimento) << nome << "failed:" << e.what();
    }
    co_return QList<T>{};
}

template<class T> QList<T> distintos(QList<T> valores)
{
    QList<T> unicos;
    for (T &v : valores) {
        if (!unicos.contains(v))
            unicos.append(std::move(v));
    }
    return unicos;
}

} // namespace

RecebimentoAutomaticoModel::RecebimentoAutomaticoModel(QObject *parent)
    : RecebimentoAutomaticoModel(Servicos::doProcesso(), parent)
{ }

RecebimentoAutomaticoModel::RecebimentoAutomaticoModel(const Servicos &servicos, QObject *parent)
    : QObject(parent)
    , m_api(servicos.api)
    , m_sessao(servicos.sessao)
    , m_ui(servicos.ui)
    , m_blocos(this)
    , m_quadras(this)
    , m_tiers(this)
    , m_lados(this)
    , m_unit(new UnitInputController(servicos, this))
{
    m_blocos.setDescricao([](const Bloco &b) {
        return EntradaDropdown{.chave = b.toJson(),
                               .titulo = b.descricao + u" - "_s + QString::number(b.sequencia),
                               .subtitulo = b.descricaostatusoperacao,
                               .vazia = b.id == 0};
    });
    m_blocos.setCarregador([api = m_api](QString, qsizetype) -> QCoro::Task<QList<Bloco>> {
        return [](QPointer<Api> api) -> QCoro::Task<QList<Bloco>> {
            if (!api)
                co_return {};
            QList<Bloco> blocos = co_await api->cadastro().CarregarBlocoByTipoOperacaoExceptEmbarque();
            blocos.removeIf([](const Bloco &b) { return b.operavelporponte != 1; });
            co_return blocos;
        }(api);
    });
    m_blocos.setAoEscolher([this](const std::optional<Bloco> &bloco) {
        iniciarAcao(this, u"block choice"_s, [this, bloco] { return setSelectedBloco(bloco); });
    });

    m_quadras.setDescricao([this](const qint64 &quadra) {
        const auto primeira = std::find_if(m_posicoes.cbegin(), m_posicoes.cend(),
                                           [&](const BufferRecebimento &p) { return p.posicao.quadra == quadra; });
        const bool entrada = primeira != m_posicoes.cend() && primeira->idTipoPosicao == 2;
        EntradaDropdown e{.chave = QString::number(quadra),
                          .titulo = QString::number(quadra) + (entrada ? u" - Buffer In"_s : u" - Buffer Out"_s)};
        e.extras.insert(u"escolhido"_s, QString::number(quadra));
        return e;
    });
    m_quadras.setCarregador([this](QString, qsizetype) -> QCoro::Task<QList<qint64>> {
        return [](QList<qint64> l) -> QCoro::Task<QList<qint64>> { co_return l; }(m_listaQuadras);
    });
    m_quadras.setAoEscolher([this](const std::optional<qint64> &q) { setSelectedQuadra(q); });

    m_tiers.setDescricao([](const qint64 &tiers) {
        return EntradaDropdown{.chave = QString::number(tiers), .titulo = QString::number(tiers), .vazia = tiers == 0};
    });
    m_tiers.setCarregador([this](QString, qsizetype) -> QCoro::Task<QList<qint64>> {
        return [](QList<qint64> l) -> QCoro::Task<QList<qint64>> { co_return l; }(m_listaTiers);
    });
    m_tiers.setAoEscolher([this](const std::optional<qint64> &t) { setSelectedTiers(t); });

    m_lados.setDescricao(
        [](const QString &lado) { return EntradaDropdown{.chave = lado, .titulo = lado, .vazia = lado.isEmpty()}; });
    m_lados.setCarregador([this](QString, qsizetype) -> QCoro::Task<QList<QString>> {
        return [](QList<QString> l) -> QCoro::Task<QList<QString>> { co_return l; }(m_listaLados);
    });
    m_lados.setAoEscolher([this](const std::optional<QString> &l) { setSelectedLado(l); });

    // Connected first, so the views' bindings see the new revision.
    connect(this, &RecebimentoAutomaticoModel::changed, this, [this] { ++m_revisao; });
    m_unit->setAoMudar([this](const QString &) { setUnit(); });
    m_unit->setAoConfirmar([this](QString codigo) { return onEnterUnit(std::move(codigo)); });
}

QString RecebimentoAutomaticoModel::usuario() const
{
    return m_sessao ? m_sessao->dados().usuario.username : QString();
}

int RecebimentoAutomaticoModel::quantidadeLadoA() const
{
    return int(buffer::ocupadas(m_posicoes, m_posicoesQuadra, u"A"_s));
}

int RecebimentoAutomaticoModel::quantidadeLadoB() const
{
    return int(buffer::ocupadas(m_posicoes, m_posicoesQuadra, u"B"_s));
}

int RecebimentoAutomaticoModel::verificarBufferFinalizar() const
{
    return buffer::estado(m_bufferFinalizado, quantidadeLadoA(), quantidadeLadoB());
}

int RecebimentoAutomaticoModel::botaoFinalizar() const
{
    const int estado = verificarBufferFinalizar();
    if (estado == 2)
        return quadraNaoZero() ? 2 : 3;
    return quadraNaoZero() && estado == 1 ? 1 : 0;
}

QVariantMap RecebimentoAutomaticoModel::celula(int linha, int posicao) const
{
    const std::optional<qsizetype> i = buffer::celula(m_linhas, {linha, posicao});
    QVariantMap dados;
    dados.insert(u"existe"_s, i.has_value());
    dados.insert(u"nome"_s, i ? m_posicoes.at(*i).posicao.nomeposicao : QString());
    dados.insert(u"codigo"_s, i ? m_posicoes.at(*i).posicao.codigobarra : QString());
    return dados;
}

std::optional<QString> RecebimentoAutomaticoModel::codigoNaCelula(qsizetype linha, qsizetype posicao) const
{
    const std::optional<qsizetype> i = buffer::celula(m_linhas, {linha, posicao});
    if (!i)
        return std::nullopt;
    return m_posicoes.at(*i).posicao.codigobarra;
}

QString RecebimentoAutomaticoModel::nomeNaCelula(qsizetype linha, qsizetype posicao) const
{
    const std::optional<qsizetype> i = buffer::celula(m_linhas, {linha, posicao});
    return i ? m_posicoes.at(*i).posicao.nomeposicao : QString();
}

void RecebimentoAutomaticoModel::iniciarProcesso()
{
    ++m_emProcesso;
    Q_EMIT changed();
}

void RecebimentoAutomaticoModel::terminarProcesso()
{
    m_emProcesso = std::max(0, m_emProcesso - 1);
    Q_EMIT changed();
}

QCoro::Task<> RecebimentoAutomaticoModel::setSelectedBloco(std::optional<Bloco> bloco)
{
    const QPointer<RecebimentoAutomaticoModel> self(this);
    iniciarProcesso();
    m_escolhaBloco.avancar();
    m_quadras.limparEscolha(); // runs setSelectedQuadra(none), which clears tiers and side
    m_bloco = bloco;
    m_posicoes.clear();
    m_listaQuadras.clear();
    m_listaLados.clear();
    m_listaTiers.clear();
    Q_EMIT changed();
    const GuardaResposta guarda(this, &m_escolhaBloco);
    QList<BufferRecebimento> posicoes;
    if (bloco && m_api) {
        QCoro::Task<QList<BufferRecebimento>> busca
            = listaOuVaziaSeFalhar(m_api->recebimento().getBufferInBloco(bloco->id), "buffer positions");
        posicoes = co_await std::move(busca);
    }
    if (!self)
        co_return;
    if (guarda.atual()) {
        m_posicoes = std::move(posicoes);
        QList<qint64> quadras;
        QList<QString> lados;
        QList<qint64> tiers;
        for (const BufferRecebimento &p : std::as_const(m_posicoes)) {
            quadras.append(p.posicao.quadra);
            lados.append(p.posicao.lado);
            tiers.append(p.posicao.tier);
        }
        m_listaQuadras = distintos(quadras);
        std::sort(m_listaQuadras.begin(), m_listaQuadras.end());
        m_listaLados = distintos(lados);
        m_listaTiers = distintos(tiers);
    }
    terminarProcesso();
}

void RecebimentoAutomaticoModel::setSelectedQuadra(const std::optional<qint64> &quadra)
{
    iniciarAcao(this, u"section choice"_s, [this, quadra] { return escolherQuadra(quadra); });
}

QCoro::Task<> RecebimentoAutomaticoModel::escolherQuadra(std::optional<qint64> quadra)
{
    const QPointer<RecebimentoAutomaticoModel> self(this);
    iniciarProcesso();
    m_escolhaQuadra.avancar();
    m_tiers.limparEscolha(); // runs setSelectedTiers(none), which clears the side
    m_quadra = quadra;
    filtrarQuadra();
    Q_EMIT changed();
    if (quadra && m_bloco && m_api) {
        const GuardaResposta guarda(this, &m_escolhaQuadra);
        QString resposta;
        try {
            resposta = co_await m_api->recebimentoAutomatico().getQuadraFinalizada(m_bloco->id, *quadra);
        } catch (const std::exception &e) {
            qCWarning(lcRecebimento) << "finalized section lookup failed:" << e.what();
        }
        if (!self)
            co_return;
        if (guarda.atual())
            m_bufferFinalizado = resposta == u"FINALIZADO"_s;
    }
    terminarProcesso();
}

void RecebimentoAutomaticoModel::filtrarQuadra()
{
    m_posicoesQuadra.clear();
    for (qsizetype i = 0; i < m_posicoes.size(); ++i) {
        if (m_quadra && m_posicoes.at(i).posicao.quadra == *m_quadra)
            m_posicoesQuadra.append(i);
    }
}

void RecebimentoAutomaticoModel::setSelectedTiers(const std::optional<qint64> &tiers)
{
    iniciarProcesso();
    m_lados.limparEscolha(); // runs setSelectedLado(none)
    m_numeroTiers = tiers;
    filtrarTiers();
    m_linhas.clear();
    terminarProcesso();
}

void RecebimentoAutomaticoModel::filtrarTiers()
{
    const qint64 limite = m_numeroTiers.value_or(0);
    m_posicoesTiers.clear();
    for (const qsizetype i : std::as_const(m_posicoesQuadra)) {
        if (m_posicoes.at(i).posicao.tier <= limite)
            m_posicoesTiers.append(i);
    }
}

void RecebimentoAutomaticoModel::setSelectedLado(const std::optional<QString> &lado)
{
    iniciarProcesso();
    const bool carrosselNaTela = !m_linhas.isEmpty();
    m_lado = lado;
    montarGrade();
    Q_EMIT changed();
    // Side B lists its positions the other way round: the same physical position stays in view.
    if (carrosselNaTela && !m_linhas.isEmpty()) {
        const int item = int(m_linhas.first().size()) - 1 - m_itemCarrossel;
        Q_EMIT carrosselPara(std::max(0, item));
    }
    terminarProcesso();
}

void RecebimentoAutomaticoModel::montarGrade()
{
    m_linhas = buffer::montarLinhas(m_posicoes, m_posicoesTiers, m_lado);
}

void RecebimentoAutomaticoModel::setSelectedTier(int linha)
{
    if (emProcesso())
        return;
    m_cursor.linha = linha;
    Q_EMIT changed();
}

void RecebimentoAutomaticoModel::carrosselParou(int item)
{
    m_itemCarrossel = item;
    if (!emProcesso())
        setSelectedPos(item);
}

void RecebimentoAutomaticoModel::setSelectedPos(int posicao)
{
    m_cursor.posicao = posicao;
    Q_EMIT changed();
}

void RecebimentoAutomaticoModel::setUnit()
{
    // The field's own rewrite runs no change callback, so it cannot come back here.
    m_unit->reescrever(m_unit->text().toUpper());
    Q_EMIT focoNaUnit();
}

void RecebimentoAutomaticoModel::falhaAoColetar(const QString &texto)
{
    if (!m_ui)
        return;
    m_ui->tocarAlerta();
    // Not awaited: the next read may go on while the clerk reads it.
    [[maybe_unused]] auto dialogo
        = m_ui->mensagem(tr3(u"Falha ao Coletar"_s, u"Fallo al Recolectar"_s, u"Failed to Collect"_s), texto, u"Ok"_s);
}

QCoro::Task<QString> RecebimentoAutomaticoModel::enviarColeta(ColetarUnitBuffer coleta)
{
    const QPointer<Api> api = m_api;
    if (!api)
        co_return tr3(u"Erro ao coletar unit"_s, u"Error al recolectar la unit"_s, u"Error collecting unit"_s);
    co_return co_await api->recebimentoAutomatico().coletarUnitBufferIn(std::move(coleta));
}

QCoro::Task<> RecebimentoAutomaticoModel::onEnterUnit(QString codigo)
{
    iniciarProcesso();
    // Named values handed over by move: this compiler destroys temporaries of a co_await's call twice.
    QString nome = u"buffer read"_s;
    std::function<QCoro::Task<>()> leitura = [this, codigo] { return lerUnit(codigo); };
    std::function<void()> fim = [this] {
        m_editandoUnit = false;
        Q_EMIT focoNaUnit();
        terminarProcesso();
    };
    co_await executarAcao(this, std::move(nome), std::move(leitura), std::move(fim));
}

QCoro::Task<> RecebimentoAutomaticoModel::lerUnit(QString codigo)
{
    const QPointer<RecebimentoAutomaticoModel> vivo(this);
    // The cell is fixed now: the grid may change while the server answers.
    const std::optional<qsizetype> indice = buffer::celula(m_linhas, m_cursor);
    if (!indice) {
        falhaAoColetar(tr3(u"Escolha o lado e uma posição do buffer antes de ler a unit."_s,
                           u"Elija el lado y una posición del buffer antes de leer la unit."_s,
                           u"Choose the side and a buffer position before reading the unit."_s));
        co_return;
    }
    const GuardaResposta guardaBloco(this, &m_escolhaBloco);
    ColetarUnitBuffer coleta{.posicao = m_posicoes.at(*indice).posicao.nomeposicao,
                             .codigobarra = codigo,
                             .usuario = usuario(),
                             .force = false};
    const QString resposta = co_await enviarColeta(coleta);
    if (!vivo)
        co_return;
    if (resposta == u"OK"_s) {
        // The grid changed under the read: what the server now holds is shown instead.
        if (!registrarColeta(*indice, guardaBloco, codigo))
            co_await recarregarPosicoes();
        if (!vivo)
            co_return;
        const QPointer<Api> api = m_api;
        QList<Nfxml> nfs;
        if (api) {
            try {
                nfs = co_await api->recebimento().getNfXmlByCodigoBarra(codigo);
            } catch (const std::exception &e) {
                qCWarning(lcRecebimento) << "invoice of unit" << codigo << "failed:" << e.what();
            }
        }
        if (!vivo)
            co_return;
        // No invoice found: the fields are emptied rather than left with another unit's.
        m_numeroNf = nfs.isEmpty() ? QString() : nfs.first().numserie;
        m_saldo
            = nfs.isEmpty() ? QString() : QString::number(nfs.first().quantidade - nfs.first().quantidadeunitrecebida);
        co_return;
    }
    if (!bloqueada(resposta)) {
        falhaAoColetar(resposta);
        co_return;
    }
    UiPort *ui = m_ui;
    if (!ui)
        co_return;
    ui->tocarAlerta();
    // Named values, not temporaries, across the wait.
    const QString titulo = tr3(u"Unit Bloqueada"_s, u"Unit Bloqueada"_s, u"Unit Blocked"_s);
    const QString textoSim = sim();
    const QString textoNao = nao();
    const bool forcar = co_await ui->confirmar(titulo, resposta, textoSim, textoNao);
    if (!vivo || !forcar)
        co_return;
    coleta.force = true;
    const QString forcada = co_await enviarColeta(coleta);
    if (!vivo)
        co_return;
    if (forcada == u"OK"_s) {
        if (!registrarColeta(*indice, guardaBloco, codigo))
            co_await recarregarPosicoes();
    } else
        falhaAoColetar(forcada);
}

bool RecebimentoAutomaticoModel::registrarColeta(qsizetype indice, const GuardaResposta &guardaBloco,
                                                 const QString &codigo)
{
    // Where the cell stands in the grid now.
    buffer::Cursor onde{-1, -1};
    if (guardaBloco.atual()) {
        for (qsizetype r = 0; r < m_linhas.size() && onde.linha < 0; ++r) {
            const qsizetype p = m_linhas.at(r).indexOf(indice);
            if (p >= 0)
                onde = {r, p};
        }
    }
    if (onde.linha < 0) {
        qCDebug(lcRecebimento) << "read" << codigo << "accepted for a cell no longer shown: reloading";
        return false;
    }
    m_posicoes[indice].posicao.codigobarra = codigo;
    const buffer::Avanco avanco = buffer::avancar(onde, m_linhas.size(), m_linhas.first().size());
    m_cursor = avanco.cursor;
    if (avanco.carrossel) {
        m_itemCarrossel = int(avanco.cursor.posicao);
        Q_EMIT carrosselPara(m_itemCarrossel);
    }
    Q_EMIT changed();
    return true;
}

QCoro::Task<> RecebimentoAutomaticoModel::recarregarPosicoes()
{
    const QPointer<Api> api = m_api;
    if (!api || !m_bloco)
        co_return;
    const GuardaResposta guarda(this, &m_escolhaBloco);
    QCoro::Task<QList<BufferRecebimento>> busca
        = listaOuVaziaSeFalhar(api->recebimento().getBufferInBloco(m_bloco->id), "buffer positions");
    QList<BufferRecebimento> posicoes = co_await std::move(busca);
    if (!guarda.atual())
        co_return;
    m_posicoes = std::move(posicoes);
    filtrarQuadra();
    filtrarTiers();
    if (!m_linhas.isEmpty())
        montarGrade();
    Q_EMIT changed();
}

void RecebimentoAutomaticoModel::pressionarFinalizar()
{
    if (botaoFinalizar() == 1)
        iniciarAcao(this, u"buffer finalization"_s, [this] { return finalizarBuffer(); });
    else
        iniciarAcao(this, u"buffer reset question"_s, [this] { return resetarBuffer(); });
}

QCoro::Task<> RecebimentoAutomaticoModel::finalizarBuffer()
{
    const QPointer<RecebimentoAutomaticoModel> self(this);
    const QPointer<Api> api = m_api;
    UiPort *ui = m_ui;
    if (!api || !ui || !m_bloco || !m_quadra)
        co_return;
    const GuardaResposta guarda(this, &m_escolhaQuadra);
    const qint64 idBloco = m_bloco->id;
    const qint64 quadra = *m_quadra;
    QCoro::Task<QList<Lote>> busca
        = listaOuVaziaSeFalhar(api->cadastro().getLoteByBlocoBufferInQuadra(idBloco, quadra), "lots");
    const QList<Lote> lotes = co_await std::move(busca);
    if (!self)
        co_return;
    qCInfo(lcRecebimento) << "finalizar buffer";
    m_lotesFinalizar.clear();
    for (const Lote &lote : lotes)
        m_lotesFinalizar << lote.descricao;
    Q_EMIT changed();
    QVariantMap propriedades;
    propriedades.insert(u"modelo"_s, QVariant::fromValue(this));
    const QVariant escolha = co_await ui->abrirDialogo(dialogoFinalizar, propriedades);
    if (!self || !guarda.atual() || !escolha.isValid())
        co_return;
    const qsizetype indice = escolha.toInt();
    const qint64 idLote = indice >= 0 && indice < lotes.size() ? lotes.at(indice).id : 0;
    const QString quem = usuario();
    const QString resposta = co_await api->recebimentoAutomatico().finalizarBufferIn(idBloco, quadra, idLote, quem);
    if (!self)
        co_return;
    if (resposta == u"Buffer liberado"_s) {
        if (guarda.atual()) {
            m_bloco->bufferinfinalizado = 1;
            m_bufferFinalizado = true;
        }
        ui->toastSucesso(resposta);
    } else {
        [[maybe_unused]] auto dialogo = ui->mensagem(
            tr3(u"Falha ao Finalizar Buffer"_s, u"Fallo al Finalizar Buffer"_s, u"Failed to Finish Buffer"_s), resposta,
            u"Ok"_s);
    }
    Q_EMIT changed();
}

QCoro::Task<> RecebimentoAutomaticoModel::resetarBuffer()
{
    const QPointer<RecebimentoAutomaticoModel> self(this);
    UiPort *ui = m_ui;
    if (!ui)
        co_return;
    const QString titulo = tr3(u"Resetar Buffer"_s, u"Reiniciar Buffer"_s, u"Reset Buffer"_s);
    const QString textoSim = sim();
    const QString textoNao = nao();
    const bool resetar = co_await ui->confirmar(titulo, QString(), textoSim, textoNao);
    if (!self)
        co_return;
    if (resetar)
        iniciarAcao(this, u"buffer reset"_s, [this] { return resetarBufferIn(); });
    Q_EMIT changed();
}

QCoro::Task<> RecebimentoAutomaticoModel::resetarBufferIn()
{
    const QPointer<Api> api = m_api;
    if (!api || !m_bloco || !m_quadra)
        co_return;
    const GuardaResposta guarda(this, &m_escolhaQuadra);
    const QString quem = usuario();
    const QString resposta = co_await api->recebimentoAutomatico().resetarBuffer(m_bloco->id, *m_quadra, quem);
    if (!guarda.atual())
        co_return;
    if (resposta == u"OK"_s) {
        m_bloco->bufferinfinalizado = 0;
        m_bufferFinalizado = false;
    }
    Q_EMIT changed();
}

void RecebimentoAutomaticoModel::pedirLimpeza()
{
    if (m_bufferFinalizado)
        return;
    iniciarAcao(this, u"clear side question"_s, [this] { return dropdownLimparBuffer(); });
}

QCoro::Task<> RecebimentoAutomaticoModel::dropdownLimparBuffer()
{
    const QPointer<RecebimentoAutomaticoModel> self(this);
    UiPort *ui = m_ui;
    if (!ui)
        co_return;
    const QString titulo = tr3(u"Limpar Buffer"_s, u"Limpiar Buffer"_s, u"Clear Buffer"_s);
    const QString texto = tr3(u"Lado: "_s, u"Lado: "_s, u"Side: "_s) + m_lado.value_or(QString());
    const QString textoSim = sim();
    const QString textoNao = nao();
    const bool limpar = co_await ui->confirmar(titulo, texto, textoSim, textoNao);
    if (!self)
        co_return;
    if (limpar)
        iniciarAcao(this, u"clear side"_s, [this] { return limparBuffer(); });
    Q_EMIT changed();
}

QCoro::Task<> RecebimentoAutomaticoModel::limparBuffer()
{
    const QPointer<Api> api = m_api;
    if (!api || !m_bloco || !m_quadra || !m_lado)
        co_return;
    const GuardaResposta guarda(this, &m_escolhaQuadra);
    const buffer::Linhas linhas = m_linhas; // the rows on show when the clerk said yes
    LimparBuffer limpeza{
        .idBloco = m_bloco->id, .sequenciaQuadra = *m_quadra, .lados = {*m_lado}, .usuario = usuario()};
    const QString resposta = co_await api->recebimentoAutomatico().putLimparBufferIn(std::move(limpeza));
    if (!guarda.atual())
        co_return;
    if (resposta == u"buffer limpado"_s) {
        for (const QList<qsizetype> &linha : linhas) {
            for (const qsizetype i : linha) {
                if (i < m_posicoes.size())
                    m_posicoes[i].posicao.codigobarra.clear();
            }
        }
    }
    Q_EMIT changed();
}

} // namespace dromik

#include "moc_recebimento_automatico_model.cpp"
