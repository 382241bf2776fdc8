#pragma once

#include "armazenagem_nota.h"
#include "components/leitura/tela_de_leitura.h"
#include "components/leitura/unit_input_controller.h"

#include <QCoroTask>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QtQmlIntegration>

namespace dromik {

// The bay receiving hub: a bay and its sub-bay, then a whole invoice stored into it, chosen by trip
// ("Selecionar Nota") or found by the server from one of its units ("Coletar Unit"); its cards, by the
// user's rights, also open the unit-by-unit receiving pages.
class RecebimentoSubBlocoModel : public dromik::ArmazenagemNota, public VarianteDeLeitura
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(dromik::UnitInputController *unitController READ unitController CONSTANT)
    Q_PROPERTY(bool coletarUnit READ coletarUnit NOTIFY changed)
    // The cards of the user's rights, in order: "selecionarNota", "coletarUnit", "unitario" (bay unit
    // receiving) and "v58" (its V58 form); a kind may come more than once.
    Q_PROPERTY(QStringList cartoes READ cartoes NOTIFY changed)

public:
    static inline const QString cartaoSelecionarNota = QStringLiteral("selecionarNota");
    static inline const QString cartaoColetarUnit = QStringLiteral("coletarUnit");
    static inline const QString cartaoUnitario = QStringLiteral("unitario");
    static inline const QString cartaoV58 = QStringLiteral("v58");
    static const QUrl paginaUnitario;
    static const QUrl paginaV58;

    explicit RecebimentoSubBlocoModel(QObject *parent = nullptr);
    explicit RecebimentoSubBlocoModel(const Servicos &servicos, QObject *parent = nullptr);

    [[nodiscard]] UnitInputController *unitController() const { return m_tela->unit(); }
    [[nodiscard]] bool coletarUnit() const { return m_coletarUnit; }
    [[nodiscard]] QStringList cartoes() const { return checkRecursoRecebimento(); }
    [[nodiscard]] QStringList checkRecursoRecebimento() const;

    // A tap on a card of `cartoes`.
    Q_INVOKABLE void abrirCartao(const QString &cartao);
    Q_INVOKABLE void setColetarUnit();
    // A confirmed code: it stays in the field for "CONFIRMAR" to send.
    [[nodiscard]] QCoro::Task<> onEnterUnit(QString codigo);

Q_SIGNALS:
    void focoNaUnit();

protected:
    [[nodiscard]] bool ofereceNota(const Nfxml &nf) const override;
    [[nodiscard]] QString placaDe(const Nfxml &nf) const override;
    [[nodiscard]] QString textoSucesso() const override;
    [[nodiscard]] std::optional<QString> codigoUnit() const override;
    [[nodiscard]] bool temUnit() const override;
    void aoLimpar() override;

private:
    // The reading screen's variant: each confirmed code to onEnterUnit; at every change of the unit field (in
    // capitals, the focus asked back) a new read typed after the kept code replaces it.
    [[nodiscard]] QCoro::Task<> lerCodigo(TelaDeLeitura &, QString codigo) override
    {
        return onEnterUnit(std::move(codigo));
    }
    void aoEditarUnit() override;

    TelaDeLeitura *m_tela;
    bool m_coletarUnit = false;
    QString m_unitLida; // the confirmed code the field shows, until the next edit
};

} // namespace dromik
