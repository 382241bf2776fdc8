#pragma once

#include "Interfaces/bloco.h"
#include "recebimento_model.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QtQmlIntegration>

#include <functional>

namespace dromik {

struct Servicos;

// Lot receiving of the customer Brask: the clerk picks a destination block and a lot of it instead of an
// invoice; the first unit read finds its invoice on the server, and the invoice and the lot are let go once
// its balance reaches 0. A server's refusal does not hold the next read.
class RecebimentoModelBrask : public dromik::RecebimentoModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(dromik::DropdownBusca *blocoDropdown READ blocoDropdown CONSTANT)

public:
    explicit RecebimentoModelBrask(QObject *parent = nullptr);
    explicit RecebimentoModelBrask(const Servicos &servicos, QObject *parent = nullptr);

    [[nodiscard]] DropdownBusca *blocoDropdown() const { return m_blocos.controlador(); }
    [[nodiscard]] const Bloco &bloco() const { return m_bloco; }

    // The block field's choice: the lot goes with the former block.
    void setSelectedBloco(const Bloco &bloco);
    // The invoice found by a read; completes once its units arrived.
    [[nodiscard]] QCoro::Task<> definirNF(Nfxml nf);
    [[nodiscard]] QCoro::Task<> onEnterUnit(QString codigo) override;

protected:
    [[nodiscard]] QCoro::Task<QList<Lote>> carregarLotes() override;
    // Its own texts and checks' texts, a server's refusal not waited for, and the lot free until the reply.
    [[nodiscard]] Politica politicaDeLeitura() const override;
    [[nodiscard]] Textos textosDaLeitura() const override;
    [[nodiscard]] std::optional<QString> verificarLeitura(const Leitura &leitura) override;
    [[nodiscard]] Envio prepararLeitura(const Leitura &leitura) override;

private:
    void showErrorDialogCustom(const QString &texto);
    void soltarNota();
    // The send of a read and what follows its acceptance, around the busy flag of the reply's handling.
    [[nodiscard]] static QCoro::Task<QString> aguardarResposta(QPointer<RecebimentoModelBrask> self,
                                                               std::function<QCoro::Task<QString>()> enviar);
    [[nodiscard]] static QCoro::Task<> registrarEAliberar(QPointer<RecebimentoModelBrask> self,
                                                          std::function<QCoro::Task<>()> aposSucesso);

    DropdownDe<Bloco> m_blocos;
    Bloco m_bloco;
};

} // namespace dromik
