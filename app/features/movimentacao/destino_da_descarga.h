#pragma once

#include "Interfaces/bloco.h"
#include "components/controles/dropdown_de.h"
#include "utils/guarda_resposta.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QtQmlIntegration>

namespace dromik {

class Api;

// Where imported break-bulk cargo is discharged: the bays, the chosen bay's sub-bays (one level: the sub-bays
// of a sub-bay are not offered here) and the clerk's choice of each.
class DestinoDaDescarga : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("part of the import discharge screen")
    Q_PROPERTY(dromik::DropdownBusca *vaoDropdown READ vaoDropdown CONSTANT)
    Q_PROPERTY(dromik::DropdownBusca *subVaoDropdown READ subVaoDropdown CONSTANT)
    Q_PROPERTY(bool temSubVaos READ temSubVaos NOTIFY changed)

public:
    DestinoDaDescarga(Api &api, QObject *parent);

    [[nodiscard]] DropdownBusca *vaoDropdown() const { return m_vaos.controlador(); }
    [[nodiscard]] DropdownBusca *subVaoDropdown() const { return m_subVaosDropdown.controlador(); }
    [[nodiscard]] bool temSubVaos() const { return !m_subvaos.isEmpty(); }
    [[nodiscard]] const Bloco &selectedBloco() const { return m_selectedBloco; }
    [[nodiscard]] const Bloco &selectedSubBloco() const { return m_selectedSubBloco; }
    [[nodiscard]] const QList<Bloco> &subvaos() const { return m_subvaos; }

    // The choices, as the drop-downs make them.
    void setBloco(const Bloco &bloco);
    [[nodiscard]] QCoro::Task<> getSubvaos(qint64 idBloco);
    void setSubBloco(const Bloco &subBloco, bool isFirstSubBloco);

    // The bay and its sub-bays start over, their drop-downs showing none; a sub-bay list still on its way is
    // for a bay the clerk has left.
    void esquecer();

Q_SIGNALS:
    void changed();

private:
    void esquecerSubVaos();

    Api &m_api;
    DropdownDe<Bloco> m_vaos;
    DropdownDe<Bloco> m_subVaosDropdown;
    Bloco m_selectedBloco = Bloco::vazio;
    Bloco m_selectedSubBloco = Bloco::vazio;
    QList<Bloco> m_subvaos;
    GeracaoEscolha m_escolhaVao; // the bay: its sub-bays
};

} // namespace dromik
