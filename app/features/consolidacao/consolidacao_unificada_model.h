#pragma once

#include "Interfaces/booking_consolidado.h"
#include "Interfaces/booking_item.h"
#include "Interfaces/booking_item_consolidado_model.h"
#include "Interfaces/confirmar_estufagem_request.h"
#include "utils/guarda_resposta.h"
#include "utils/iso_date_time.h"
#include "utils/temporizador.h"

#include <QByteArray>
#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QtQmlIntegration>

#include <array>
#include <functional>
#include <memory>
#include <optional>

namespace dromik {

class AcaoOcupada;
class Api;
class UiPort;
struct Servicos;

// A container of the delivery still missing some of its six photos on the server.
struct FotosFaltando {
    QString container;
    int fotosFaltando = 0;

    bool operator==(const FotosFaltando &) const = default;
};

// An editable text with its cursor, as a field of the wizard holds it.
struct CampoTexto {
    QString texto;
    int cursor = -1; // -1: no cursor yet

    // Rewrites the text only when it differs; the cursor keeps its offset clamped to the new length, or goes
    // to the end when there was none.
    void reescrever(const QString &novo);
    // The text as the clerk left it, with the cursor at its end.
    void digitar(const QString &novo);
};

// The unified consolidation wizard: a delivery line of the plan, its container items refreshed silently
// every 5 s, the chosen container with its four fields and six local photos, and steps 1 to 5 confirmed on
// the back end one at a time.
class ConsolidacaoUnificadaModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool carregando READ carregando NOTIFY changed)
    Q_PROPERTY(bool atualizando READ atualizando NOTIFY changed)
    Q_PROPERTY(int etapaAberta READ etapaAberta NOTIFY changed)
    Q_PROPERTY(QString containerTexto READ containerTexto NOTIFY changed)
    Q_PROPERTY(QString taraTexto READ taraTexto NOTIFY changed)
    Q_PROPERTY(QString mgwTexto READ mgwTexto NOTIFY changed)
    Q_PROPERTY(QString seloTexto READ seloTexto NOTIFY changed)
    Q_PROPERTY(bool containerValido READ containerValido NOTIFY changed)
    Q_PROPERTY(bool containerEditavel READ containerEditavel NOTIFY changed)
    Q_PROPERTY(bool podeConfirmarContainer READ podeConfirmarContainer NOTIFY changed)
    Q_PROPERTY(int containersCadastrados READ containersCadastrados NOTIFY changed)
    Q_PROPERTY(bool temItensPendentes READ temItensPendentes NOTIFY changed)
    Q_PROPERTY(bool remessaConfirmada READ remessaConfirmada NOTIFY changed)
    Q_PROPERTY(bool remessaProntaParaConfirmar READ remessaProntaParaConfirmar NOTIFY changed)

