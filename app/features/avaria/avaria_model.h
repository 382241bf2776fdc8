#pragma once

#include "Interfaces/bloco.h"
#include "Interfaces/embarque_operacao.h"
#include "Interfaces/tipo_operacao.h"
#include "Interfaces/viagem.h"
#include "avaria_base.h"
#include "components/leitura/unit_input_controller.h"
#include "components/leitura/variante_de_leitura.h"

#include <QStringList>
#include <QtQmlIntegration>

namespace dromik {

// The unit damage report: the damage described once with the pickers the user's rights show, the codes read
// into a list, and on confirmation one report per listed code, one after the other.
class AvariaModel : public dromik::AvariaBase, public VarianteDeLeitura
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(dromik::DropdownBusca *avariaDropdown READ avariaDropdown CONSTANT)
    Q_PROPERTY(dromik::DropdownBusca *operacaoDropdown READ operacaoDropdown CONSTANT)
    Q_PROPERTY(dromik::DropdownBusca *embarqueDropdown READ embarqueDropdown CONSTANT)
    Q_PROPERTY(dromik::DropdownBusca *viagemDropdown READ viagemDropdown CONSTANT)
    Q_PROPERTY(dromik::DropdownBusca *blocoDropdown READ blocoDropdown CONSTANT)
    Q_PROPERTY(dromik::UnitInputController *unitController READ unitController CONSTANT)
    Q_PROPERTY(QStringList units READ units NOTIFY changed)
    Q_PROPERTY(bool mudarPosicao READ mudarPosicao WRITE setMudarPosicao NOTIFY changed)
    Q_PROPERTY(QString observacao READ observacao WRITE setObservacao NOTIFY changed)
    // The user's rights, asked once as the screen opens.
    Q_PROPERTY(bool habilitarTipoAvaria READ habilitarTipoAvaria CONSTANT)
    Q_PROPERTY(bool habilitarTipoNaoConformidade READ habilitarTipoNaoConformidade CONSTANT)
    Q_PROPERTY(bool operacaoAvariaViagem READ operacaoAvariaViagem CONSTANT)
    Q_PROPERTY(bool nivelAvaria READ nivelAvaria CONSTANT)
    Q_PROPERTY(bool observacaoAvaria READ observacaoAvaria CONSTANT)
    // The vessel picker stands in for the trip picker.
    Q_PROPERTY(bool operacaoEmbarque READ operacaoEmbarque NOTIFY changed)
    Q_PROPERTY(bool temOperacao READ temOperacao NOTIFY changed)

public:
    explicit AvariaModel(QObject *parent = nullptr);
    explicit AvariaModel(const Servicos &servicos, QObject *parent = nullptr);

    [[nodiscard]] DropdownBusca *avariaDropdown() const { return m_avarias.controlador(); }
    [[nodiscard]] DropdownBusca *operacaoDropdown() const { return m_operacoes.controlador(); }
    [[nodiscard]] DropdownBusca *embarqueDropdown() const { return m_embarques.controlador(); }
    [[nodiscard]] DropdownBusca *viagemDropdown() const { return m_viagens.controlador(); }
    [[nodiscard]] DropdownBusca *blocoDropdown() const { return m_blocos.controlador(); }
    [[nodiscard]] UnitInputController *unitController() const;
    [[nodiscard]] QStringList units() const { return m_units; }
    [[nodiscard]] bool mudarPosicao() const { return m_mudarPosicao; }
    void setMudarPosicao(bool mudar);
    [[nodiscard]] QString observacao() const { return m_observacao; }
    void setObservacao(const QString &observacao);
    [[nodiscard]] bool habilitarTipoAvaria() const { return m_habilitarTipoAvaria; }
    [[nodiscard]] bool habilitarTipoNaoConformidade() const { return m_habilitarTipoNaoConformidade; }
    [[nodiscard]] bool operacaoAvariaViagem() const { return m_operacaoAvariaViagem; }
    [[nodiscard]] bool nivelAvaria() const { return m_nivelAvaria; }
    [[nodiscard]] bool observacaoAvaria() const { return m_observacaoAvaria; }
    [[nodiscard]] bool operacaoEmbarque() const;
    [[nodiscard]] bool temOperacao() const { return m_operacao.id.value_or(0) != 0; }

    void setSelectedAvaria(const TipoAvaria &avaria);
    // The vessel and the trip go with the former type.
    void setSelectedTipoOperacaoAvaria(const TipoOperacao &operacao);
    void setSelectedEmbarque(const EmbarqueOperacao &embarque);
    void setSelectedViagemAvaria(const Viagem &viagem);
    void setSelectedBloco(const Bloco &bloco);

    // One confirmed code: listed, even when it is listed already.
    [[nodiscard]] QCoro::Task<> onEnterUnit(QString codigo);
    // A tap on a code takes every entry of it off the list; ignored while the reports go out.
    Q_INVOKABLE void removeUnit(const QString &codigo);

    void confirmar() override;
    [[nodiscard]] QCoro::Task<> registrar() override;

    // A vessel as its picker lists it: name and voyage over the document.
    [[nodiscard]] static EntradaDropdown entradaEmbarque(const EmbarqueOperacao &embarque);
    [[nodiscard]] static EntradaDropdown entradaViagem(const Viagem &viagem);

private:
    // The reading screen's variant: a code is only listed here, the reports go out at the confirmation.
    [[nodiscard]] QCoro::Task<> lerCodigo(TelaDeLeitura &, QString codigo) override
    {
        return onEnterUnit(std::move(codigo));
    }
    [[nodiscard]] QCoro::Task<> registrarAvaria();
    // The report of `codigo` with the choices the screen holds now.
    [[nodiscard]] AvariaUnit avariaAgora(const QString &codigo) const;
    [[nodiscard]] QCoro::Task<QList<EmbarqueOperacao>> carregarEmbarques();
    [[nodiscard]] bool recurso(const QString &chave) const;
    void logData() const;

    TelaDeLeitura *m_tela;
    DropdownDe<TipoAvaria> m_avarias;
    DropdownDe<TipoOperacao> m_operacoes;
    DropdownDe<EmbarqueOperacao> m_embarques;
    DropdownDe<Viagem> m_viagens;
    DropdownDe<Bloco> m_blocos;

    const bool m_habilitarTipoAvaria;
    const bool m_habilitarTipoNaoConformidade;
    const bool m_operacaoAvariaViagem;
    const bool m_nivelAvaria;
    const bool m_observacaoAvaria;

    TipoAvaria m_avaria;
    TipoOperacao m_operacao;
    EmbarqueOperacao m_embarque;
    Viagem m_viagem;
    Bloco m_bloco;
    bool m_mudarPosicao = false;
    QString m_observacao;
    QStringList m_units;
};

} // namespace dromik
