#pragma once

#include "Interfaces/bloco.h"
#include "Interfaces/lote.h"
#include "Interfaces/produto.h"
#include "components/controles/dropdown_de.h"
#include "components/leitura/tela_de_leitura.h"
#include "components/leitura/unit_input_controller.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQmlIntegration>

#include <optional>

namespace dromik {

class Api;
struct Servicos;

// What the two lot movement screens share: the destination block, a lot of it and an optional product, and
// the reads, each looked up and checked against the product at its turn, then moved into the lot chosen at
// that moment, one request at a time in read order. Each screen gives its move call and whether a block
// alone lets the clerk read.
class MovimentacaoBase : public QObject, public VarianteDeLeitura
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the base of the lot movement models")
    Q_PROPERTY(dromik::DropdownBusca *blocoDropdown READ blocoDropdown CONSTANT)
    Q_PROPERTY(dromik::DropdownBusca *loteDropdown READ loteDropdown CONSTANT)
    Q_PROPERTY(dromik::DropdownBusca *produtoDropdown READ produtoDropdown CONSTANT)
    Q_PROPERTY(dromik::UnitInputController *unitController READ unitController CONSTANT)
    Q_PROPERTY(bool unitHabilitada READ unitHabilitada NOTIFY changed)
    Q_PROPERTY(bool temProduto READ temProduto NOTIFY changed)

public:
    [[nodiscard]] DropdownBusca *blocoDropdown() const { return m_blocos.controlador(); }
    [[nodiscard]] DropdownBusca *loteDropdown() const { return m_lotes.controlador(); }
    [[nodiscard]] DropdownBusca *produtoDropdown() const { return m_produtos.controlador(); }
    [[nodiscard]] UnitInputController *unitController() const { return m_tela->unit(); }
    [[nodiscard]] bool unitHabilitada() const { return m_lote.id != 0 || lerSemLote(); }
    [[nodiscard]] bool temProduto() const { return m_produto.has_value(); }

    [[nodiscard]] const Bloco &selectedBloco() const { return m_bloco; }
    [[nodiscard]] const Lote &selectedLote() const { return m_lote; }
    [[nodiscard]] const std::optional<Produto> &produto() const { return m_produto; }

    // The block field's choice: the lot goes with the former block.
    void setSelectedBloco(const Bloco &bloco);
    void setSelectedLote(const Lote &lote);
    void setProduto(const std::optional<Produto> &produto);
    // The product's clear button: the following reads are not checked against a product.
    Q_INVOKABLE void limparProduto() { m_produtos.limparEscolha(); }

    // One confirmed code; completes once it was refused or its move has run.
    [[nodiscard]] QCoro::Task<> onEnterUnit(QString codigo) { return m_tela->ler(std::move(codigo)); }

    // Its own: the block's name and row, over its operation status.
    [[nodiscard]] static EntradaDropdown entradaBloco(const Bloco &bloco);

Q_SIGNALS:
    void changed();
    // The unit field takes the focus back, ready for the next code.
    void focoNaUnit();

protected:
    MovimentacaoBase(const Servicos &servicos, QObject *parent);

    // The move of one unit into the lot (and block) chosen now.
    [[nodiscard]] virtual QCoro::Task<QString> mover(Api &api, QString codigo) = 0;
    // Whether the chosen block lets the clerk read without a lot.
    [[nodiscard]] virtual bool lerSemLote() const { return false; }

private:
    // The variant of the reading screen: each read looked up and checked against the product at its turn
    // (a refusal text, or nothing), then moved; refusals with the alert in a failure toast.
    [[nodiscard]] Politica politicaDeLeitura() const override;
    [[nodiscard]] Textos textosDaLeitura() const override;
    [[nodiscard]] QCoro::Task<std::optional<QString>> consultarLeitura(Leitura leitura) override;
    [[nodiscard]] Envio prepararLeitura(const Leitura &leitura) override;
    [[nodiscard]] QCoro::Task<QList<Lote>> carregarLotes();

    Api &m_api;
    DropdownDe<Bloco> m_blocos;
    DropdownDe<Lote> m_lotes;
    DropdownDe<Produto> m_produtos;
    TelaDeLeitura *m_tela;

    Bloco m_bloco;
    Lote m_lote = Lote::empty;
    std::optional<Produto> m_produto;
};

} // namespace dromik
