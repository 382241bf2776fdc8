#pragma once

#include "devolucao_base.h"

#include <QtQmlIntegration>

namespace dromik {

// Return of the units of an open manual invoice of the sub-bays; after a return the invoice stays chosen and
// its reads count again from nothing.
class DevolucaoSubBlocoModel : public dromik::DevolucaoBase
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit DevolucaoSubBlocoModel(QObject *parent = nullptr);
    explicit DevolucaoSubBlocoModel(const Servicos &servicos, QObject *parent = nullptr);

protected:
    [[nodiscard]] QCoro::Task<QList<Nfmanual>> carregarNFs(Api &api) override;
    [[nodiscard]] QCoro::Task<QString> devolver(Api &api, qint64 idNotaFiscal, QString observacao, QString usuario,
                                                QStringList units) override;
    [[nodiscard]] bool manterNFAposDevolucao() const override { return true; }
};

} // namespace dromik
