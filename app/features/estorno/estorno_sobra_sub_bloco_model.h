#pragma once

#include "Interfaces/bloco.h"
#include "components/leitura/variante_de_leitura.h"
#include "components/terminal/cadeia_sub_blocos.h"
#include "envio_do_estorno.h"
#include "navio_do_estorno.h"
#include "utils/guarda_resposta.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QtQmlIntegration>

#include <optional>

namespace dromik {

class Api;
class SessaoUsuario;
class UiPort;
class UnitInputController;
struct Servicos;

// Sub-block reversal and leftover collection: four operations against the sub-bay receiving service, each
// with its form. The leftover collection and the reversals into a sub-bay walk a bay's sub-bay levels, kept
// here with the leftover box; the reversals by loading item walk the vessel part (navio); the unit reversal
// reads a list of codes. CONFIRMAR sends and shows the outcome (envio).
class EstornoSobraSubBlocoModel : public QObject, public VarianteDeLeitura
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int modo READ modoQml NOTIFY changed)
    // The modes the user's cards offer, in order.
    Q_PROPERTY(QList<int> cartoes READ cartoes CONSTANT)
    Q_PROPERTY(bool isInvalid READ isInvalid NOTIFY changed)
    Q_PROPERTY(dromik::CadeiaSubBlocos *cadeia READ cadeia CONSTANT)
    Q_PROPERTY(dromik::NavioDoEstorno *navio READ navio CONSTANT)
    Q_PROPERTY(dromik::EnvioDoEstorno *envio READ envio CONSTANT)
    Q_PROPERTY(dromik::UnitInputController *unitController READ unitController CONSTANT)
    Q_PROPERTY(QStringList units READ units NOTIFY changed)
    // The leftover box: the chosen sub-bay's (else the bay's) name and leftover balance.
    Q_PROPERTY(bool mostrarSobra READ mostrarSobra NOTIFY changed)
    Q_PROPERTY(QString nomeSobra READ nomeSobra NOTIFY changed)
    Q_PROPERTY(QString textoSaldoSobra READ textoSaldoSobra NOTIFY changed)
    // The refresh after a leftover collection failed: the balance shown is the one from before it.
    Q_PROPERTY(bool saldoDesatualizado READ saldoDesatualizado NOTIFY changed)

public:
    enum ESTORNOCOLETAMODO { ESCOLHA, COLETA_SOBRA, ESTORNO, ESTORNO_SEQUENCIA, ESTORNO_UNITARIO };
    Q_ENUM(ESTORNOCOLETAMODO)

    static inline const QString recursoMassa = QStringLiteral("func-estorno-massa");
    static inline const QString recursoUnitario = QStringLiteral("func-estorno-unitario");

    explicit EstornoSobraSubBlocoModel(QObject *parent = nullptr);
    explicit EstornoSobraSubBlocoModel(const Servicos &servicos, QObject *parent = nullptr);
    ~EstornoSobraSubBlocoModel() override;

    // "ESTORNOCOLETAMODO." and the value's name.
    [[nodiscard]] static QString texto(ESTORNOCOLETAMODO modo);

    [[nodiscard]] ESTORNOCOLETAMODO modo() const { return m_modo; }
    [[nodiscard]] int modoQml() const { return m_modo; }
    [[nodiscard]] QList<int> cartoes() const;
    [[nodiscard]] bool isInvalid() const;
    [[nodiscard]] CadeiaSubBlocos *cadeia() const { return m_cadeia; }
    [[nodiscard]] NavioDoEstorno *navio() const { return m_navio; }
    [[nodiscard]] EnvioDoEstorno *envio() const { return m_envio; }
    [[nodiscard]] UnitInputController *unitController() const;
    [[nodiscard]] const QStringList &units() const { return m_units; }
    [[nodiscard]] bool mostrarSobra() const { return m_bloco || m_subBloco; }
    [[nodiscard]] bool saldoDesatualizado() const { return m_saldoDesatualizado; }
    [[nodiscard]] QString nomeSobra() const;
    [[nodiscard]] qint64 saldoSobra() const;
    [[nodiscard]] QString textoSaldoSobra() const { return QString::number(saldoSobra()); }

    [[nodiscard]] const std::optional<Bloco> &bloco() const { return m_bloco; }
    [[nodiscard]] const std::optional<Bloco> &subBloco() const { return m_subBloco; }
    [[nodiscard]] bool unitLida() const { return m_unitLida; }
    // The user the requests are sent in the name of.
    [[nodiscard]] QString usuario() const;

    // A card, or the back button with ESCOLHA, which clears the bay part of the form.
    Q_INVOKABLE void setDevolucaoColetaModo(int modo);
    // The bay, its sub-bays, the unit field; nothing of the vessel part nor the read codes.
    void limparCampos();

    // The confirmed codes of the unit field: the leftover's code stands in the field; a unit reversal's joins
    // the list unless read already.
    [[nodiscard]] QCoro::Task<> onEnterUnit(QString codigo);
    [[nodiscard]] QCoro::Task<> onEnterUnitEstornoUnitario(QString codigo);
    Q_INVOKABLE void removeUnit(const QString &codigo);
    // From the read-units sheet: removed at once, the balance recounted.
    Q_INVOKABLE void limparUnit(const QString &codigo);
    // From the read-codes box: removed once the clerk says yes.
    Q_INVOKABLE void perguntarRemocao(const QString &codigo);

    // After a send that went through: the unit field empties for the next code.
    void esvaziarCampoUnit();
    // The chosen sub-bay (or bay) as the server has it after a leftover collection.
    [[nodiscard]] QCoro::Task<> updateDataBlocoSubBloco();
    // The leftover box's retry of a refresh that failed.
    Q_INVOKABLE void atualizarSaldoSobra();

Q_SIGNALS:
    void changed();
    void focoNaUnit();

private:
    void ligarVaos();
    void blocoEscolhido();
    void subBlocoEscolhido(qint64 id);
    [[nodiscard]] QCoro::Task<> ler(QString codigo);
    // The reading screen's variant: each code is the form's own, nothing goes to the server until the
    // confirm; an edit redraws the form.
    [[nodiscard]] QCoro::Task<> lerCodigo(TelaDeLeitura &, QString codigo) override { return ler(std::move(codigo)); }
    void aoEditarUnit() override { Q_EMIT changed(); }
    [[nodiscard]] QCoro::Task<> doPerguntarRemocao(QString codigo);
    [[nodiscard]] QCoro::Task<> doUpdateDataBlocoSubBloco(GuardaResposta guarda);

    Api &m_api;
    QPointer<SessaoUsuario> m_sessao;
    UiPort *m_ui;
    CadeiaSubBlocos *m_cadeia;
    TelaDeLeitura *m_tela;
    NavioDoEstorno *m_navio;
    EnvioDoEstorno *m_envio;

    ESTORNOCOLETAMODO m_modo = ESCOLHA;
    std::optional<Bloco> m_bloco;
    std::optional<Bloco> m_subBloco;
    bool m_unitLida = false;
    bool m_saldoDesatualizado = false;
    QStringList m_units;

    GeracaoEscolha m_escolhaVao; // the refresh after a leftover collection
};

} // namespace dromik
