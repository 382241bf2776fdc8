#pragma once

#include "Interfaces/item_embarque.h"
#include "components/leitura/variante_de_leitura.h"

#include <QCoroTask>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace dromik {

class Api;
class UiPort;

// The validation of a unit read on the sequence loading screen for a user with the right to read units one
// by one: the code is validated against the sequence with whether it was scanned; a refusal that names an
// older reading of the code elsewhere offers to remove it, and at the clerk's "Sim" it is removed and the
// code validated again.
class LeituraUnitaria : public QObject
{
    Q_OBJECT

public:
    // `usuario` gives the session user's login name when a request leaves.
    LeituraUnitaria(Api &api, UiPort *ui, std::function<QString()> usuario, QObject *parent);

    // The send of a read of `codigo` into `item`, and what may send it again.
    [[nodiscard]] VarianteDeLeitura::Envio envio(const QString &codigo, bool digitada, const ItemEmbarque &item);

private:
    [[nodiscard]] QCoro::Task<QString> validar(QString codigo, ItemEmbarque item, QString quem, qint64 coletada);
    // A refusal that names an older reading of the code: removed and validated again if the clerk says so.
    [[nodiscard]] QCoro::Task<std::optional<QString>>
    removerLeituraAntiga(QString resposta, QString codigo, std::function<QCoro::Task<QString>()> validar);

    Api &m_api;
    UiPort *m_ui;
    std::function<QString()> m_usuario;
};

} // namespace dromik
