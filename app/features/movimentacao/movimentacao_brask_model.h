#pragma once

#include "movimentacao_base.h"

#include <QtQmlIntegration>

namespace dromik {

// Lot movement of the customer Brask: every move also carries the destination block, so a block that is a
// heap area takes units without a lot.
class MovimentacaoBraskModel : public dromik::MovimentacaoBase
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit MovimentacaoBraskModel(QObject *parent = nullptr);
    explicit MovimentacaoBraskModel(const Servicos &servicos, QObject *parent = nullptr);

protected:
    [[nodiscard]] QCoro::Task<QString> mover(Api &api, QString codigo) override;
    [[nodiscard]] bool lerSemLote() const override;
};

} // namespace dromik
