/*
 * Carries one unit code from the field to the server and into the grid. lerCodigo and onEnterUnit
 * lead to the same road, which uses verificarLeitura to check for a cell and prepararLeitura to
 * fix the request and its follow-up steps. An answer about a blocked unit goes through
 * forcarBloqueada, which may send the request again with force; coletada then fills the cell and
 * looks up the invoice. The steps share the `forcada` flag and the cell index taken at the start.
 */
#include "Interfaces/nfxml.h"
#include "api/api.h"
#include "api/api_cadastro.h"
#include "api/api_recebimento.h"
#include "api/api_recebimento_automatico.h"
#include "class/sessao_usuario.h"
#include "components/porta/ui_port.h"
#include "localization/tr3.h"
#include "recebimento_automatico_model.h"
#include "servicos.h"
#include "utils/acao_tela.h"
#include "utils/entrega_ao_dono.h"
#include "utils/logging.h"

#include <QVariantMap>

#include <algorithm>
#include <exception>

using namespace Qt::StringLiterals;

// A unit read into the chosen position: its checks, its collection and the invoice it shows.

namespace dromik {

namespace {

// Case does not matter and the word may stand anywhere, so "Unit BLOQUEADA no lote" counts as
// blocked.
bool bloqueada(const QString &resposta)
{
    const QString minusculas = resposta.toLower();
    return minusculas.contains(u"bloqueado"_s) || minusculas.contains(u"bloqueada"_s);
}

} // namespace

std::optional<QString> RecebimentoAutomaticoModel::verificarLeitura(const Leitura &)
{
    if (m_grade->celulaNoCursor())
        return std::nullopt;
    return tr3(u"Escolha o lado e uma posição do buffer antes de ler a unit."_s,
               u"Elija el lado y una posición del buffer antes de leer la unit."_s,
               u"Choose the side and a buffer position before reading the unit."_s);
}

// Goes through onEnterUnit rather than straight to the road, so that a read from the field also
// runs inside lerComProcesso.
QCoro::Task<> RecebimentoAutomaticoModel::lerCodigo(TelaDeLeitura &, QString codigo)
{
    return onEnterUnit(std::move(codigo));
}

QCoro::Task<QString> RecebimentoAutomaticoModel::enviarColeta(ColetarUnitBuffer coleta)
{
    Api &api = m_api;
    co_return co_await api.recebimentoAutomatico().coletarUnitBufferIn(std::move(coleta));
}

QCoro::Task<> RecebimentoAutomaticoModel::onEnterUnit(QString codigo)
{
    return lerComProcesso(u"buffer read"_s, [this, codigo] { return m_tela->lerPelaEstrada(codigo); });
}

VarianteDeLeitura::Envio RecebimentoAutomaticoModel::prepararLeitura(const Leitura &leitura)
{
    const QString &codigo = leitura.codigo;
    // The cell is fixed now (the checks found one): the grid may change while the server answers.
    const qsizetype indice = *m_grade->celulaNoCursor();
    const GuardaResposta guardaBloco(this, &m_escolhaBloco);
    const ColetarUnitBuffer coleta{.posicao = m_grade->posicoes().at(indice).posicao.nomeposicao,
                                   .codigobarra = codigo,
                                   .usuario = usuario(),
                                   .force = false};
    // A forced collection shows the unit in its cell, not its invoice.
    const auto forcada = std::make_shared<bool>(false);
    // The steps capture copies, so later choices cannot alter the request. `forcada` is shared
    // instead: forcarBloqueada sets it, and the success step reads it only when it runs.
    return Envio{
        .enviar = [this, coleta] { return enviarColeta(coleta); },
        .reenviar = [this, coleta, forcada](QString resposta) { return forcarBloqueada(coleta, resposta, forcada); },
        .aposSucesso
        = [this, indice, guardaBloco, codigo, forcada] { return coletada(indice, guardaBloco, codigo, !*forcada); }};
}

// Gives the answer back unchanged when it is not about a blocked unit, none when the clerk
// declines or cannot be asked, and otherwise the server's answer to the forced request.
QCoro::Task<std::optional<QString>>
RecebimentoAutomaticoModel::forcarBloqueada(ColetarUnitBuffer coleta, QString resposta, std::shared_ptr<bool> forcada)
{
    if (!bloqueada(resposta))
        co_return resposta;
    const EntregaAoDono entrega(this, lcRecebimento, u"answer about blocked unit %1"_s.arg(coleta.codigobarra));
    UiPort *ui = m_ui;
    if (!ui)
        co_return std::nullopt;
    ui->tocarAlerta();
    // Named values, not temporaries, across the wait.
    const QString titulo = tr3(u"Unit Bloqueada"_s, u"Unit Bloqueada"_s, u"Unit Blocked"_s);
    const std::optional<bool> forcar = co_await entrega(ui->confirmar(titulo, resposta, textoSim(), textoNao()));
    if (!forcar || !*forcar)
        co_return std::nullopt;
    // `coleta` is this coroutine's own copy; the request first prepared keeps force off.
    coleta.force = true;
    *forcada = true;
    co_return co_await enviarColeta(std::move(coleta));
}

QCoro::Task<> RecebimentoAutomaticoModel::coletada(qsizetype indice, GuardaResposta guardaBloco, QString codigo,
                                                   bool mostrarNota)
{
    const GuardaResposta guarda(this);
    // The grid changed under the read: what the server now holds is shown instead.
    if (!m_grade->registrarColeta(indice, guardaBloco, codigo))
        co_await recarregarPosicoes();
    // Tested after the possible reload, since the model may have gone during that wait.
    if (!guarda || !mostrarNota)
        co_return;
    Api &api = m_api;
    QList<Nfxml> nfs;
    try {
        nfs = co_await api.recebimento().getNfXmlByCodigoBarra(codigo);
    } catch (const std::exception &e) {
        // The unit is already collected by now, so a failed lookup is only logged and ends like an
        // invoice not found.
        qCWarning(lcRecebimento) << "invoice of unit" << codigo << "failed:" << e.what();
    }
    if (!guarda)
        co_return;
    // No invoice found: the fields are emptied rather than left with another unit's.
    m_numeroNf = nfs.isEmpty() ? QString() : nfs.first().numserie;
    // The balance is what is still to be received: 100 units with 40 received shows 60.
    m_saldo = nfs.isEmpty() ? QString() : QString::number(nfs.first().quantidade - nfs.first().quantidadeunitrecebida);
}

} // namespace dromik
