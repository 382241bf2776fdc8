#pragma once

#include "components/controles/dropdown_de.h"
#include "formulario_multiencoste.h"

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

// An occurrence type as the list offers it: its id (0 when the server gave none) and its description.
struct TipoOcorrenciaEscolha {
    qint64 id = 0;
    std::optional<QString> descricao;

    friend bool operator==(const TipoOcorrenciaEscolha &, const TipoOcorrenciaEscolha &) = default;
};

// Registers an occurrence of a multi-berth train trip: its type, an observation and when it happened, for a
// trip whose operation has started and which has a positioning. Each registration sends a new occurrence.
class OcorrenciaMultiencosteTela : public dromik::FormularioMultiencoste
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(dromik::DropdownBusca *tipoDropdown READ tipoDropdown CONSTANT)
    Q_PROPERTY(QString observacao READ observacao WRITE setObservacao NOTIFY changed)
    // Invalid: none.
    Q_PROPERTY(QDateTime dataOcorrencia READ dataOcorrencia WRITE setDataOcorrencia NOTIFY changed)

public:
    explicit OcorrenciaMultiencosteTela(QObject *parent = nullptr);
    OcorrenciaMultiencosteTela(const Servicos &servicos, std::unique_ptr<Temporizador> temporizador,
                               QObject *parent = nullptr);

    [[nodiscard]] DropdownBusca *tipoDropdown() const { return m_tipo.controlador(); }
    [[nodiscard]] QString observacao() const { return m_observacao; }
    void setObservacao(const QString &observacao);
    [[nodiscard]] QDateTime dataOcorrencia() const { return m_data; }
    void setDataOcorrencia(const QDateTime &data);

    [[nodiscard]] const QList<TipoOcorrenciaEscolha> &tipos() const { return m_tipos; }
    [[nodiscard]] std::optional<TipoOcorrenciaEscolha> tipo() const { return m_tipo.escolhido(); }
    void escolherTipo(const TipoOcorrenciaEscolha &tipo) { m_tipo.escolher(tipo); }

    // The types, asked once on opening.
    Q_INVOKABLE void abrir();

Q_SIGNALS:
    void changed();

private:
    [[nodiscard]] QCoro::Task<> getTipoOcorrencias();
    [[nodiscard]] QString primeiraFalha() const override;
    [[nodiscard]] QCoro::Task<> registrar() override;
    void clearForm();

    DropdownDe<TipoOcorrenciaEscolha> m_tipo;
    QList<TipoOcorrenciaEscolha> m_tipos;
    QString m_observacao;
    QDateTime m_data;
};

} // namespace dromik
