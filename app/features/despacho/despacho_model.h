#pragma once

#include "despacho_resultados.h"
#include "despacho_units_lidas.h"
#include "despacho_vano.h"
#include "fonte_despacho.h"
#include "utils/acao_ocupada.h"
#include "utils/guarda_resposta.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QString>

#include <exception>
#include <functional>
#include <memory>
#include <optional>

namespace dromik {

class CargasDespacho;
class FilaSerial;

enum class DespachoModo { porVano, lerUnits };

// "DespachoModo.porVano", ...
[[nodiscard]] QString toString(DespachoModo modo);

// Truck dispatch for a vessel being loaded: the clerk chooses the vessel operation, hold, tier and loading
// item; the server answers with the dispatch line (lot, bay, sub-bay, counts); the truck then takes the
// line's lot from a sub-bay (vano()), or the units read one by one (units()). Two generations make late
// answers harmless: `geracao` for the chain of choices, the bay's own for bay, sub-bay and lots. An answer or
// failure for a generation that moved on is dropped; nothing is cancelled. Lists are replaced, never changed
// in place.
class DespachoModel : public QObject
{
    Q_OBJECT

public:
    static constexpr qsizetype maximoNumeroCaminhao = 30;

    DespachoModel(std::shared_ptr<FonteDespacho> fonte, QString usuario, QObject *parent = nullptr);

    [[nodiscard]] VanoDespacho *vano() const { return m_vano; }
    [[nodiscard]] UnitsLidasDespacho *units() const { return m_units; }

    [[nodiscard]] quint64 geracao() const { return m_geracao.valor(); }
    [[nodiscard]] const GeracaoEscolha &geracaoEscolha() const { return m_geracao; }
    [[nodiscard]] int carregamentos() const;
    [[nodiscard]] bool enviando() const;
    [[nodiscard]] AcaoOcupada *acaoDeEnvio() const { return m_envio; }
    [[nodiscard]] const QList<EmbarqueOperacao> &embarques() const { return m_embarques; }
    [[nodiscard]] const std::optional<EmbarqueOperacao> &embarque() const { return m_embarque; }
    [[nodiscard]] const QList<qint64> &bodegas() const { return m_bodegas; }
    [[nodiscard]] std::optional<qint64> bodega() const { return m_bodega; }
    [[nodiscard]] const QList<qint64> &camadas() const { return m_camadas; }
    [[nodiscard]] std::optional<qint64> camada() const { return m_camada; }
    [[nodiscard]] const QList<ItemEmbarque> &secuencias() const { return m_secuencias; }
    [[nodiscard]] const std::optional<ItemEmbarque> &secuencia() const { return m_secuencia; }
    // The failure of the last load without a failure of its own to show.
    [[nodiscard]] const std::optional<FalhaApiDespacho> &falha() const;
    [[nodiscard]] const std::optional<LinhaSequenciaDespacho> &linha() const { return m_linha; }
    [[nodiscard]] const std::optional<FalhaApiDespacho> &falhaLinha() const { return m_falhaLinha; }
    // A loading item is chosen and its line has not answered yet.
    [[nodiscard]] bool linhaACaminho() const { return m_secuencia && !m_linha && !m_falhaLinha; }
    // Completes once the line on its way has answered (at once without one), or its choice was left.
    [[nodiscard]] QCoro::Task<> esperarLinha();
    [[nodiscard]] const QString &numeroCaminhao() const { return m_numeroCaminhao; }
    [[nodiscard]] const QList<CaminhaoDespacho> &caminhoes() const { return m_caminhoes; }
    [[nodiscard]] DespachoModo modo() const { return m_modo; }
    [[nodiscard]] bool podeConfirmar() const;

    [[nodiscard]] QCoro::Task<> iniciar();
    [[nodiscard]] QCoro::Task<> escolherNave(EmbarqueOperacao embarque);
    [[nodiscard]] QCoro::Task<> escolherBodega(qint64 bodega);
    [[nodiscard]] QCoro::Task<> escolherCamada(qint64 camada);
    // Also reloads the line when given the item already chosen.
    [[nodiscard]] QCoro::Task<> escolherSecuencia(ItemEmbarque item);
    // The units read stay.
    void trocarModo(DespachoModo modo);
    // Trimmed, cut to 30 characters, in capitals.
    void setNumeroCaminhao(const QString &texto);
    [[nodiscard]] QCoro::Task<ProximaLingada> proximaLingadaPendente();
    void reiniciarParaNovoDespacho();
    [[nodiscard]] QCoro::Task<ResultadoDespacho> confirmar();

Q_SIGNALS:
    void changed();

private:
    using Envio = std::function<QCoro::Task<DespachoRegistrado>()>;

    [[nodiscard]] std::function<bool()> daGeracao(quint64 g) const;
    [[nodiscard]] QCoro::Task<> carregarSugestoes();
    [[nodiscard]] QCoro::Task<> enviar(Envio envio, bool deUnits, std::shared_ptr<ResultadoDespacho> resultado);
    [[nodiscard]] std::optional<Envio> envio() const;
    [[nodiscard]] std::optional<PedidoDespachoUnits> pedidoUnits() const;
    [[nodiscard]] std::optional<PedidoDespachoVano> pedidoVano() const;
    [[nodiscard]] static QList<ItemEmbarque> ordenadas(QList<ItemEmbarque> itens);

    void limparBodega();
    void limparCamada();
    void limparSecuencia();
    void limparLinha();
    quint64 novaGeracao();
    void notificar() { Q_EMIT changed(); }

    std::shared_ptr<FonteDespacho> m_fonte;
    QString m_usuario;
    GeracaoEscolha m_geracao;
    CargasDespacho *m_cargas;
    VanoDespacho *m_vano;
    UnitsLidasDespacho *m_units;
    AcaoOcupada *m_envio; // one dispatch at a time
    // Reads scanned while the line is on its way queue behind its load; a new line gets a new queue.
    FilaSerial *m_esperaDaLinha = nullptr;

    QList<EmbarqueOperacao> m_embarques;
    std::optional<EmbarqueOperacao> m_embarque;
    QList<qint64> m_bodegas;
    std::optional<qint64> m_bodega;
    QList<qint64> m_camadas;
    std::optional<qint64> m_camada;
    QList<ItemEmbarque> m_secuencias;
    std::optional<ItemEmbarque> m_secuencia;
    std::optional<LinhaSequenciaDespacho> m_linha;
    std::optional<FalhaApiDespacho> m_falhaLinha;
    QString m_numeroCaminhao;
    QList<CaminhaoDespacho> m_caminhoes;
    DespachoModo m_modo = DespachoModo::porVano;
};

} // namespace dromik
