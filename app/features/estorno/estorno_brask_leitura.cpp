#include "components/unit_input_controller.h"
#include "estorno_brask_model.h"
#include "localization/tr3.h"
#include "utils/acao_tela.h"

#include <functional>

using namespace Qt::StringLiterals;

// A unit read in the buffer form, reversed into the position under the cursor.

namespace dromik {

namespace {

constexpr int duracaoSemCelulaMs = 2000;

} // namespace

void EstornoBraskModel::ligarLeitura()
{
    LeituraUnits *leitura = m_tela->leitura();
    leitura->setTextos([] {
        return LeituraUnits::Textos{.tituloFalha
                                    = tr3(u"Falha ao Coletar"_s, u"Fallo al Recolectar"_s, u"Failed to Collect"_s)};
    });
    leitura->setEsperarRecusa(false);
    leitura->setAvisarSucesso(false);
    leitura->setPreparar([this](const LeituraUnits::Leitura &lida) { return estornarNaCelula(lida.codigo); });
    m_tela->setLer([this](QString codigo) { return onEnterUnitBuffer(std::move(codigo)); });
}

QCoro::Task<> EstornoBraskModel::onEnterUnitBuffer(QString codigo)
{
    const auto passo = m_processo->passo();
    Q_EMIT changed();
    // Named values handed over by move: this compiler destroys temporaries of a co_await's call twice.
    QString nome = u"buffer reversal"_s;
    std::function<QCoro::Task<>()> leitura = [this, codigo]() -> QCoro::Task<> {
        if (!buffer::celula(m_linhas, m_cursor)) {
            // No side chosen yet, or a cursor beyond the grid: nothing is sent.
            m_tela->leitura()->descartar(codigo);
            if (m_ui)
                m_ui->toastFalha(tr3(u"Nenhuma posição sob o cursor: escolha o lado e uma posição."_s,
                                     u"Ninguna posición bajo el cursor: elija el lado y una posición."_s,
                                     u"No position under the cursor: choose the side and a position."_s),
                                 duracaoSemCelulaMs);
            return []() -> QCoro::Task<> { co_return; }();
        }
        return m_tela->leitura()->ler(codigo);
    };
    std::function<void()> fim = [this] {
        m_editandoUnit = false;
        Q_EMIT focoNaUnit();
        Q_EMIT changed();
    };
    co_await executarAcao(this, std::move(nome), std::move(leitura), std::move(fim));
}

LeituraUnits::Envio EstornoBraskModel::estornarNaCelula(const QString &codigo)
{
    // The cell is fixed now: the grid may change while the server answers.
    const std::optional<qsizetype> indice = buffer::celula(m_linhas, m_cursor);
    if (!indice || !m_bloco)
        return {};
    const GuardaResposta guardaBloco(this, &m_escolhaBloco);
    EstornoUnit estorno{.idblocorecebimento = m_bloco->id,
                        .idloterecebimento = m_lote.id,
                        .codigobarraunit = codigo,
                        .observacao = m_observacao,
                        .usuario = nomeDoUsuario(),
                        .nomeposicao = m_posicoes.at(*indice).posicao.nomeposicao};
    return LeituraUnits::Envio{.enviar = [this, estorno] { return enviar(estorno); },
                               .aposSucesso = [this, indice = *indice, guardaBloco, codigo]() -> QCoro::Task<> {
                                   // The grid changed under the read: what the server now holds is shown instead.
                                   if (!registrarColeta(indice, guardaBloco, codigo))
                                       return recarregarPosicoes();
                                   return []() -> QCoro::Task<> { co_return; }();
                               }};
}

} // namespace dromik
