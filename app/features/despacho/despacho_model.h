#pragma once

#include "fonte_despacho.h"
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

class AcaoOcupada;

enum class DespachoModo { porVano, lerUnits };

// What came of one unit read.
enum class LeituraUnit {
    ignorada, // no line, no code, or an answer for a choice the clerk has left
    repetida, // the code was read already
    aceita,
    pendenteDeAviso, // of another lot: the clerk decides
    recusada, // refused by the server
};

// "DespachoModo.porVano", "LeituraUnit.aceita", ...
[[nodiscard]] QString toString(DespachoModo modo);
[[nodiscard]] QString toString(LeituraUnit leitura);

struct UnitLida {
    QString codigo; // as read, trimmed
    UnitValidadaDespacho validada;
    bool foraDoLote = false; // of a lot other than the line's
    bool pendenteDeAviso = false; // out of the lot and not yet kept by the clerk
};

struct ResultadoLeituraUnit {
    std::optional<QString> mensagem;
    LeituraUnit situacao = LeituraUnit::ignorada;
};

// The next loading item still to load. Without item and without failure: none left, or (descartada) an
// answer for a hold, tier or item the clerk has since left.
struct ProximaLingada {
    std::optional<ItemEmbarque> item;
    bool falhou = false;
    std::optional<QString> mensagem;
    bool descartada = false;

    [[nodiscard]] static const ProximaLingada &nenhuma();
};

struct ResultadoDespacho {
    bool ignorado = false; // nothing was sent
    std::optional<DespachoRegistrado> registrado;
    std::optional<QString> mensagem; // a failure's text, when the server gave one

    [[nodiscard]] static const ResultadoDespacho &nadaEnviado();
};

// Truck dispatch for a vessel being loaded: the clerk chooses the vessel operation, hold, tier and loading
// item; the server answers with the dispatch line (lot, bay, sub-bay, counts); the truck then takes the
// line's lot from a sub-bay, or the units read one by one. Two generations make late answers harmless:
// `geracao` for the chain of choices, `geracaoVano` for bay, sub-bay and lots. An answer or failure for a
// generation that moved on is dropped; nothing is cancelled. Lists are replaced, never changed in place.
class DespachoModel : public QObject
{
    Q_OBJECT

public:
    static constexpr qsizetype maximoNumeroCaminhao = 30;

    DespachoModel(std::shared_ptr<FonteDespacho> fonte, QString usuario, QObject *parent = nullptr);

    [[nodiscard]] quint64 geracao() const { return m_geracao.valor(); }
    [[nodiscard]] quint64 geracaoVano() const { return m_geracaoVano.valor(); }
    [[nodiscard]] int carregamentos() const;
    [[nodiscard]] bool enviando() const;
    [[nodiscard]] const QList<EmbarqueOperacao> &embarques() const { return m_embarques; }
    [[nodiscard]] const std::optional<EmbarqueOperacao> &embarque() const { return m_embarque; }
    [[nodiscard]] const QList<qint64> &bodegas() const { return m_bodegas; }
    [[nodiscard]] std::optional<qint64> bodega() const { return m_bodega; }
    [[nodiscard]] const QList<qint64> &camadas() const { return m_camadas; }
    [[nodiscard]] std::optional<qint64> camada() const { return m_camada; }
    [[nodiscard]] const QList<ItemEmbarque> &secuencias() const { return m_secuencias; }
    [[nodiscard]] const std::optional<ItemEmbarque> &secuencia() const { return m_secuencia; }
    [[nodiscard]] const std::optional<FalhaApiDespacho> &falha() const { return m_falha; }
    [[nodiscard]] const std::optional<LinhaSequenciaDespacho> &linha() const { return m_linha; }
    [[nodiscard]] const std::optional<FalhaApiDespacho> &falhaLinha() const { return m_falhaLinha; }
    [[nodiscard]] std::optional<qint64> idBloco() const { return m_idBloco; }
    [[nodiscard]] std::optional<qint64> idSubBloco() const { return m_idSubBloco; }
    [[nodiscard]] const QList<Bloco> &blocos() const { return m_blocos; }
    [[nodiscard]] const QList<Bloco> &subBlocos() const { return m_subBlocos; }
    [[nodiscard]] const std::optional<QList<LoteVano>> &lotesVano() const { return m_lotesVano; }
    [[nodiscard]] const std::optional<FalhaApiDespacho> &falhaLotes() const { return m_falhaLotes; }
    [[nodiscard]] const std::optional<QString> &loteForaDaSequencia() const { return m_loteForaDaSequencia; }
    [[nodiscard]] const QString &numeroCaminhao() const { return m_numeroCaminhao; }
    [[nodiscard]] const QList<CaminhaoDespacho> &caminhoes() const { return m_caminhoes; }
    [[nodiscard]] DespachoModo modo() const { return m_modo; }
    [[nodiscard]] const QList<UnitLida> &unitsLidas() const { return m_unitsLidas; }

    // The free units of the line's lot in the chosen sub-bay; none without line or without that lot.
    [[nodiscard]] std::optional<qint64> unitsLivresDoLote() const;
    // The loaded lots of the chosen sub-bay lack the line's lot.
    [[nodiscard]] bool foraDaSequencia() const;
    // The lot a dispatch by sub-bay sends: the line's, or the one accepted in its place.
    [[nodiscard]] std::optional<QString> loteADespachar() const;
    [[nodiscard]] bool podeConfirmar() const;

