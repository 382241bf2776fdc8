#pragma once

#include "Interfaces/avaria.h"
#include "Interfaces/bloco.h"
#include "Interfaces/sub_bloco_destino.h"
#include "avaria_base.h"
#include "utils/guarda_resposta.h"

#include <QList>
#include <QtQmlIntegration>

#include <optional>

namespace dromik {

// The break-bulk damage report: a quantity of the cargo held by an origin sub-bay, sent to a damage bay and
// sub-bay that accept its product. The choices form a chain (origin bay, origin sub-bay, damage bay, damage
// sub-bay) where each choice clears what depends on it; the form empties after every answer.
class AvariaCargaSoltaModel : public dromik::AvariaBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(dromik::DropdownBusca *blocoDropdown READ blocoDropdown CONSTANT)
    Q_PROPERTY(dromik::DropdownBusca *subBlocoDropdown READ subBlocoDropdown CONSTANT)
    Q_PROPERTY(dromik::DropdownBusca *blocoDestinoDropdown READ blocoDestinoDropdown CONSTANT)
    Q_PROPERTY(dromik::DropdownBusca *subBlocoDestinoDropdown READ subBlocoDestinoDropdown CONSTANT)
    Q_PROPERTY(bool temSubvaos READ temSubvaos NOTIFY changed)
    Q_PROPERTY(bool temSubvaosDestino READ temSubvaosDestino NOTIFY changed)
    Q_PROPERTY(QString produto READ produto NOTIFY changed)
    Q_PROPERTY(QString saldo READ saldo NOTIFY changed)
    Q_PROPERTY(QString quantidade READ quantidade WRITE setQuantidade NOTIFY changed)

public:
    explicit AvariaCargaSoltaModel(QObject *parent = nullptr);
    explicit AvariaCargaSoltaModel(const Servicos &servicos, QObject *parent = nullptr);

    [[nodiscard]] DropdownBusca *blocoDropdown() const { return m_blocos.controlador(); }
    [[nodiscard]] DropdownBusca *subBlocoDropdown() const { return m_subBlocos.controlador(); }
    [[nodiscard]] DropdownBusca *blocoDestinoDropdown() const { return m_blocosDestino.controlador(); }
    [[nodiscard]] DropdownBusca *subBlocoDestinoDropdown() const { return m_subBlocosDestino.controlador(); }
    [[nodiscard]] bool temSubvaos() const { return !m_subvaos.isEmpty(); }
    [[nodiscard]] bool temSubvaosDestino() const { return !m_subvaosDestino.isEmpty(); }
    [[nodiscard]] QString produto() const { return m_produto; }
    [[nodiscard]] QString saldo() const { return m_saldo; }
    [[nodiscard]] QString quantidade() const { return m_quantidade; }
    void setQuantidade(const QString &quantidade);

    [[nodiscard]] qint64 idBloco() const { return m_idBloco; }
    [[nodiscard]] qint64 idSubBloco() const { return m_idSubBloco; }
    [[nodiscard]] qint64 idBlocoDestino() const { return m_idBlocoDestino; }
    [[nodiscard]] qint64 idSubBlocoDestino() const { return m_idSubBlocoDestino; }
    [[nodiscard]] qint64 idProduto() const { return m_idProduto; }
    [[nodiscard]] const std::optional<Bloco> &selectedBloco() const { return m_bloco; }
    [[nodiscard]] const std::optional<Bloco> &selectedVaoDestino() const { return m_vaoDestino; }
    [[nodiscard]] const std::optional<SubBlocoDestinoCargaSolta> &selectedSubBlocoDestino() const
    {
        return m_subBlocoDestino;
    }
    [[nodiscard]] const QList<AvariaCargaSoltas> &subvaos() const { return m_subvaos; }
    [[nodiscard]] const QList<SubBlocoDestinoCargaSolta> &subvaosDestino() const { return m_subvaosDestino; }

    // The links of the chain, as the pickers call them.
    void setBloco(qint64 id, const Bloco &bloco);
    [[nodiscard]] QCoro::Task<> getSubvaos();
    void setSubBloco(qint64 id);
    void setProduto(qint64 id);
    void setSelectedVaoDestino(const Bloco &bloco);
    void setBlocoDestino(qint64 id);
    [[nodiscard]] QCoro::Task<> getSubvaosDestino();
    void setSelectedSubBlocoDestino(const SubBlocoDestinoCargaSolta &subBloco);
    void setSubBlocoDestino(qint64 id);

    // The origin bay, the level, the party or the non-conformity is missing, checked in that order.
    [[nodiscard]] bool isInvalid() const;
    void clearForm();

    // The quantity and form checks come first, so they are told even while a report goes out.
    void confirmar() override;
    [[nodiscard]] QCoro::Task<> registrar() override;

    // A damage sub-bay as its picker lists it; one of no bay stands for "choose a damage bay".
    [[nodiscard]] static EntradaDropdown entradaSubBlocoDestino(const SubBlocoDestinoCargaSolta &subBloco);

private:
    // Tells the clerk a wrong quantity or an incomplete form; true when the report may go.
    bool validar();
    [[nodiscard]] QCoro::Task<> registrarAvaria();
    void escolherSubBloco(const AvariaCargaSoltas &subBloco);
    void esvaziarDestino();

    DropdownDe<Bloco> m_blocos;
    DropdownDe<AvariaCargaSoltas> m_subBlocos;
    DropdownDe<Bloco> m_blocosDestino;
    DropdownDe<SubBlocoDestinoCargaSolta> m_subBlocosDestino;

    QString m_produto;
    QString m_saldo;
    QString m_quantidade;
    qint64 m_idBloco = 0;
    qint64 m_idSubBloco = 0;
    qint64 m_idBlocoDestino = 0;
    qint64 m_idSubBlocoDestino = 0;
    qint64 m_idProduto = 0;
    std::optional<Bloco> m_bloco;
    std::optional<Bloco> m_vaoDestino;
    std::optional<SubBlocoDestinoCargaSolta> m_subBlocoDestino;
    QList<AvariaCargaSoltas> m_subvaos;
    QList<SubBlocoDestinoCargaSolta> m_subvaosDestino;
    GeracaoEscolha m_escolhaOrigem; // the origin bay: its sub-bay lists
    GeracaoEscolha m_escolhaDestino; // the origin sub-bay and the damage bay: the damage sub-bay lists
};

} // namespace dromik
