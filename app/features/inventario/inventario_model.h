#pragma once

#include "inventario_base.h"

namespace dromik {

// The stock count by block: the block's products, the count posted with no section and no observation.
class InventarioModel : public dromik::InventarioBase
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit InventarioModel(QObject *parent = nullptr);
    explicit InventarioModel(const Servicos &servicos, QObject *parent = nullptr);

protected:
    [[nodiscard]] QCoro::Task<QList<InventarioProduto>> carregarSkus(Api &api) override;
    [[nodiscard]] QCoro::Task<QString> enviar(Api &api, Inventario inventario) override;
    void completar(Inventario &) const override { }
    [[nodiscard]] Textos textos() const override;
};

} // namespace dromik
