#pragma once

#include "movimentacao_base.h"

#include <QtQmlIntegration>

namespace dromik {

// Lot movement: each unit read moves into the chosen lot; the unit field waits for a lot.
class MovimentacaoModel : public dromik::MovimentacaoBase
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit MovimentacaoModel(QObject *parent = nullptr);
    explicit MovimentacaoModel(const Servicos &servicos, QObject *parent = nullptr);

protected:
    [[nodiscard]] QCoro::Task<QString> mover(Api &api, QString codigo) override;
};

} // namespace dromik
