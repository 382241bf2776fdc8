#pragma once

#include "Interfaces/bloco.h"
#include "Interfaces/estorno.h"
#include "Interfaces/lote.h"
#include "components/controles/dropdown_de.h"
#include "components/leitura/tela_de_leitura.h"
#include "components/terminal/buffer_de_quadra.h"
#include "utils/acao_ocupada.h"

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QtQmlIntegration>

#include <optional>

namespace dromik {

class UnitInputController;
struct Servicos;

// Reversal for a block operated by bridge crane or not. For such a block the clerk picks a section of its
// buffer, the highest tier and a side, and each unit read goes back into the buffer position under the
// cursor, which then moves on; the section can be finalized into a lot, reset and a side cleared. For any
// other block the plain form: a lot, the unit's code, an observation and the confirm button.
// The base named in full: Qt 6.4's type registrar finds a base of another QML module only so.
class EstornoBraskModel : public dromik::BufferDeQuadra
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(dromik::DropdownBusca *blocoDropdown READ blocoDropdown CONSTANT)
    Q_PROPERTY(dromik::DropdownBusca *loteDropdown READ loteDropdown CONSTANT)
    Q_PROPERTY(dromik::EstornoBraskModel::Formulario formulario READ formulario NOTIFY changed)
    // The buffer form's unit field: each code it confirms is read into the cell under the cursor.
    Q_PROPERTY(dromik::UnitInputController *unitController READ unitController CONSTANT)
    // The plain form's unit field: Enter only trims it, the confirm button sends what it holds.
    Q_PROPERTY(dromik::UnitInputController *unitSimplesController READ unitSimplesController CONSTANT)
    Q_PROPERTY(bool unitHabilitada READ unitHabilitada NOTIFY changed)
    Q_PROPERTY(QString observacao READ observacao WRITE setObservacao NOTIFY changed)
    // While the plain form's reversal is out, the form is held (the buffer's reads queue).
    Q_PROPERTY(dromik::AcaoOcupada *envio READ envio CONSTANT)

public:
    // The form under the block: none before a block is chosen.
    enum class Formulario { Nenhum, Buffer, Simples };
    Q_ENUM(Formulario)

    explicit EstornoBraskModel(QObject *parent = nullptr);
    explicit EstornoBraskModel(const Servicos &servicos, QObject *parent = nullptr);

    [[nodiscard]] DropdownBusca *blocoDropdown() const { return m_blocos.controlador(); }
    [[nodiscard]] DropdownBusca *loteDropdown() const { return m_lotes.controlador(); }
    [[nodiscard]] Formulario formulario() const;
    [[nodiscard]] UnitInputController *unitController() const { return m_tela->unit(); }
    [[nodiscard]] UnitInputController *unitSimplesController() const { return m_telaSimples->unit(); }
    [[nodiscard]] AcaoOcupada *envio() const { return m_envio; }
    [[nodiscard]] bool unitHabilitada() const { return m_lote.id != 0; }
    [[nodiscard]] QString observacao() const { return m_observacao; }
    void setObservacao(const QString &observacao);

    [[nodiscard]] const std::optional<Bloco> &selectedBloco() const { return m_bloco; }
    [[nodiscard]] const Lote &selectedLote() const { return m_lote; }

    // The block choice (none is ignored): the lot goes, and so does every buffer choice; a bridge-crane
    // block's positions are loaded.
    [[nodiscard]] QCoro::Task<> setSelectedBloco(std::optional<Bloco> bloco);
    void setLote(const Lote &lote);

    // One code the buffer form's unit field confirmed, reversed into the cell under the cursor; completes
    // once its reply was handled.
    [[nodiscard]] QCoro::Task<> onEnterUnitBuffer(QString codigo);

    // The plain form's confirm button; ignored while a buffer choice or read runs.
    Q_INVOKABLE void confirmar();
    // The plain form's reversal with what its fields hold now; completes once its reply was shown.
    [[nodiscard]] QCoro::Task<> setEstorno();

    // The block's name over whether a bridge crane operates it.
    [[nodiscard]] static EntradaDropdown entradaBloco(const Bloco &bloco);

Q_SIGNALS:
    // After a plain reversal, the plain form's unit field takes the focus.
    void focoNaUnitSimples();

protected:
    [[nodiscard]] TextosFinalizar textosFinalizar() const override;

private:
    // The send of a read into the cell under the cursor, fixed now; no send when there is none.
    [[nodiscard]] Envio prepararLeitura(const Leitura &leitura) override;
    [[nodiscard]] QCoro::Task<> lerCodigo(TelaDeLeitura &tela, QString codigo) override;
    [[nodiscard]] QCoro::Task<QString> enviar(EstornoUnit estorno);
    [[nodiscard]] QCoro::Task<QList<Lote>> carregarLotes();
    [[nodiscard]] QString nomeDoUsuario() const;

    DropdownDe<Bloco> m_blocos;
    DropdownDe<Lote> m_lotes;
    TelaDeLeitura *m_tela; // the buffer form's unit field and the reading road
    CodigoDoFormulario m_codigoSimples; // made before its screen, which reads its policy
    TelaDeLeitura *m_telaSimples; // the plain form's unit field
    AcaoOcupada *m_envio; // the plain form's reversal, from CONFIRMAR to its answer
    Lote m_lote = Lote::empty;
    QString m_observacao;
};

} // namespace dromik
