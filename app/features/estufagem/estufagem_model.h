#pragma once

#include "Interfaces/booking_agrupado.h"
#include "Interfaces/container_por_nome_booking.h"
#include "Interfaces/retirada_vazio.h"
#include "components/dropdown_de.h"
#include "components/fonte_de_fotos.h"
#include "components/lista_simples_de.h"
#include "components/tela_de_leitura.h"
#include "components/unit_input_controller.h"
#include "utils/guarda_resposta.h"

#include <QByteArray>
#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQmlIntegration>

#include <array>
#include <chrono>
#include <functional>
#include <optional>

namespace dromik {

class AcaoOcupada;
class Api;
class SessaoUsuario;
class UiPort;
struct Servicos;

// Container stuffing: a booking, one of its containers, how the empty container was picked up and its seal;
// the units read into the container, each checked against its limit and the codes already inside, then
// validated by the server one at a time; the stuffing of the whole list, or the un-stuffing of a container
// the clerk emptied.
class EstufagemModel : public QObject, public VarianteDeLeitura
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(dromik::DropdownBusca *bookingDropdown READ bookingDropdown CONSTANT)
    Q_PROPERTY(dromik::DropdownBusca *containerDropdown READ containerDropdown CONSTANT)
    Q_PROPERTY(dromik::ListaSimples *retiradaVazioLista READ retiradaVazioLista CONSTANT)
    Q_PROPERTY(dromik::UnitInputController *unitController READ unitController CONSTANT)
    Q_PROPERTY(QString remessa READ remessa NOTIFY changed)
    Q_PROPERTY(QString lacre READ lacre WRITE setLacre NOTIFY changed)
    Q_PROPERTY(bool temBooking READ temBooking NOTIFY changed)
    Q_PROPERTY(bool temContainer READ temContainer NOTIFY changed)
    Q_PROPERTY(bool processando READ processando NOTIFY changed)
    // The chosen container's stuffed units are loading.
    Q_PROPERTY(bool carregandoContainer READ carregandoContainer NOTIFY changed)
    // The CONFIRMAR flow runs, its question included.
    Q_PROPERTY(bool enviando READ enviando NOTIFY changed)
    Q_PROPERTY(bool podeConfirmar READ podeConfirmar NOTIFY changed)
    Q_PROPERTY(QStringList units READ units NOTIFY changed)
    Q_PROPERTY(QStringList unitsSelecionadas READ unitsSelecionadas NOTIFY changed)
    Q_PROPERTY(QString limiteUnitsLabel READ limiteUnitsLabel NOTIFY changed)
    Q_PROPERTY(bool desestufagemPendente READ desestufagemPendente NOTIFY changed)
    // Photo loads and saves under way, and the chosen container's units load: the photo button and
    // CONFIRMAR wait for them.
    Q_PROPERTY(int operacoesFotos READ operacoesFotos NOTIFY changed)
    Q_PROPERTY(bool podeAbrirFotos READ podeAbrirFotos NOTIFY changed)
    // The photo sheet's six tiles: slot (1 to 6), rotulo, estado ("local" or "pendente") and endereco.
    Q_PROPERTY(QVariantList fotosTiles READ fotosTiles NOTIFY changed)
    // Tapping a code in the units dialog copies it, except in production.
    Q_PROPERTY(bool copiaHabilitada READ copiaHabilitada CONSTANT)

public:
    using Foto = std::optional<QByteArray>; // a container photo as the camera, the file or the server gave it
    static constexpr int quantidadeFotos = 6;
    using Pausa = std::function<QCoro::Task<>(std::chrono::milliseconds)>;

    explicit EstufagemModel(QObject *parent = nullptr);
    explicit EstufagemModel(const Servicos &servicos, QObject *parent = nullptr);
    ~EstufagemModel() override;