    [[nodiscard]] QCoro::Task<> iniciar();
    [[nodiscard]] QCoro::Task<> escolherNave(EmbarqueOperacao embarque);
    [[nodiscard]] QCoro::Task<> escolherBodega(qint64 bodega);
    [[nodiscard]] QCoro::Task<> escolherCamada(qint64 camada);
    // Also reloads the line when given the item already chosen.
    [[nodiscard]] QCoro::Task<> escolherSecuencia(ItemEmbarque item);
    // Back to the line's own bay and sub-bay.
    [[nodiscard]] QCoro::Task<> voltarASequencia();
    [[nodiscard]] QCoro::Task<> trocarBloco(qint64 idBloco);
    [[nodiscard]] QCoro::Task<> trocarSubBloco(qint64 idSubBloco);
    void aceitarForaDaSequencia(const QString &lote);
    // The units read stay.
    void trocarModo(DespachoModo modo);
    // Trimmed, cut to 30 characters, in capitals.
    void setNumeroCaminhao(const QString &texto);
    [[nodiscard]] QCoro::Task<ResultadoLeituraUnit> lerUnit(QString texto);
    void descartarUnit(const QString &codigo);
    void manterUnitForaDaSequencia(const QString &codigo);
    [[nodiscard]] QCoro::Task<ProximaLingada> proximaLingadaPendente();
    void reiniciarParaNovoDespacho();
    [[nodiscard]] QCoro::Task<ResultadoDespacho> confirmar();

Q_SIGNALS:
    void changed();

private:
    class CargaEmCurso;
    using Envio = std::function<QCoro::Task<DespachoRegistrado>()>;

    // One load, counted in carregamentos: its answer stored by `aplicar` while `atual` holds, its failure
    // given to `falhar` (or kept in `falha`) while it holds; dropped otherwise.
    template<class T>
    [[nodiscard]] QCoro::Task<> carregar(std::function<bool()> atual, std::function<QCoro::Task<T>()> pedir,
                                         std::function<void(T)> aplicar,
                                         std::function<void(FalhaApiDespacho)> falhar = {});
    [[nodiscard]] std::function<bool()> daGeracao(quint64 g) const;
    [[nodiscard]] std::function<bool()> daGeracaoVano(quint64 g) const;
    [[nodiscard]] QCoro::Task<> carregarSugestoes();
    [[nodiscard]] QCoro::Task<> carregarSubBlocos(quint64 g, qint64 idBloco);
    [[nodiscard]] QCoro::Task<> carregarLotes(quint64 g);
    [[nodiscard]] QCoro::Task<> enviar(Envio envio, std::shared_ptr<ResultadoDespacho> resultado);
    [[nodiscard]] std::optional<Envio> envio() const;
    [[nodiscard]] std::optional<PedidoDespachoUnits> pedidoUnits() const;
    [[nodiscard]] std::optional<PedidoDespachoVano> pedidoVano() const;
    [[nodiscard]] bool jaLida(const QString &codigo) const;
    // Logs the error's type under "despacho" and gives it as a dispatch failure.
    [[nodiscard]] static FalhaApiDespacho falhaDe(const std::exception_ptr &erro);
    [[nodiscard]] static QList<ItemEmbarque> ordenadas(QList<ItemEmbarque> itens);

    void limparBodega();
    void limparCamada();
    void limparSecuencia();
    void limparLinha();
    quint64 novaGeracao();
    quint64 novaGeracaoVano();
    void notificar() { Q_EMIT changed(); }

    std::shared_ptr<FonteDespacho> m_fonte;
    QString m_usuario;
    GeracaoEscolha m_geracao;
    GeracaoEscolha m_geracaoVano;
    AcaoOcupada *m_cargas; // counted: the loads in flight
    AcaoOcupada *m_envio; // one dispatch at a time

    QList<EmbarqueOperacao> m_embarques;
    std::optional<EmbarqueOperacao> m_embarque;
    QList<qint64> m_bodegas;
    std::optional<qint64> m_bodega;
    QList<qint64> m_camadas;
    std::optional<qint64> m_camada;
    QList<ItemEmbarque> m_secuencias;
    std::optional<ItemEmbarque> m_secuencia;
    std::optional<FalhaApiDespacho> m_falha;
    std::optional<LinhaSequenciaDespacho> m_linha;
    std::optional<FalhaApiDespacho> m_falhaLinha;
    std::optional<qint64> m_idBloco;
    std::optional<qint64> m_idSubBloco;
    QList<Bloco> m_blocos;
    QList<Bloco> m_subBlocos;
    std::optional<QList<LoteVano>> m_lotesVano;
    std::optional<FalhaApiDespacho> m_falhaLotes;
    std::optional<QString> m_loteForaDaSequencia;
    QString m_numeroCaminhao;
    QList<CaminhaoDespacho> m_caminhoes;
    DespachoModo m_modo = DespachoModo::porVano;
    QList<UnitLida> m_unitsLidas;
};

} // namespace dromik