public:
    static constexpr auto periodoRefresh = std::chrono::seconds(5);
    static inline const QString chaveAprovador = QStringLiteral("func-aprovador-consolidado-unificado");

    // The local time now, to the microsecond.
    using Relogio = std::function<IsoDateTime()>;
    using Foto = std::optional<QByteArray>; // a picture taken here, not yet sent

    explicit ConsolidacaoUnificadaModel(QObject *parent = nullptr);
    explicit ConsolidacaoUnificadaModel(const Servicos &servicos, QObject *parent = nullptr);
    ~ConsolidacaoUnificadaModel() override;

    void setRelogio(Relogio relogio) { m_relogio = std::move(relogio); }
    void setTemporizador(std::unique_ptr<Temporizador> temporizador);
    [[nodiscard]] static IsoDateTime agoraLocal();

    // --- state
    [[nodiscard]] bool carregando() const;
    [[nodiscard]] bool atualizando() const;
    [[nodiscard]] bool modeloAtivo() const { return m_modeloAtivo; }
    [[nodiscard]] int etapaAberta() const { return m_etapaAberta; }
    [[nodiscard]] const std::optional<BookingConsolidado> &bookingSelecionado() const { return m_booking; }
    [[nodiscard]] const std::optional<BookingItemConsolidadoModel> &itemSelecionado() const { return m_item; }
    [[nodiscard]] const std::optional<BookingItem> &bookingItemCompleto() const { return m_completo; }
    [[nodiscard]] const QList<BookingItemConsolidadoModel> &itens() const { return m_itens; }
    [[nodiscard]] const std::array<Foto, 6> &fotos() const { return m_fotos; }
    [[nodiscard]] const QSet<int> &etapasConcluidas() const { return m_concluidas; }
    [[nodiscard]] const QSet<int> &etapasAlteradas() const { return m_alteradas; }
    [[nodiscard]] const CampoTexto &containerController() const { return m_container; }
    [[nodiscard]] const CampoTexto &taraController() const { return m_tara; }
    [[nodiscard]] const CampoTexto &mgwController() const { return m_mgw; }
    [[nodiscard]] const CampoTexto &seloController() const { return m_selo; }
    [[nodiscard]] QString containerTexto() const { return m_container.texto; }
    [[nodiscard]] QString taraTexto() const { return m_tara.texto; }
    [[nodiscard]] QString mgwTexto() const { return m_mgw.texto; }
    [[nodiscard]] QString seloTexto() const { return m_selo.texto; }
    [[nodiscard]] QString containerDigitado() const { return m_containerDigitado; }
    // Both drop-downs show nothing chosen whenever this changes.
    [[nodiscard]] int tokenReset() const { return m_tokenReset; }

    // --- derived values
    [[nodiscard]] QList<BookingItemConsolidadoModel> itensOperacao() const;
    [[nodiscard]] int containersCadastrados() const;
    [[nodiscard]] QList<BookingItemConsolidadoModel> itensPendentes() const;
    [[nodiscard]] bool temItensPendentes() const { return !itensPendentes().isEmpty(); }
    [[nodiscard]] QString containerDoItem(const BookingItemConsolidadoModel &item) const;
    [[nodiscard]] bool itemSelecionadoPossuiContainerAssociado() const;
    [[nodiscard]] bool containerEditavel() const;
    [[nodiscard]] bool containerValido() const;
    [[nodiscard]] bool podeConfirmarContainer() const;

    // --- the container number and the field texts
    [[nodiscard]] static QString normalizarContainer(const QString &texto);
    // Four letters and seven digits, once trimmed and upper-cased.
    [[nodiscard]] static bool numeroContainerValido(const QString &texto);
    // 2200 as "2200.0", 0 as "".
    [[nodiscard]] static QString textoPeso(double valor);
    // "," read as "."; text that does not read is 0.
    [[nodiscard]] static double lerPeso(const QString &texto);

    // --- line, items, refresh
    void setBooking(std::optional<BookingConsolidado> linha);
    [[nodiscard]] QCoro::Task<> escolherBooking(std::optional<BookingConsolidado> linha);
    [[nodiscard]] QCoro::Task<> carregarItens(qint64 idBooking, qint64 idSubVao, bool silencioso = false);
    [[nodiscard]] QCoro::Task<> atualizarDadosServidor();
    [[nodiscard]] QCoro::Task<> setItem(std::optional<BookingItemConsolidadoModel> item);

    // --- field and photo handlers
    [[nodiscard]] QCoro::Task<> atualizarContainerDigitado(QString texto);
    Q_INVOKABLE void atualizarTaraDigitada(const QString &texto);
    Q_INVOKABLE void atualizarMgwDigitado(const QString &texto);
    // The seal field edited.
    void editarSelo(const QString &texto);
    Q_INVOKABLE void atualizarSelo();
    void addFoto(int index, QByteArray bytes);
    void removeFoto(int index, int posicao);
    [[nodiscard]] bool fotoInformadaOuPersistida(int index) const;
    [[nodiscard]] QList<int> fotosRegistradas(const QList<int> &indices) const;
    [[nodiscard]] std::optional<QByteArray> fotoPersistidaBytes(int index) const;

    // --- steps
    [[nodiscard]] bool itemEtapaCompleta(const BookingItemConsolidadoModel &item, int n) const;
    [[nodiscard]] bool itemComEtapasOperacionaisCompletas(const BookingItemConsolidadoModel &item) const;
    [[nodiscard]] int etapasPendentesDoItem(const BookingItemConsolidadoModel &item) const;
    void recalcularEtapasSelecionadas();
    [[nodiscard]] int proximaEtapaPendente() const;
    Q_INVOKABLE [[nodiscard]] bool etapaConcluida(int n) const;
    Q_INVOKABLE [[nodiscard]] bool temAlteracaoLocal(int n) const { return m_alteradas.contains(n); }
    [[nodiscard]] bool fotosPreviasOk() const;
    [[nodiscard]] bool fotosCargaOk() const;
    [[nodiscard]] bool selladoOk() const;
    [[nodiscard]] bool remessaProntaParaConfirmar() const;
    [[nodiscard]] bool remessaConfirmada() const;
    Q_INVOKABLE [[nodiscard]] bool etapaValida(int n) const;

    [[nodiscard]] QCoro::Task<QString> registrarContainer();
    [[nodiscard]] QCoro::Task<> confirmarEtapa(int n);
    [[nodiscard]] QCoro::Task<QString> salvarEtapaBookingItem(int n);
    [[nodiscard]] ConfirmarEstufagemRequest montarConfirmarEstufagemEtapa(int n, const BookingItem &registro) const;
    [[nodiscard]] std::optional<FotosConfirmacaoEstufagem> fotosConfirmacaoPorEtapa(int n) const;

    // --- closing the delivery
    [[nodiscard]] QStringList pendenciasRemessa() const;
    [[nodiscard]] QList<FotosFaltando> containersComFotosFaltando() const;
    // Approves every container not yet approved, one request at a time; "OK", "Erro" or why it did not start.
    [[nodiscard]] QCoro::Task<QString> finalizarRemessa();

    Q_INVOKABLE void setEtapaAberta(int n);
    Q_INVOKABLE void limparTudo();
    Q_INVOKABLE void disposeModel();

