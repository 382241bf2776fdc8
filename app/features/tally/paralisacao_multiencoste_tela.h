#pragma once

#include "Interfaces/motivo_paralisacao.h"
#include "Interfaces/paralisacao_multiencoste.h"
#include "components/controles/dropdown_de.h"
#include "components/controles/item_dropdown.h"
#include "formulario_multiencoste.h"
#include "utils/guarda_resposta.h"
#include "utils/iso_date_time.h"

#include <QCoroTask>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QtQmlIntegration>

#include <memory>
#include <optional>

namespace dromik {

struct Servicos;

// The stoppages of a multi-berth train trip, one reason at a time: choosing a reason looks up the trip's
// open stoppage of that reason, whose start and observation the form takes; "Registrar Paralisação" then
// completes it, or registers a new stoppage when there is none.
class ParalisacaoMultiencosteTela : public dromik::FormularioMultiencoste
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(dromik::DropdownBusca *motivoDropdown READ motivoDropdown CONSTANT)
    Q_PROPERTY(QString observacao READ observacao WRITE setObservacao NOTIFY changed)
    // Invalid: none.
    Q_PROPERTY(QDateTime inicio READ inicio WRITE setInicio NOTIFY changed)
    Q_PROPERTY(QDateTime fim READ fim WRITE setFim NOTIFY changed)

public:
    explicit ParalisacaoMultiencosteTela(QObject *parent = nullptr);
    ParalisacaoMultiencosteTela(const Servicos &servicos, std::unique_ptr<Temporizador> temporizador,
                                QObject *parent = nullptr);

    [[nodiscard]] DropdownBusca *motivoDropdown() const { return m_motivoDropdown.controlador(); }
    [[nodiscard]] QString observacao() const { return m_observacao; }
    void setObservacao(const QString &observacao);
    [[nodiscard]] QDateTime inicio() const { return m_inicio; }
    void setInicio(const QDateTime &inicio);
    [[nodiscard]] QDateTime fim() const { return m_fim; }
    void setFim(const QDateTime &fim);

    [[nodiscard]] const QList<ItemDropdown> &motivos() const { return m_motivos; }
    [[nodiscard]] const std::optional<MotivoParalisacaoModel> &motivo() const { return m_motivo; }
    [[nodiscard]] const std::optional<ParalisacaoMultiencosteGetModel> &aberta() const { return m_aberta; }

    // The clerk's choice of a reason, as the list makes it.
    void escolherMotivo(const MotivoParalisacaoModel &motivo);

    // The reasons, asked once on opening.
    Q_INVOKABLE void abrir();

Q_SIGNALS:
    void changed();

private:
    [[nodiscard]] QCoro::Task<> getMotivosParalisacao();
    void getParalisacaoByMotivo(const MotivoParalisacaoModel &motivo);
    [[nodiscard]] QCoro::Task<> buscarAberta(MotivoParalisacaoModel motivo);
    [[nodiscard]] QString primeiraFalha() const override;
    [[nodiscard]] QCoro::Task<> registrar() override;
    void clearForm();

    DropdownDe<ItemDropdown> m_motivoDropdown;
    QList<ItemDropdown> m_motivos;
    std::optional<MotivoParalisacaoModel> m_motivo;
    std::optional<ParalisacaoMultiencosteGetModel> m_aberta;
    QString m_observacao;
    QDateTime m_inicio;
    QDateTime m_fim;
    // The open stoppage's start as the server wrote it, sent back to the microsecond while the form keeps it.
    std::optional<IsoDateTime> m_inicioDaAberta;
    GeracaoEscolha m_escolha; // one per reason chosen: an older lookup's answer is dropped
};

} // namespace dromik
