#pragma once

#include "Interfaces/booking_consolidado.h"
#include "Interfaces/booking_item_consolidado_model.h"
#include "components/controles/dropdown_de.h"
#include "components/controles/fonte_de_fotos.h"
#include "utils/acao_ocupada.h"
#include "utils/guarda_resposta.h"
#include "utils/resultado_acao.h"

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
#include <optional>

namespace dromik {

class EstadoCarga;
class Api;
class UiPort;
struct Servicos;

// The approval of a consolidated container: a delivery line of the plan, one of its containers with its
// number, tare, MGW and seal shown, six photo slots taken here (five at least) and the approval that sends
// them. After an approval the line's containers are reloaded and the next choice starts over.
class ValidarConsolidacaoModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(dromik::DropdownBusca *linhas READ linhas CONSTANT)
    Q_PROPERTY(dromik::DropdownBusca *containers READ containers CONSTANT)
    Q_PROPERTY(bool carregando READ carregando NOTIFY changed)
    Q_PROPERTY(bool temItem READ temItem NOTIFY changed)
    Q_PROPERTY(QString containerTexto READ containerTexto NOTIFY changed)
    Q_PROPERTY(QString taraTexto READ taraTexto NOTIFY changed)
    Q_PROPERTY(QString mgwTexto READ mgwTexto NOTIFY changed)
    Q_PROPERTY(QString seloTexto READ seloTexto NOTIFY changed)
    Q_PROPERTY(int fotosRegistradas READ fotosRegistradas NOTIFY changed)
    Q_PROPERTY(QVariantList fotosTiles READ fotosTiles NOTIFY changed)
    Q_PROPERTY(QVariantList miniaturas READ miniaturas NOTIFY changed)
    Q_PROPERTY(bool podeAprovar READ podeAprovar NOTIFY changed)
    Q_PROPERTY(QStringList pendencias READ pendencias NOTIFY changed)
    // While the approval is out, the screen's fields and lists are held.
    Q_PROPERTY(dromik::AcaoOcupada *envio READ envio CONSTANT)

public:
    static constexpr int totalFotos = 6;
    static constexpr int minimoFotos = 5;

    explicit ValidarConsolidacaoModel(QObject *parent = nullptr);
    explicit ValidarConsolidacaoModel(const Servicos &servicos, QObject *parent = nullptr);
    ~ValidarConsolidacaoModel() override;

    [[nodiscard]] DropdownBusca *linhas() const { return m_linhas.controlador(); }
    [[nodiscard]] DropdownBusca *containers() const { return m_containers.controlador(); }

    // --- state
    [[nodiscard]] bool carregando() const;
    [[nodiscard]] AcaoOcupada *envio() const { return m_acao; }
    [[nodiscard]] const std::optional<BookingConsolidado> &bookingSelecionado() const { return m_booking; }
    [[nodiscard]] const std::optional<BookingItemConsolidadoModel> &itemSelecionado() const { return m_item; }
    [[nodiscard]] const QList<BookingItemConsolidadoModel> &itens() const { return m_itens; }
    [[nodiscard]] const std::array<std::optional<QByteArray>, totalFotos> &fotos() const { return m_fotos; }
    [[nodiscard]] bool temItem() const { return m_item.has_value(); }
    [[nodiscard]] QString containerTexto() const { return m_containerTexto; }
    [[nodiscard]] QString taraTexto() const { return m_taraTexto; }
    // The chosen container's MGW, "" without one.
    [[nodiscard]] QString mgwTexto() const;
    [[nodiscard]] QString seloTexto() const { return m_seloTexto; }

    // --- derived
    [[nodiscard]] int fotosRegistradas() const;
    [[nodiscard]] bool podeAprovar() const { return m_item && fotosRegistradas() >= minimoFotos; }
    [[nodiscard]] QStringList pendencias() const;
    // The six slots for the photo sheet: indice and numero (1 to 6), rotulo, estado ("local" or "pendente")
    // and endereco (the picture's image address, "" for an empty slot).
    [[nodiscard]] QVariantList fotosTiles() const;
    // The same, for the filled slots only.
    [[nodiscard]] QVariantList miniaturas() const;

    // --- choices
    void setBooking(std::optional<BookingConsolidado> booking);
    void setItem(std::optional<BookingItemConsolidadoModel> item);
    // Loads the line's containers; an answer for a line no longer chosen is dropped.
    [[nodiscard]] QCoro::Task<> carregarItens(qint64 idBooking, qint64 idSubVao);
    [[nodiscard]] QCoro::Task<ResultadoAcao> carregarItensDaLinha(qint64 idBooking, qint64 idSubVao);

    // --- photo slots, 1 to 6; a slot holds one picture
    void addImageFoto(int slot, QByteArray bytes);
    void removeImageFoto(int slot, int index);
    // Asks the clerk for a picture for the slot (camera or file); one request at a time.
    Q_INVOKABLE void adicionarFoto(int slot);
    Q_INVOKABLE void removerFoto(int slot) { removeImageFoto(slot, 0); }

    // Sends the approval of the chosen container with its photos; ignored while a call runs.
    Q_INVOKABLE void aprovarItem();

Q_SIGNALS:
    void changed();

private:
    [[nodiscard]] QCoro::Task<> doAprovarItem();
    [[nodiscard]] QCoro::Task<> doAdicionarFoto(int slot);
    [[nodiscard]] QCoro::Task<> recarregarAposAprovacao(qint64 aprovado);
    void limparItem();
    void limparTextos();
    void limparFotos();
    void mostrarItemNoDropdown();
    [[nodiscard]] EntradaDropdown entradaContainer(const BookingItemConsolidadoModel &item) const;

    Api &m_api;
    UiPort *m_ui;
    AcaoOcupada *m_acao; // the approval; its flag is part of `carregando`
    EstadoCarga *m_cargaItens; // the latest line's containers on their way; part of `carregando` too
    FonteDeFotos m_fonteDeFotos;
    AcaoOcupada *m_obtencaoFoto; // one picture asked of the camera at a time
    DropdownDe<BookingConsolidado> m_linhas;
    DropdownDe<BookingItemConsolidadoModel> m_containers;
    GeracaoEscolha m_linha; // each line choice: a containers answer for another line is dropped
    GeracaoEscolha m_slots; // each emptying of the slots: a picture asked for before it is dropped

    std::optional<BookingConsolidado> m_booking;
    std::optional<BookingItemConsolidadoModel> m_item;
    QList<BookingItemConsolidadoModel> m_itens;
    std::array<std::optional<QByteArray>, totalFotos> m_fotos;
    QString m_containerTexto;
    QString m_taraTexto;
    QString m_seloTexto;
};

} // namespace dromik