Q_SIGNALS:
    void changed();

private:
    [[nodiscard]] QCoro::Task<> recarregarDoServidor();
    [[nodiscard]] static QString textoSucesso();
    [[nodiscard]] static QString textoSemBooking();
    [[nodiscard]] static QString textoItemNaoLocalizado();
    [[nodiscard]] bool possuiContainerAssociado(const BookingItemConsolidadoModel &item) const;
    [[nodiscard]] QString containerDigitadoAtual() const;
    [[nodiscard]] QString seloPersistido() const;
    [[nodiscard]] bool fotoGravadaDoItem(const BookingItemConsolidadoModel &item, int index) const;
    [[nodiscard]] QString fotoCompleta(int index) const; // the full record's photo text, "" without one
    [[nodiscard]] std::optional<BookingItemConsolidadoModel> buscarItemPeloContainer(const QString &texto) const;
    [[nodiscard]] QCoro::Task<std::optional<BookingItem>> buscarBookingItemCompleto(qint64 id);
    [[nodiscard]] qint64 quantidade() const;
    [[nodiscard]] QString fotoBase64LocalOuVazio(int index) const;
    void manterItemSelecionadoAtualizado();
    void preencherControllersComItem(const BookingItemConsolidadoModel &item,
                                     std::optional<QString> containerDigitado = std::nullopt);
    void marcarAlteracaoLocal(int n);
    void invalidarEtapaPorFoto(int index);
    void atualizarDadosContainer();
    void limparContainerItemEFotos();
    void iniciarRefresh();
    void pararRefresh();
    [[nodiscard]] QCoro::Task<> doConfirmarEtapa(int n);

    Api &m_api;
    UiPort *m_ui;
    AcaoOcupada *m_acao; // its busy flag is `carregando`
    AcaoOcupada *m_atualizacao; // one refresh from the server at a time
    std::unique_ptr<Temporizador> m_temporizador;
    Relogio m_relogio = &ConsolidacaoUnificadaModel::agoraLocal;
    GeracaoEscolha m_linha; // each line choice: an items answer for another line is dropped

    std::optional<BookingConsolidado> m_booking;
    std::optional<BookingItemConsolidadoModel> m_item;
    std::optional<BookingItem> m_completo;
    QList<BookingItemConsolidadoModel> m_itens;
    std::array<Foto, 6> m_fotos;
    int m_tokenReset = 0;
    CampoTexto m_container;
    CampoTexto m_tara;
    CampoTexto m_mgw;
    CampoTexto m_selo;
    QString m_containerDigitado;
    QString m_taraDigitada;
    QString m_mgwDigitado;
    bool m_modeloAtivo = true;
    int m_etapaAberta = 1;
    QSet<int> m_concluidas;
    QSet<int> m_alteradas;
};

} // namespace dromik