    [[nodiscard]] DropdownBusca *bookingDropdown() const { return m_bookings.controlador(); }
    [[nodiscard]] DropdownBusca *containerDropdown() const { return m_containers.controlador(); }
    [[nodiscard]] ListaSimples *retiradaVazioLista() const { return m_retiradas.controlador(); }
    [[nodiscard]] UnitInputController *unitController() const { return m_tela->unit(); }
    [[nodiscard]] QString remessa() const { return m_remessa; }
    [[nodiscard]] QString lacre() const { return m_lacre; }
    [[nodiscard]] bool temBooking() const { return m_booking.has_value(); }
    [[nodiscard]] bool temContainer() const { return m_container.has_value(); }
    [[nodiscard]] bool processando() const;
    [[nodiscard]] bool carregandoContainer() const;
    [[nodiscard]] bool enviando() const;
    [[nodiscard]] bool podeConfirmar() const;
    [[nodiscard]] QStringList units() const { return m_units; }
    [[nodiscard]] QStringList unitsSelecionadas() const { return m_unitsSelecionadas; }
    [[nodiscard]] QString limiteUnitsLabel() const;
    [[nodiscard]] bool desestufagemPendente() const { return m_desestufagemPendente; }
    [[nodiscard]] static bool copiaHabilitada();
    [[nodiscard]] const std::optional<ContainerPorNomeBooking> &containerSelecionado() const { return m_container; }
    // The RetiradaVazio code sent: the chosen kind's, 0 when none.
    [[nodiscard]] qint64 indiceRetiradaVazio() const;

    // --- the container photos, slots 1 to 6
    [[nodiscard]] const std::array<Foto, quantidadeFotos> &fotos() const { return m_fotos; }
    [[nodiscard]] bool fotosAlteradas() const { return m_fotosAlteradas; }
    [[nodiscard]] int operacoesFotos() const;
    [[nodiscard]] bool podeAbrirFotos() const;
    [[nodiscard]] QVariantList fotosTiles() const;
    // Fills the slots from the server's photo record (emptying them all first when asked); a slot the
    // record has no photo for keeps its own.
    [[nodiscard]] QCoro::Task<> carregarFotosDoBookingItem(bool limparAntes = false);
    // Sends the six slots when they were changed; once saved, reloads them.
    [[nodiscard]] QCoro::Task<> updBookingItem();
    void addImageFoto(int slot, QByteArray foto);
    void removeImageFoto(int slot, int indice);

    // The photo button: loads the photos, then asks the screen to open the sheet.
    Q_INVOKABLE void abrirFotos();
    [[nodiscard]] QCoro::Task<> doAbrirFotos();
    // The sheet closed, however it closed.
    Q_INVOKABLE void fotosFechadas();
    // A slot's empty tile: a new picture from the camera or the gallery.
    Q_INVOKABLE void adicionarFoto(int slot);
    [[nodiscard]] QCoro::Task<> doAdicionarFoto(int slot);
    Q_INVOKABLE void removerFoto(int slot) { removeImageFoto(slot, 0); }

    void setLacre(const QString &lacre);
    void setBooking(const std::optional<BookingAgrupado> &booking);
    // Completes once the container's stuffed units are loaded.
    [[nodiscard]] QCoro::Task<> setContainer(std::optional<ContainerPorNomeBooking> container);
    void setRetiradaVazio(std::optional<RetiradaVazio> valor);

    // One confirmed code; completes once it was refused or validated.
    [[nodiscard]] QCoro::Task<> onEnterUnit(QString codigo) { return m_tela->ler(std::move(codigo)); }

    // Marked in the units dialog.
    Q_INVOKABLE [[nodiscard]] bool selecionada(const QString &codigo) const
    {
        return m_unitsSelecionadas.contains(codigo);
    }
    Q_INVOKABLE void selecionarUnit(const QString &codigo);
    Q_INVOKABLE void desSelecionarUnit(const QString &codigo);
    // A tap on a row of the units dialog.
    Q_INVOKABLE void alternarSelecao(const QString &codigo);
    // A tap on a code of the units dialog.
    Q_INVOKABLE void copiarUnit(const QString &codigo);
    // "Limpar" of the units dialog: the marked codes leave the list.
    Q_INVOKABLE void limparUnits();
    // CONFIRMAR: asks, then stuffs the container or, once emptied, un-stuffs it.
    Q_INVOKABLE void confirmar();
    [[nodiscard]] QCoro::Task<> doConfirmar();

