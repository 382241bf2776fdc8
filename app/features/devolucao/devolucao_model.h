#pragma once

#include "devolucao_base.h"

#include <QtQmlIntegration>

namespace dromik {

// Return of an open manual invoice's units; after a return the screen starts over with no invoice.
class DevolucaoModel : public dromik::DevolucaoBase
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit DevolucaoModel(QObject *parent = nullptr);
    explicit DevolucaoModel(const Servicos &servicos, QObject *parent = nullptr);

    [[nodiscard]] bool listaEmDialogo() const override { return true; }

protected:
    [[nodiscard]] QCoro::Task<QList<Nfmanual>> carregarNFs(Api &api) override;
    [[nodiscard]] QCoro::Task<QString> devolver(Api &api, qint64 idNotaFiscal, QString observacao, QString usuario,
                                                QStringList units) override;
};

} // namespace dromik
