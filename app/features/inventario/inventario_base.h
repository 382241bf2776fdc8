#pragma once

#include "Interfaces/bloco.h"
#include "Interfaces/inventario.h"
#include "components/controles/dropdown_de.h"
#include "utils/acao_ocupada.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQmlIntegration>

namespace dromik {

class Api;
class SessaoUsuario;
class UiPort;
struct Servicos;

// What the two stock-count screens share: the block, a product of it with the quantity the system holds, the
// quantity counted, the deviation between them, and the confirmation that posts the count. Each screen gives
// the product list, the post, what the count carries besides, and its two toast texts.
class InventarioBase : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the base of the stock-count models")
    Q_PROPERTY(dromik::DropdownBusca *blocoDropdown READ blocoDropdown CONSTANT)
    Q_PROPERTY(dromik::DropdownBusca *skuDropdown READ skuDropdown CONSTANT)
    Q_PROPERTY(QString qtdSistematica READ qtdSistematica NOTIFY changed)
    Q_PROPERTY(QString qtdFisica READ qtdFisica WRITE setQtdFisica NOTIFY changed)
    Q_PROPERTY(QString desvio READ desvio NOTIFY changed)
    Q_PROPERTY(bool temBloco READ temBloco NOTIFY changed)
    Q_PROPERTY(bool temSku READ temSku NOTIFY changed)
    Q_PROPERTY(bool processando READ processando NOTIFY processandoChanged)
    // While the count is out, the form is held.
    Q_PROPERTY(dromik::AcaoOcupada *envio READ envio CONSTANT)

public:
    [[nodiscard]] DropdownBusca *blocoDropdown() const { return m_blocos.controlador(); }
    [[nodiscard]] DropdownBusca *skuDropdown() const { return m_skus.controlador(); }
    [[nodiscard]] QString qtdSistematica() const { return m_qtdSistematica; }
    [[nodiscard]] QString qtdFisica() const { return m_qtdFisica; }
    // Digits only, as the field lets them in.
    void setQtdFisica(const QString &qtdFisica);
    [[nodiscard]] QString desvio() const { return m_desvio; }
    [[nodiscard]] bool temBloco() const { return m_bloco.id != 0; }
    [[nodiscard]] bool temSku() const { return m_sku.idproduto != 0; }
    [[nodiscard]] bool processando() const;
    [[nodiscard]] AcaoOcupada *envio() const { return m_acao; }

    [[nodiscard]] const Bloco &selectedBloco() const { return m_bloco; }
    [[nodiscard]] const InventarioProduto &sku() const { return m_sku; }
    // The block field's choice: the product goes with the former block.
    void setSelectedBloco(const Bloco &bloco);
    void setSku(const InventarioProduto &sku);

    // The confirm button; ignored while a count is under way.
    Q_INVOKABLE void confirmar();
    // The count with what the fields hold now; completes once its answer was shown.
    [[nodiscard]] QCoro::Task<> setInventario();

Q_SIGNALS:
    void changed();
    void processandoChanged();

protected:
    struct Textos {
        QString sucesso;
        QString semQtdFisica;
    };

    InventarioBase(const Servicos &servicos, QObject *parent);

    [[nodiscard]] virtual QCoro::Task<QList<InventarioProduto>> carregarSkus(Api &api) = 0;
    [[nodiscard]] virtual QCoro::Task<QString> enviar(Api &api, Inventario inventario) = 0;
    // What this screen's count carries besides block and product: its section and observation.
    virtual void completar(Inventario &inventario) const = 0;
    [[nodiscard]] virtual Textos textos() const = 0;
    // Runs when the block changes, before the product is cleared.
    virtual void aoTrocarBloco() { }

    // The SKU field back to "no item selected"; the system quantity shows 0.
    void limparSku();

private:
    void calcularDesvio();
    [[nodiscard]] Inventario pedido() const;
    void recusar(const QString &texto);

    Api &m_api;
    QPointer<SessaoUsuario> m_sessao;
    UiPort *m_ui;
    AcaoOcupada *m_acao;
    DropdownDe<Bloco> m_blocos;
    DropdownDe<InventarioProduto> m_skus;

    Bloco m_bloco;
    InventarioProduto m_sku;
    QString m_qtdSistematica;
    QString m_qtdFisica;
    QString m_desvio;
};

} // namespace dromik