    [[nodiscard]] QCoro::Task<> confirmarEstufagem();
    [[nodiscard]] QCoro::Task<> desestufarContainer();

    // The containers whose number, else whose shipment, holds the filter (blanks around it and letter case
    // aside); all of them for an empty filter.
    [[nodiscard]] static QList<ContainerPorNomeBooking> filtrarContainers(const QList<ContainerPorNomeBooking> &lista,
                                                                          const QString &filtro);
    // How many units fit into the container: the whole number of qntdporcntr over the product's weight
    // (2 when not given); none when qntdporcntr holds no whole number.
    [[nodiscard]] static std::optional<double> limiteUnits(const ContainerPorNomeBooking &container);

    // The wait between a success and the reset; tests hand their own.
    void setPausa(Pausa pausa) { m_pausa = std::move(pausa); }

Q_SIGNALS:
    void changed();
    // The unit field takes the focus back, ready for the next code.
    void focoNaUnit();
    // The photos are loaded: the screen opens the photo sheet.
    void abrirFolhaFotos();

private:
    [[nodiscard]] QCoro::Task<> ler(QString codigo);
    // The reading screen's variant: each read validated for the container chosen as it came.
    [[nodiscard]] Politica politicaDeLeitura() const override;
    [[nodiscard]] Textos textosDaLeitura() const override;
    [[nodiscard]] std::optional<QString> verificarLeitura(const Leitura &leitura) override;
    [[nodiscard]] Envio prepararLeitura(const Leitura &leitura) override;
    void leituraLargada(const Leitura &leitura) override;
    [[nodiscard]] const GeracaoEscolha *escolhaDaLeitura() const override { return &m_escolha; }
    [[nodiscard]] QCoro::Task<> lerCodigo(TelaDeLeitura &, QString codigo) override { return ler(std::move(codigo)); }
    [[nodiscard]] QCoro::Task<QList<BookingAgrupado>> carregarBookings(QString busca);
    [[nodiscard]] QCoro::Task<QList<ContainerPorNomeBooking>> carregarContainers(QString busca);
    [[nodiscard]] QCoro::Task<> carregarUnits(qint64 idBookingItem, GuardaResposta guarda);
    // A stuffing or un-stuffing call, its refusal shown; "OK" leads to the reset.
    [[nodiscard]] QCoro::Task<> operar(std::function<QCoro::Task<QString>()> chamada,
                                       std::function<QString(const QString &resposta)> recusa, QString sucesso);
    [[nodiscard]] QCoro::Task<> concluirOperacao(QString texto);
    void limparRetirada();
    // A new container (or none): what was read belongs to the former one.
    void novaEscolha();
    [[nodiscard]] QString usuario() const;

    Api &m_api;
    QPointer<SessaoUsuario> m_sessao;
    UiPort *m_ui;
    DropdownDe<BookingAgrupado> m_bookings;
    DropdownDe<ContainerPorNomeBooking> m_containers;
    ListaSimplesDe<RetiradaVazio> m_retiradas;
    TelaDeLeitura *m_tela;
    AcaoOcupada *m_processando;
    AcaoOcupada *m_carregando;
    AcaoOcupada *m_envio;
    AcaoOcupada *m_operacoesFotos;
    AcaoOcupada *m_obtencaoFoto; // one picture asked of the camera at a time
    GeracaoEscolha m_escolha;
    Pausa m_pausa;

    std::optional<BookingAgrupado> m_booking;
    std::optional<ContainerPorNomeBooking> m_container;
    QString m_remessa;
    QString m_lacre;
    QStringList m_units;
    QStringList m_unitsSelecionadas;
    bool m_desestufagemPendente = false;
    std::array<Foto, quantidadeFotos> m_fotos;
    bool m_fotosAlteradas = false;
    FonteDeFotos m_fonteDeFotos;
};

} // namespace dromik
