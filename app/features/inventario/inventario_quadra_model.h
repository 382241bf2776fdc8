#pragma once

#include "inventario_base.h"

namespace dromik {

// The stock count by block section: the section picked after the block, the products of both, and the count
// posted with the section (0 when none was chosen) and the observation as typed.
class InventarioQuadraModel : public dromik::InventarioBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(dromik::DropdownBusca *quadraDropdown READ quadraDropdown CONSTANT)
    Q_PROPERTY(QString observacao READ observacao WRITE setObservacao NOTIFY changed)

public:
    explicit InventarioQuadraModel(QObject *parent = nullptr);
    explicit InventarioQuadraModel(const Servicos &servicos, QObject *parent = nullptr);

    [[nodiscard]] DropdownBusca *quadraDropdown() const { return m_quadras.controlador(); }
    [[nodiscard]] QString observacao() const { return m_observacao; }
    void setObservacao(const QString &observacao);

    [[nodiscard]] const QuadraByBloco &selectedQuadra() const { return m_quadra; }
    // The section field's choice: the product goes with the former section.
    void setSelectedQuadra(const QuadraByBloco &quadra);

    // A section as its picker lists it: its name over its operation status.
    [[nodiscard]] static EntradaDropdown entradaQuadra(const QuadraByBloco &quadra);

protected:
    [[nodiscard]] QCoro::Task<QList<InventarioProduto>> carregarSkus(Api &api) override;
    [[nodiscard]] QCoro::Task<QString> enviar(Api &api, Inventario inventario) override;
    void completar(Inventario &inventario) const override;
    [[nodiscard]] Textos textos() const override;
    // A section belongs to its block: a count would post the former block's section.
    void aoTrocarBloco() override { m_quadras.limparEscolha(); }

private:
    DropdownDe<QuadraByBloco> m_quadras;
    QuadraByBloco m_quadra;
    QString m_observacao;
};

} // namespace dromik
