#pragma once

#include "Interfaces/booking_item_consolidado_model.h"

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQmlIntegration>

#include <optional>

namespace dromik {

class Api;
class ConsolidacaoUnificadaModel;
class UiPort;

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

// The wizard's container form: the number, tare, gross weight and seal as the clerk typed them or as the
// chosen container holds them, and the registration of a number not yet linked to an item (step 1).
class ConsolidacaoUnificadaContainer : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by ConsolidacaoUnificadaModel")
    Q_PROPERTY(QString containerTexto READ containerTexto NOTIFY changed)
    Q_PROPERTY(QString taraTexto READ taraTexto NOTIFY changed)
    Q_PROPERTY(QString mgwTexto READ mgwTexto NOTIFY changed)
    Q_PROPERTY(QString seloTexto READ seloTexto NOTIFY changed)
    Q_PROPERTY(bool containerValido READ containerValido NOTIFY changed)
    Q_PROPERTY(bool containerEditavel READ containerEditavel NOTIFY changed)
    Q_PROPERTY(bool podeConfirmarContainer READ podeConfirmarContainer NOTIFY changed)

public:
    ConsolidacaoUnificadaContainer(Api &api, UiPort *ui, ConsolidacaoUnificadaModel *modelo);
    ~ConsolidacaoUnificadaContainer() override;

    [[nodiscard]] const CampoTexto &containerController() const { return m_container; }
    [[nodiscard]] const CampoTexto &taraController() const { return m_tara; }
    [[nodiscard]] const CampoTexto &mgwController() const { return m_mgw; }
    [[nodiscard]] const CampoTexto &seloController() const { return m_selo; }
    [[nodiscard]] QString containerTexto() const { return m_container.texto; }
    [[nodiscard]] QString taraTexto() const { return m_tara.texto; }
    [[nodiscard]] QString mgwTexto() const { return m_mgw.texto; }
    [[nodiscard]] QString seloTexto() const { return m_selo.texto; }
    [[nodiscard]] QString containerDigitado() const { return m_containerDigitado; }
    // The number typed, or the field's text when none was.
    [[nodiscard]] QString containerDigitadoAtual() const;

    [[nodiscard]] bool containerEditavel() const;
    [[nodiscard]] bool containerValido() const;
    [[nodiscard]] bool podeConfirmarContainer() const;

    // --- the container number and the field texts
    [[nodiscard]] static QString normalizarContainer(const QString &texto);
    // Four letters and seven digits, once trimmed and upper-cased.
    [[nodiscard]] static bool numeroContainerValido(const QString &texto);
    // 2200 as "2200.0", 0 as "".
    [[nodiscard]] static QString textoPeso(double valor);
    // The tare and MGW a request carries.
    struct Pesos {
        double tara = 0;
        double mgw = 0;
    };
    // The most each field takes, in tonnes as its label says. No container's tare comes near 10 t (the heaviest,
    // reefers and heavy flat racks, stay under 7 t) and none is rated above 50 t gross (heavy flat racks, the
    // highest, reach 45 t): a larger figure was typed in kilograms or by a slip, and would be stored as the
    // container's.
    static constexpr double tetoTaraToneladas = 10;
    static constexpr double tetoMgwToneladas = 50;
    // The pending lines of a typed tare and MGW: an empty one asked for, one that does not read as a weight
    // (a unit, a thousands mark, 0 or less, above its ceiling) refused. None when both read.
    [[nodiscard]] static QStringList pendenciasDosPesos(const QString &tara, const QString &mgw);
    // The same for the wizard's two fields, where a weight shown as the chosen item stores it passes as it is.
    [[nodiscard]] QStringList pendenciasDosCampos() const;
    // The tare and MGW the fields hold for a step: an empty field stands for the 0 the server keeps for none,
    // a field the clerk left as filled from the item for the item's own figure. None while either holds a typed
    // text that does not read as a weight: the step is held.
    [[nodiscard]] std::optional<Pesos> pesosDosCampos() const;
    // The registered container of the line under this number, however it was typed.
    [[nodiscard]] std::optional<BookingItemConsolidadoModel> buscarItemPeloContainer(const QString &texto) const;

    // --- the clerk's edits
    [[nodiscard]] QCoro::Task<> atualizarContainerDigitado(QString texto);
    Q_INVOKABLE void atualizarTaraDigitada(const QString &texto);
    Q_INVOKABLE void atualizarMgwDigitado(const QString &texto);
    // The seal field edited.
    void editarSelo(const QString &texto);
    Q_INVOKABLE void atualizarSelo();

    // --- the fields as the model's choice of container sets them
    // The item's number, tare, gross weight and seal, but what the clerk typed for it (or `containerDigitado`,
    // for an item without a number) stays.
    void preencherComItem(const BookingItemConsolidadoModel &item,
                          std::optional<QString> containerDigitado = std::nullopt);
    // Another item chosen: what was typed for the last one goes.
    void esquecerDigitados();
    void esvaziarSelo() { m_selo.reescrever({}); }
    // The four fields empty; what was typed stays.
    void esvaziarCampos();
    // The four fields empty and what was typed gone.
    void limpar();

    // Step 1 of a container not yet linked: "OK", "Erro" or why it did not start.
    [[nodiscard]] QCoro::Task<QString> registrarContainer();

Q_SIGNALS:
    // Relayed from the model: every change of the wizard may be one of the form.
    void changed();

private:
    [[nodiscard]] QString seloPersistido() const;
    // The chosen item's stored tare and MGW (0 without an item).
    [[nodiscard]] Pesos pesosDoItem() const;
    // A field's weight: the stored one while the clerk has typed nothing in it and it shows that figure, else
    // the typed text read within the ceiling (empty: none).
    [[nodiscard]] static std::optional<double> pesoDoCampo(const QString &texto, const QString &digitado,
                                                           double armazenado, double teto);
    void atualizarDadosContainer();

    Api &m_api;
    UiPort *m_ui;
    ConsolidacaoUnificadaModel *m_modelo;
    CampoTexto m_container;
    CampoTexto m_tara;
    CampoTexto m_mgw;
    CampoTexto m_selo;
    QString m_containerDigitado;
    QString m_taraDigitada;
    QString m_mgwDigitado;
};

} // namespace dromik
