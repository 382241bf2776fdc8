#include "components/leitura/unit_input_controller.h"
#include "estorno_brask_model.h"
#include "localization/tr3.h"

#include <functional>

using namespace Qt::StringLiterals;

// A unit read in the buffer form, reversed into the position under the cursor.

namespace dromik {

namespace {

constexpr int duracaoSemCelulaMs = 2000;

} // namespace

QCoro::Task<> EstornoBraskModel::lerCodigo(TelaDeLeitura &, QString codigo)
{
    return onEnterUnitBuffer(std::move(codigo));
}

QCoro::Task<> EstornoBraskModel::onEnterUnitBuffer(QString codigo)
{
    std::function<QCoro::Task<>()> leitura = [this, codigo]() -> QCoro::Task<> {
        if (!m_grade->celulaNoCursor()) {
            // No side chosen yet, or a cursor beyond the grid: nothing is sent.
            m_tela->descartar(codigo);
            if (m_ui)
                m_ui->toastFalha(tr3(u"Nenhuma posição sob o cursor: escolha o lado e uma posição."_s,
                                     u"Ninguna posición bajo el cursor: elija el lado y una posición."_s,
                                     u"No position under the cursor: choose the side and a position."_s),
                                 duracaoSemCelulaMs);
            return []() -> QCoro::Task<> { co_return; }();
        }
        return m_tela->lerPelaEstrada(codigo);
    };
    return lerComProcesso(u"buffer reversal"_s, std::move(leitura));
}

VarianteDeLeitura::Envio EstornoBraskModel::prepararLeitura(const Leitura &leitura)
{
    const QString &codigo = leitura.codigo;
    // The cell is fixed now: the grid may change while the server answers.
    const std::optional<qsizetype> indice = m_grade->celulaNoCursor();
    if (!indice || !m_bloco)
        return {};
    const GuardaResposta guardaBloco(this, &m_escolhaBloco);
    EstornoUnit estorno{.idblocorecebimento = m_bloco->id,
                        .idloterecebimento = m_lote.id,
                        .codigobarraunit = codigo,
                        .observacao = m_observacao,
                        .usuario = nomeDoUsuario(),
                        .nomeposicao = m_grade->posicoes().at(*indice).posicao.nomeposicao};
    return Envio{.enviar = [this, estorno] { return enviar(estorno); },
                 .aposSucesso = [this, indice = *indice, guardaBloco, codigo]() -> QCoro::Task<> {
                     // The grid changed under the read: what the server now holds is shown instead.
                     if (!m_grade->registrarColeta(indice, guardaBloco, codigo))
                         return recarregarPosicoes();
                     return []() -> QCoro::Task<> { co_return; }();
                 }};
}

} // namespace dromik
