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

// The model: its services, what the screen reads of it, and the start and end of a process.

namespace dromik {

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
    , m_tela(new TelaDeLeitura(servicos, LeituraUnits::Politica::Fila, this))
    , m_processo(new AcaoOcupada(this, AcaoOcupada::Sobreposicao::contada))
{
    connect(m_processo, &AcaoOcupada::ocupadaChanged, this, &RecebimentoAutomaticoModel::changed);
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
    ligarLeitura();
    connect(m_tela, &TelaDeLeitura::focoNaUnit, this, &RecebimentoAutomaticoModel::focoNaUnit);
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

} // namespace dromik

#include "moc_recebimento_automatico_model.cpp"
