#pragma once

#include "Interfaces/booking_agrupado.h"
#include "Interfaces/container_por_nome_booking.h"
#include "Interfaces/retirada_vazio.h"
#include "components/controles/dropdown_de.h"
#include "components/controles/lista_simples_de.h"
#include "confirmacao_da_estufagem.h"
#include "fotos_do_container.h"
#include "leitura_do_container.h"
#include "utils/guarda_resposta.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQmlIntegration>

#include <optional>

namespace dromik {

class AcaoOcupada;
class Api;
class SessaoUsuario;
struct Servicos;

// Container stuffing: a booking, one of its containers, how the empty container was picked up and its seal.
// Its parts: the units read into the container (leitura), the container's photos (fotos) and CONFIRMAR, which
// stuffs the container or, once the clerk emptied it, un-stuffs it (confirmacao).
class EstufagemModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(dromik::DropdownBusca *bookingDropdown READ bookingDropdown CONSTANT)
    Q_PROPERTY(dromik::DropdownBusca *containerDropdown READ containerDropdown CONSTANT)
    Q_PROPERTY(dromik::ListaSimples *retiradaVazioLista READ retiradaVazioLista CONSTANT)
    Q_PROPERTY(dromik::LeituraDoContainer *leitura READ leitura CONSTANT)
    Q_PROPERTY(dromik::FotosDoContainer *fotos READ fotos CONSTANT)
    Q_PROPERTY(dromik::ConfirmacaoDaEstufagem *confirmacao READ confirmacao CONSTANT)
    Q_PROPERTY(QString remessa READ remessa NOTIFY changed)
    Q_PROPERTY(QString lacre READ lacre WRITE setLacre NOTIFY changed)
    Q_PROPERTY(bool temBooking READ temBooking NOTIFY changed)
    Q_PROPERTY(bool temContainer READ temContainer NOTIFY changed)
    // The chosen container's stuffed units are loading.
    Q_PROPERTY(bool carregandoContainer READ carregandoContainer NOTIFY changed)
    Q_PROPERTY(bool podeConfirmar READ podeConfirmar NOTIFY changed)

public:
    explicit EstufagemModel(QObject *parent = nullptr);
    explicit EstufagemModel(const Servicos &servicos, QObject *parent = nullptr);
    ~EstufagemModel() override;

    [[nodiscard]] DropdownBusca *bookingDropdown() const { return m_bookings.controlador(); }
    [[nodiscard]] DropdownBusca *containerDropdown() const { return m_containers.controlador(); }
    [[nodiscard]] ListaSimples *retiradaVazioLista() const { return m_retiradas.controlador(); }
    [[nodiscard]] LeituraDoContainer *leitura() const { return m_leitura; }
    [[nodiscard]] FotosDoContainer *fotos() const { return m_fotos; }
    [[nodiscard]] ConfirmacaoDaEstufagem *confirmacao() const { return m_confirmacao; }
    [[nodiscard]] QString remessa() const { return m_remessa; }
    [[nodiscard]] QString lacre() const { return m_lacre; }
    [[nodiscard]] bool temBooking() const { return m_booking.has_value(); }
    [[nodiscard]] bool temContainer() const { return m_container.has_value(); }
    [[nodiscard]] bool carregandoContainer() const;
    [[nodiscard]] bool podeConfirmar() const;
    [[nodiscard]] const std::optional<ContainerPorNomeBooking> &containerSelecionado() const { return m_container; }
    // The RetiradaVazio code sent: the chosen kind's, 0 when none.
    [[nodiscard]] qint64 indiceRetiradaVazio() const;
    // The user the stuffing and the photos are sent in the name of.
    [[nodiscard]] QString usuario() const;
    // The chosen container's generation: what was asked under another container is dropped.
    [[nodiscard]] const GeracaoEscolha &escolha() const { return m_escolha; }

    void setLacre(const QString &lacre);
    void setBooking(const std::optional<BookingAgrupado> &booking);
    // Completes once the container's stuffed units are loaded.
    [[nodiscard]] QCoro::Task<> setContainer(std::optional<ContainerPorNomeBooking> container);
    void setRetiradaVazio(std::optional<RetiradaVazio> valor);
    // After a success: no booking, nothing read, no un-stuffing waiting.
    void recomecar();

    // The containers whose number, else whose shipment, holds the filter (blanks around it and letter case
    // aside); all of them for an empty filter.
    [[nodiscard]] static QList<ContainerPorNomeBooking> filtrarContainers(const QList<ContainerPorNomeBooking> &lista,
                                                                          const QString &filtro);

Q_SIGNALS:
    void changed();
    // The unit field takes the focus back, ready for the next code.
    void focoNaUnit();
    // The photos are loaded: the screen opens the photo sheet.
    void abrirFolhaFotos();

private:
    [[nodiscard]] QCoro::Task<QList<BookingAgrupado>> carregarBookings(QString busca);
    [[nodiscard]] QCoro::Task<QList<ContainerPorNomeBooking>> carregarContainers(QString busca);
    void limparRetirada();
    // A new container (or none): what was read belongs to the former one.
    void novaEscolha();

    Api &m_api;
    QPointer<SessaoUsuario> m_sessao;
    DropdownDe<BookingAgrupado> m_bookings;
    DropdownDe<ContainerPorNomeBooking> m_containers;
    ListaSimplesDe<RetiradaVazio> m_retiradas;
    AcaoOcupada *m_carregando;
    GeracaoEscolha m_escolha;
    LeituraDoContainer *m_leitura;
    ConfirmacaoDaEstufagem *m_confirmacao;
    FotosDoContainer *m_fotos;

    std::optional<BookingAgrupado> m_booking;
    std::optional<ContainerPorNomeBooking> m_container;
    QString m_remessa;
    QString m_lacre;
};

} // namespace dromik
