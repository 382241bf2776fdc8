#pragma once

#include "Interfaces/dromik_dados_embarque.h"
#include "Interfaces/item_embarque.h"
#include "components/leitura/tela_de_leitura.h"
#include "utils/guarda_resposta.h"

#include <QCoroTask>
#include <QObject>
#include <QString>

#include <functional>

namespace dromik {

class AcaoOcupada;
class Api;
class EmbarqueSequenciaBase;
class UiPort;

// The confirmation of a sequence loading screen's chosen sequence: one at a time, whether a read that
// filled the sequence or the readings dialog asked for it; the question a filling read asks first; the
// sequence shown loaded once it was; and the planner's confirmation that follows a loading. How a screen
// loads the sequence is its own.
class ConfirmacaoDaSequencia : public QObject
{
    Q_OBJECT

public:
    explicit ConfirmacaoDaSequencia(EmbarqueSequenciaBase &modelo);

    // A confirmation of the chosen sequence is under way.
    [[nodiscard]] bool confirmando() const;
    [[nodiscard]] AcaoOcupada *acao() const { return m_acao; }
    // Runs a confirmation of the sequence; false, and nothing run, while another is under way.
    [[nodiscard]] QCoro::Task<bool> executar(std::function<QCoro::Task<>()> passo);
    // A read filled the sequence `item`: the clerk is asked (`titulo`, `pergunta`) to confirm it, unless the
    // screen does not ask or a confirmation is under way; on "Sim", the screen's confirmation runs, or the
    // clerk is told that the choice `escolha` has changed since.
    [[nodiscard]] QCoro::Task<> oferecer(ItemEmbarque item, GuardaResposta escolha, TelaDeLeitura::Texto titulo,
                                         TelaDeLeitura::Texto pergunta);
    // The sequence `enviada` was loaded: it shows loaded, unless the clerk has chosen another since `escolha`.
    void marcarCarregado(const ItemEmbarque &enviada, const GuardaResposta &escolha);

    // A loading write and the planner's confirmation of sequence `iditem` that follows it, as one piece under the
    // client: `carga` sends the load and, when `carregou` reads its answer as loaded, the planner hears of it
    // whatever became of the screen meanwhile (a refusal of the planner is told through `ui`). Gives the load's
    // answer to the screen, which goes on through its own guard.
    [[nodiscard]] static QCoro::Task<QString> carregar(Api &api, UiPort *ui, qint64 iditem,
                                                       std::function<QCoro::Task<QString>()> carga,
                                                       std::function<bool(const QString &resposta)> carregou);
    // The load of a sequence's units (`RealizarEmbarque`) through `carregar`: the planner hears of it when the
    // server answered "OK" and the load is not the first of two steps.
    [[nodiscard]] static QCoro::Task<QString> realizarEmbarque(Api &api, UiPort *ui, qint64 iditem,
                                                               DromikDadosEmbarque dados);

Q_SIGNALS:
    void confirmandoChanged();

private:
    EmbarqueSequenciaBase &m_modelo;
    AcaoOcupada *m_acao;
};

} // namespace dromik
