#pragma once

#include "Interfaces/container_por_nome_booking.h"
#include "components/leitura/tela_de_leitura.h"
#include "components/leitura/unit_input_controller.h"
#include "utils/guarda_resposta.h"
#include "utils/resultado_acao.h"

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQmlIntegration>

#include <optional>

namespace dromik {

class Api;
class EstadoCarga;
class EstufagemModel;
class UiPort;
struct Servicos;

// The units of the chosen container on the stuffing screen: those the server had stuffed and those read
// here, each read refused past the container's limit or when already in, else validated by the server for
// the container chosen as it came; and the units dialog, whose marked codes "Limpar" takes out (all of them
// leave the container to un-stuff).
class LeituraDoContainer : public QObject, public VarianteDeLeitura
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("part of the stuffing screen")
    Q_PROPERTY(dromik::UnitInputController *unitController READ unitController CONSTANT)
    Q_PROPERTY(QStringList units READ units NOTIFY changed)
    // The codes the server had stuffed, on their way or failed to load: CONFIRMAR, which sends the container's
    // whole content, waits for them.
    Q_PROPERTY(dromik::EstadoCarga *carga READ carga CONSTANT)
    Q_PROPERTY(QStringList unitsSelecionadas READ unitsSelecionadas NOTIFY changed)
    Q_PROPERTY(QString limiteUnitsLabel READ limiteUnitsLabel NOTIFY changed)
    Q_PROPERTY(bool desestufagemPendente READ desestufagemPendente NOTIFY changed)
    // Tapping a code in the units dialog copies it, except in production.
    Q_PROPERTY(bool copiaHabilitada READ copiaHabilitada CONSTANT)

public:
    // The units of the container `model` has chosen.
    LeituraDoContainer(const Servicos &servicos, EstufagemModel *model);
    ~LeituraDoContainer() override;

    [[nodiscard]] UnitInputController *unitController() const { return m_tela->unit(); }
    [[nodiscard]] QStringList units() const { return m_units; }
    [[nodiscard]] EstadoCarga *carga() const { return m_carga; }
    [[nodiscard]] QStringList unitsSelecionadas() const { return m_unitsSelecionadas; }
    [[nodiscard]] QString limiteUnitsLabel() const;
    [[nodiscard]] bool desestufagemPendente() const { return m_desestufagemPendente; }
    [[nodiscard]] static bool copiaHabilitada();

    // How many units fit into the container: the whole number of qntdporcntr over the product's weight
    // (2 when not given); none when qntdporcntr holds no whole number.
    [[nodiscard]] static std::optional<double> limiteUnits(const ContainerPorNomeBooking &container);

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

    // The codes the server had stuffed into the booking item, under the load state carga; nothing once `guarda`
    // no longer holds.
    [[nodiscard]] QCoro::Task<> carregarUnits(qint64 idBookingItem, GuardaResposta guarda);
    // A new container (or none): what was read and marked belongs to the former one.
    void esquecer();
    // No un-stuffing waits for CONFIRMAR any more: another container was picked, or the screen starts over.
    void esquecerDesestufagem() { m_desestufagemPendente = false; }

Q_SIGNALS:
    void changed();
    // The unit field takes the focus back, ready for the next code.
    void focoNaUnit();

private:
    [[nodiscard]] QCoro::Task<> ler(QString codigo);
    // The reading screen's variant: each read validated for the container chosen as it came.
    [[nodiscard]] Politica politicaDeLeitura() const override;
    [[nodiscard]] Textos textosDaLeitura() const override;
    [[nodiscard]] std::optional<QString> verificarLeitura(const Leitura &leitura) override;
    [[nodiscard]] Envio prepararLeitura(const Leitura &leitura) override;
    void leituraLargada(const Leitura &leitura) override;
    [[nodiscard]] const GeracaoEscolha *escolhaDaLeitura() const override;
    [[nodiscard]] EstadoCarga *cargaDaLeitura() const override { return m_carga; }
    [[nodiscard]] QCoro::Task<ResultadoAcao> lerUnits(qint64 idBookingItem, GuardaResposta guarda);
    [[nodiscard]] QCoro::Task<> lerCodigo(TelaDeLeitura &, QString codigo) override { return ler(std::move(codigo)); }

    Api &m_api;
    UiPort *m_ui;
    EstufagemModel *m_model;
    TelaDeLeitura *m_tela;
    EstadoCarga *m_carga;
    QStringList m_units;
    QStringList m_unitsSelecionadas;
    bool m_desestufagemPendente = false;
};

} // namespace dromik
