#pragma once

#include "components/controles/dropdown_busca.h"

#include <QObject>
#include <QtQmlIntegration>

namespace dromik::galeria {

// A drop-down over a few sample lots, for the component gallery: the gallery picks the state to show.
class GaleriaDropdown : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(dromik::DropdownBusca *controlador READ controlador CONSTANT)
    Q_PROPERTY(Estado estado READ estado WRITE setEstado NOTIFY estadoChanged)

public:
    enum class Estado { SemEscolha, Escolhido, RegistroVazio };
    Q_ENUM(Estado)

    explicit GaleriaDropdown(QObject *parent = nullptr);

    [[nodiscard]] DropdownBusca *controlador() const { return m_controlador; }
    [[nodiscard]] Estado estado() const { return m_estado; }
    void setEstado(Estado estado);

Q_SIGNALS:
    void estadoChanged();

private:
    DropdownBusca *m_controlador;
    Estado m_estado = Estado::SemEscolha;
};

} // namespace dromik::galeria
