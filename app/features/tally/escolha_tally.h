#pragma once

#include "Interfaces/modal_model.h"
#include "Interfaces/viagem_tally.h"

#include <QObject>
#include <QString>
#include <QtQmlIntegration>

namespace dromik {

// What the tally hub hands to each of its screens: the modal and the trip chosen there, as the records'
// JSON texts. A screen derives from it and acts once both are set.
class EscolhaTally : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the base of the tally screens")
    Q_PROPERTY(QString modalJson WRITE setModalJson READ modalJson NOTIFY escolhaChanged)
    Q_PROPERTY(QString viagemJson WRITE setViagemJson READ viagemJson NOTIFY escolhaChanged)

public:
    using QObject::QObject;

    [[nodiscard]] QString modalJson() const { return m_modal.toJson(); }
    [[nodiscard]] QString viagemJson() const { return m_viagem.toJson(); }
    void setModalJson(const QString &json);
    void setViagemJson(const QString &json);
    void setEscolha(const ModalModel &modal, const ViagemTallyModel &viagem);

    [[nodiscard]] const ModalModel &modal() const { return m_modal; }
    [[nodiscard]] const ViagemTallyModel &viagem() const { return m_viagem; }

Q_SIGNALS:
    void escolhaChanged();

protected:
    ModalModel m_modal;
    ViagemTallyModel m_viagem;
};

} // namespace dromik
